// g++ 12 destroys a lambda with non-trivial captures twice when the lambda is written inside a
// co_await expression (a double free or use-after-free at run time). This test keeps the sources
// free of the pattern: name the lambda before the co_await, or use WaitUntil(&flag).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// `this` and by-reference captures have nothing to destroy.
bool OnlyReferences(const std::string& captures) {
    std::stringstream list(captures);
    std::string item;
    while (std::getline(list, item, ',')) {
        item.erase(0, item.find_first_not_of(" \t\n"));
        item.erase(item.find_last_not_of(" \t\n") + 1);
        if (item != "this" && (item.empty() || item[0] != '&')) return false;
    }
    return true;
}

std::vector<std::string> Offenders(const std::string& text, const std::string& file) {
    // A co_await statement whose operand holds a lambda that captures something.
    static const std::regex pattern(R"(co_await[^;{}]*\[([^\]\[]+)\]\s*(\(|\{|mutable))");
    std::vector<std::string> found;
    for (std::sregex_iterator it(text.begin(), text.end(), pattern), end; it != end; ++it) {
        if (OnlyReferences((*it)[1].str())) continue;
        size_t line = 1 + static_cast<size_t>(std::count(text.begin(), text.begin() + it->position(), '\n'));
        found.push_back(file + ":" + std::to_string(line));
    }
    return found;
}

}  // namespace

TEST(CoroutineLambdaCheck, TheCheckSeesThePattern) {
    EXPECT_EQ(Offenders("co_await WaitUntil([sp] { return *sp; });", "x").size(), 1u);
    EXPECT_EQ(Offenders("co_await WaitUntil([this, name]() { return ok; });", "x").size(), 1u);
    EXPECT_TRUE(Offenders("auto ready = [sp] { return *sp; };\nco_await WaitUntil(ready);", "x").empty());
    EXPECT_TRUE(Offenders("co_await WaitUntil([] { return true; });", "x").empty());
    EXPECT_TRUE(Offenders("co_await WaitUntil([this, &done] { return done; });", "x").empty());
    EXPECT_EQ(Offenders("co_await WaitUntil([this, copy] { return copy.ok; });", "x").size(), 1u);
    EXPECT_TRUE(Offenders("co_await values[i];", "x").empty());
}

TEST(CoroutineLambdaCheck, NoSourceWritesACapturingLambdaInsideCoAwait) {
    const char* root = std::getenv("GAME_SOURCE_DIR");
    ASSERT_NE(root, nullptr) << "GAME_SOURCE_DIR is set by ctest";
    std::vector<std::string> offenders;
    for (const char* folder : {"engine", "game", "sdk", "app"}) {
        fs::path base = fs::path(root) / folder;
        if (!fs::exists(base)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(base)) {
            auto ext = entry.path().extension();
            if (ext != ".cpp" && ext != ".h") continue;
            std::ifstream in(entry.path());
            std::stringstream text;
            text << in.rdbuf();
            auto found = Offenders(text.str(), fs::relative(entry.path(), root).string());
            offenders.insert(offenders.end(), found.begin(), found.end());
        }
    }
    std::string list;
    for (const auto& o : offenders) list += "\n  " + o;
    EXPECT_TRUE(offenders.empty()) << "capturing lambdas inside co_await:" << list;
}
