// The test programs reset every hub between tests through the layers' <Layer>Statics::Reset (or
// a class's own clearing function they call). A class-wide event that no reset clears keeps the
// callbacks of one test for the next: these checks name any such event.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "engine/platform/File.h"

namespace fs = std::filesystem;

namespace {

std::string ReadFile(const fs::path& path) {
    std::string text;
    engine::File::ReadAll(path.string(), text);
    return text;
}

struct HubEvent {
    std::string owner;  // the class, named as its header is
    std::string name;
};

/// The class-wide events a header declares ("static inline ... Event<...> name").
std::vector<HubEvent> EventsDeclared(const std::string& owner, const std::string& text) {
    static const std::regex declaration(R"(static\s+inline\s+(?:engine::)?Event<[^;{]*>\s+(\w+)\s*[;{])");
    std::vector<HubEvent> found;
    for (std::sregex_iterator it(text.begin(), text.end(), declaration), end; it != end; ++it) {
        found.push_back({owner, (*it)[1].str()});
    }
    return found;
}

/// Whether some reset clears the event: "Owner::name.Clear()" anywhere, or "name.Clear()" in the
/// owner's own source file.
bool Cleared(const HubEvent& event, const std::string& allSources, const std::string& ownSource) {
    const std::string qualified = event.owner + "::" + event.name + ".Clear()";
    if (allSources.find(qualified) != std::string::npos) return true;
    return std::regex_search(ownSource, std::regex("\\b" + event.name + R"(\.Clear\(\))"));
}

TEST(StaticsResetCheck, TheScanSeesEventsDeclaredOverSeveralLines) {
    const auto found = EventsDeclared("Hub",
                                      "static inline engine::Event<int,\n    std::string>\n    updateEvent;\n"
                                      "static inline Event<> readyEvent{};\nstatic int notAnEvent;\n");
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0].name, "updateEvent");
    EXPECT_EQ(found[1].name, "readyEvent");
    EXPECT_FALSE(Cleared(found[0], "Hub::readyEvent.Clear();", "readyEvent.Clear();"));
    EXPECT_TRUE(Cleared(found[0], "Hub::updateEvent.Clear();", ""));
    EXPECT_TRUE(Cleared(found[0], "", "void Hub::ClearEvents() { updateEvent.Clear(); }"));
}

TEST(StaticsReset, EveryClassWideEventOfTheGameIsClearedBetweenTests) {
    const char* root = std::getenv("GAME_SOURCE_DIR");
    ASSERT_NE(root, nullptr);
    const fs::path game = fs::path(root) / "game";
    std::string allSources;
    std::vector<fs::path> headers;
    for (const auto& entry : fs::recursive_directory_iterator(game)) {
        if (entry.path().extension() == ".cpp") allSources += ReadFile(entry.path());
        if (entry.path().extension() == ".h") headers.push_back(entry.path());
    }
    size_t events = 0;
    std::vector<std::string> uncleared;
    for (const fs::path& header : headers) {
        const std::string owner = header.stem().string();
        fs::path own = header;
        own.replace_extension(".cpp");
        const std::string ownSource = fs::exists(own) ? ReadFile(own) : "";
        for (const HubEvent& event : EventsDeclared(owner, ReadFile(header))) {
            ++events;
            if (!Cleared(event, allSources, ownSource)) {
                uncleared.push_back(fs::relative(header, root).string() + ": " + owner + "::" + event.name);
            }
        }
    }
    EXPECT_GT(events, 100u) << "the scan no longer sees the hubs' events";
    std::string list;
    for (const std::string& line : uncleared) list += "\n  " + line;
    EXPECT_TRUE(uncleared.empty()) << "no reset clears (add it to the layer's <Layer>Statics.cpp):" << list;
}

}  // namespace
