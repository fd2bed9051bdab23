// Sounds are named by their clip table key: in a component's default field values and in the
// prefabs that set them. A name missing from content/audio.json plays nothing and leaves only a
// warning in the log, so every name the game can ask for is checked against the shipped table.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/AudioClipTable.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/platform/File.h"
#include "game/GameComponents.h"

namespace fs = std::filesystem;

namespace {

/// Field names that hold a sound clip's name: they speak of audio or sound. A player template
/// ("m_audioTemplate") names a prefab, not a clip.
bool NamesAClip(std::string name) {
    // Lower-casing first lets "appearSound" match "sound" despite its capital S. The unsigned char
    // parameter matters, because std::tolower is undefined for negative char values.
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    // This test has to come before the next one: "m_audioTemplate" holds both words and would
    // otherwise count as a clip field.
    if (name.find("template") != std::string::npos) return false;
    return name.find("audio") != std::string::npos || name.find("sound") != std::string::npos;
}

/// Collects the clip names a component's fields hold by default (string fields and string lists
/// whose name speaks of audio or sound).
class ClipNameCollector final : public engine::FieldVisitor {
public:
    // The set is kept by reference, so it must outlive the collector. That also lets several
    // collectors, one per component type, add to the same set.
    ClipNameCollector(std::string owner, std::set<std::string>& out) : m_owner(std::move(owner)), m_out(out) {}

    using FieldVisitor::Field;
    // Values of these types cannot hold a clip name, so they are visited and dropped.
    void Field(std::string_view, bool&) override {}
    void Field(std::string_view, int&) override {}
    void Field(std::string_view, int64_t&) override {}
    void Field(std::string_view, float&) override {}
    void Field(std::string_view, double&) override {}
    void Field(std::string_view name, std::string& value) override {
        // An element visited without a name takes the name of the list around it, so "shot-1" in
        // m_audioShoots is judged and recorded as m_audioShoots.
        const std::string field = name.empty() ? m_list : std::string(name);
        // An empty value means no clip is set and must not be looked up. The suffix keeps one
        // entry for each place, so a clip used by two fields is reported for both.
        if (!value.empty() && NamesAClip(field)) m_out.insert(value + " (" + m_owner + "." + field + ")");
    }
    void Field(std::string_view, engine::Vector2&) override {}
    void Field(std::string_view, engine::Vector3&) override {}
    void Field(std::string_view, engine::Color&) override {}
    void Field(std::string_view, engine::RefField&) override {}
    void Field(std::string_view name, engine::ListField& value) override {
        // The outer name is saved and put back, so that after a nested list the remaining elements
        // of the outer one are still judged by their own list's name.
        const std::string outer = m_list;
        m_list = std::string(name);
        for (size_t i = 0; i < value.Size(); ++i) value.VisitElement(i, *this);
        m_list = outer;
    }
    // Members of a nested struct are judged by their own names; the name of the struct field takes
    // no part.
    void Field(std::string_view, engine::StructField& value) override { value.Visit(*this); }

private:
    std::string m_owner;
    std::set<std::string>& m_out;
    std::string m_list;  // the list whose elements are being visited
};

/// The clip names a prefab's JSON sets, with the field that sets them.
void CollectFromJson(const nlohmann::json& json, const std::string& owner, std::set<std::string>& out) {
    // Array elements have no key of their own, so the walk goes on into each with the same owner.
    // Bare strings and numbers end the recursion at the object test below.
    if (json.is_array()) {
        for (const auto& element : json) CollectFromJson(element, owner, out);
        return;
    }
    if (!json.is_object()) return;
    for (const auto& [key, value] : json.items()) {
        // A matching key gives its string, or the strings directly in its array.
        if (NamesAClip(key)) {
            if (value.is_string() && !value.get<std::string>().empty())
                out.insert(value.get<std::string>() + " (" + owner + " " + key + ")");
            if (value.is_array())
                for (const auto& element : value)
                    if (element.is_string()) out.insert(element.get<std::string>() + " (" + owner + " " + key + ")");
        }
        // The walk goes on below matching keys too, since objects may lie deeper. Strings already
        // taken from an array are not added again, because the recursion ignores bare strings.
        CollectFromJson(value, owner, out);
    }
}

/// "name (where)" -> name.
std::string ClipOf(const std::string& entry) { return entry.substr(0, entry.find(" (")); }

// The lookup uses the bare clip name, but the whole entry is returned, so a failure message also
// tells which field asks for the clip.
std::vector<std::string> Missing(const std::set<std::string>& entries, const engine::AudioClipTable& table) {
    std::vector<std::string> missing;
    for (const std::string& entry : entries)
        if (!table.Find(ClipOf(entry))) missing.push_back(entry);
    return missing;
}

std::string Lines(const std::vector<std::string>& items) {
    std::string text;
    for (const std::string& item : items) text += "\n  " + item;
    return text;
}

TEST(ClipNamesCheck, TheCollectorReadsClipFieldsAndListsOnly) {
    // Two fields are here to be left out by name (m_audioTemplate, m_anim) and one, appearSound,
    // for its empty value; the other two cover a string and a list.
    struct Speaker {
        std::string m_audioHit = "hit";
        std::vector<std::string> m_audioShoots{"shot-1", "shot-2"};
        std::string m_audioTemplate = "audio-player";
        std::string m_anim = "idle";
        std::string appearSound;  // none set
        void Fields(engine::FieldVisitor& v) {
            v.Field("m_audioHit", m_audioHit);
            v.Field("m_audioShoots", m_audioShoots);
            v.Field("m_audioTemplate", m_audioTemplate);
            v.Field("m_anim", m_anim);
            v.Field("appearSound", appearSound);
        }
    } speaker;
    std::set<std::string> found;
    ClipNameCollector collector("Speaker", found);
    speaker.Fields(collector);
    std::set<std::string> clips;
    for (const auto& entry : found) clips.insert(ClipOf(entry));
    EXPECT_EQ(clips, (std::set<std::string>{"hit", "shot-1", "shot-2"}));

    found.clear();
    // Here "components" matches no audio word, so the clips are found only if the walk passes
    // through the array and into its object.
    CollectFromJson(nlohmann::json::parse(R"({"components": [{"m_audioExplode": "boom", "m_audioTemplate": "t",
                                              "m_soundsHurt": ["ouch"], "name": "x"}]})"),
                    "p", found);
    clips.clear();
    for (const auto& entry : found) clips.insert(ClipOf(entry));
    EXPECT_EQ(clips, (std::set<std::string>{"boom", "ouch"}));
}

TEST(ClipNames, EveryClipTheGameNamesIsInTheShippedTable) {
    const char* root = std::getenv("GAME_SOURCE_DIR");
    if (!root) GTEST_SKIP() << "GAME_SOURCE_DIR is not set";
    engine::AudioClipTable table;
    ASSERT_TRUE(table.Load(std::string(root) + "/content/audio.json"));

    // Registration has to come first, as the loop below takes its types from the registry.
    game::GameComponents::RegisterAll();
    std::set<std::string> defaults;
    for (const std::string& type : engine::ComponentRegistry::Names()) {
        // Default values exist only in a constructed component, so one of each type is made just
        // to have its fields visited.
        auto component = engine::ComponentRegistry::Create(type);
        ASSERT_TRUE(component) << type;
        ClipNameCollector collector(type, defaults);
        component->Fields(collector);
    }
    // Missing() of an empty set is empty too, so without this bound a scan that collects nothing
    // would pass the next check.
    EXPECT_GT(defaults.size(), 10u) << "the scan finds the components' clips";
    EXPECT_TRUE(Missing(defaults, table).empty()) << "clips no table entry plays:" << Lines(Missing(defaults, table));

    std::set<std::string> prefabs;
    // This iterator does not descend, so only files directly in the prefabs folder are read.
    for (const auto& file : fs::directory_iterator(fs::path(root) / "content" / "prefabs")) {
        if (file.path().extension() != ".json") continue;
        std::string text;
        ASSERT_TRUE(engine::File::ReadAll(file.path().string(), text)) << file.path();
        CollectFromJson(nlohmann::json::parse(text), file.path().filename().string(), prefabs);
    }
    EXPECT_GT(prefabs.size(), 5u) << "the scan finds the prefabs' clips";
    EXPECT_TRUE(Missing(prefabs, table).empty()) << "clips no table entry plays:" << Lines(Missing(prefabs, table));
}

}  // namespace
