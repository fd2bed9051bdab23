// Every level-object prefab stands in a shipped level, so a player meets it. A level-object
// prefab is a template of the catalog with a component of game/objects; it is placed when a
// level template or scene names it, directly or through a prefab placed so. The few not placed
// yet are named in level-objects-not-placed-yet.txt beside this file, one a line.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

std::string ReadText(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

/// The component types the objects layer declares.
std::set<std::string> ObjectTypes(const fs::path& root) {
    std::set<std::string> types;
    const std::regex declared(R"(^\s*ENGINE_COMPONENT\((\w+)\))", std::regex::multiline);
    for (const auto& entry : fs::directory_iterator(root / "game/objects")) {
        if (entry.path().extension() != ".h") continue;
        const std::string text = ReadText(entry.path());
        for (std::sregex_iterator it(text.begin(), text.end(), declared), end; it != end; ++it) types.insert((*it)[1]);
    }
    return types;
}

/// Every value of the keys `key` in the document, at any depth.
void Collect(const nlohmann::json& node, const std::string& key, std::set<std::string>& out) {
    if (node.is_object()) {
        for (const auto& [name, value] : node.items()) {
            if (name == key && value.is_string()) out.insert(value.get<std::string>());
            Collect(value, key, out);
        }
    } else if (node.is_array()) {
        for (const auto& value : node) Collect(value, key, out);
    }
}

std::set<std::string> Lines(const fs::path& file) {
    std::set<std::string> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line[0] != '#') lines.insert(line);
    }
    return lines;
}

TEST(PlacedObjectsTest, EveryLevelObjectPrefabStandsInAShippedLevelOrIsNamedAsNotPlacedYet) {
    const char* source = std::getenv("GAME_SOURCE_DIR");
    ASSERT_NE(source, nullptr) << "run through ctest";
    const fs::path root(source);
    const fs::path content = root / "content";
    const nlohmann::json catalog = nlohmann::json::parse(ReadText(content / "catalog.json"), nullptr, false);
    ASSERT_TRUE(catalog.is_object());
    const std::set<std::string> objectTypes = ObjectTypes(root);
    ASSERT_FALSE(objectTypes.empty());

    std::map<std::string, nlohmann::json> templates;  // prefabs by address
    std::vector<nlohmann::json> roots;                // the levels and scenes
    for (const auto& [address, entry] : catalog["assets"].items()) {
        const std::string file = entry.value("file", "");
        const nlohmann::json doc = nlohmann::json::parse(ReadText(content / file), nullptr, false);
        if (file.rfind("prefabs/", 0) == 0) {
            templates[address] = doc;
        } else if (file.rfind("levels/", 0) == 0 || file.rfind("scenes/", 0) == 0) {
            roots.push_back(doc);
        }
    }
    std::set<std::string> placed;
    std::vector<std::string> todo;
    for (const nlohmann::json& doc : roots) {
        std::set<std::string> named;
        Collect(doc, "prefab", named);
        todo.insert(todo.end(), named.begin(), named.end());
    }
    while (!todo.empty()) {
        const std::string address = todo.back();
        todo.pop_back();
        if (!placed.insert(address).second || !templates.count(address)) continue;
        std::set<std::string> named;
        Collect(templates[address], "prefab", named);
        todo.insert(todo.end(), named.begin(), named.end());
    }

    const std::set<std::string> notYet = Lines(root / "tests/app/level-objects-not-placed-yet.txt");
    for (const auto& [address, doc] : templates) {
        std::set<std::string> types;
        Collect(doc, "type", types);
        bool isObject = false;
        for (const std::string& type : types) isObject = isObject || objectTypes.count(type) > 0;
        if (!isObject) continue;
        if (placed.count(address)) {
            EXPECT_FALSE(notYet.count(address)) << address << " is placed now: take it off the list";
        } else {
            EXPECT_TRUE(notYet.count(address)) << "no shipped level places the level object " << address;
        }
    }
}

}  // namespace
