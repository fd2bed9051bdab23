// Every shipped challenge level, in each of its difficulties, run through the executable from the
// home screen as a player meets it: the challenge button, the level's card, the level's waves,
// then the result popup's plain claim. Its written playthrough must win it.
//
// A shipped challenge variant is a "levelInfo" entry of content/config/challenge.json whose
// template "level-challenge-" + name the catalog holds; its playthrough is
// content/levels/level-challenge-NAME.play.json. Each run starts from a fresh data directory in
// which every challenge level is unlocked, the list's tutorial has been shown, and the
// difficulty below the variant is recorded as won (so the card plays this variant).
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/GameProcess.h"

namespace {

constexpr int COIN_RATIO = 5;  // the result popup pays the level's coins five-fold

struct ChallengeVariant {
    std::string name;   ///< the template name ("1-easy")
    int level = 0;      ///< the challenge level's index
    int variant = 0;    ///< its difficulty (0 Easy, 1 Medium, 2 Hard)
    int waveBonus = 0;  ///< coins per cleared wave for that difficulty
};

nlohmann::json ReadJson(const std::filesystem::path& file) {
    std::ifstream in(file);
    return nlohmann::json::parse(in, nullptr, false);
}

std::vector<ChallengeVariant> ShippedVariants(const std::string& content) {
    const nlohmann::json config = ReadJson(content + "/config/challenge.json");
    const nlohmann::json catalog = ReadJson(content + "/catalog.json");
    std::vector<ChallengeVariant> shipped;
    if (!config.is_object() || !catalog.is_object()) return shipped;
    auto bonusOf = [&](int variant) {
        for (const auto& bonus : config["bonusDifficultCompleteWaves"])
            if (bonus.value("challengeType", -1) == variant) return bonus.value("quantity", 0);
        return 0;
    };
    for (const auto& level : config["challengeLevel"]) {
        const int index = std::atoi(level.value("level", "").c_str());
        for (const auto& info : level["levelInfo"]) {
            const std::string name = info.value("name", "");
            if (!catalog["assets"].contains("level-challenge-" + name)) continue;
            const int variant = info.value("challengeType", 0);
            shipped.push_back({name, index, variant, bonusOf(variant)});
        }
    }
    return shipped;
}

std::string Tail(const std::string& output, size_t lines = 25) {
    size_t at = output.size();
    for (size_t n = 0; n <= lines && at != std::string::npos && at > 0; ++n) at = output.rfind('\n', at - 1);
    return at == std::string::npos ? output : output.substr(at + 1);
}

}  // namespace

class ChallengePlaythroughTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() / ("game-challenge-test-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        const char* root = std::getenv("GAME_SOURCE_DIR");
        ASSERT_NE(root, nullptr) << "run through ctest";
        content = std::string(root) + "/content";
        variants = ShippedVariants(content);
        ASSERT_FALSE(variants.empty()) << "no challenge level has a template in the catalog";
        std::ofstream(dir / "remote.json") << "{\"FORCE_PLAY_BEGIN\": false}\n";
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    /// Starts at home, every challenge level unlocked, the difficulty below `v` won.
    std::string FreshDataDirFor(const ChallengeVariant& v) {
        const std::filesystem::path data = dir / v.name;
        std::filesystem::remove_all(data);
        std::filesystem::create_directories(data);
        nlohmann::json settings = {{"FORCE_PLAY_BEGIN", 0},
                                   {"map-level", 24},
                                   {"unlock-challenge-levels", "0,6,10,15,20,24"},
                                   {"is-tutorial-challenge-mode", 1}};
        if (v.variant > 0) settings["challenge-data"] = std::to_string(v.level) + ":" + std::to_string(v.variant - 1);
        std::ofstream(data / "settings.json") << settings.dump() << "\n";
        return data.string();
    }

    std::filesystem::path dir;
    std::string content;
    std::vector<ChallengeVariant> variants;
};

TEST_F(ChallengePlaythroughTest, EveryChallengeLevelIsWonByItsPlaythroughInEachDifficulty) {
    auto playthroughOf = [this](const ChallengeVariant& v) {
        return std::filesystem::path(content + "/levels/level-challenge-" + v.name + ".play.json");
    };
    constexpr size_t AT_ONCE = 4;
    std::vector<app_tests::GameRun> runs;
    for (size_t first = 0; first < variants.size(); first += AT_ONCE) {
        std::vector<std::future<app_tests::GameRun>> batch;
        for (size_t i = first; i < std::min(variants.size(), first + AT_ONCE); ++i) {
            const std::string arguments = "--headless --content " + content + " --data-dir " +
                                          FreshDataDirFor(variants[i]) + " --remote-config " +
                                          (dir / "remote.json").string() + " --replay " +
                                          playthroughOf(variants[i]).string();
            batch.push_back(std::async(std::launch::async, app_tests::RunGame, arguments));
        }
        for (auto& run : batch) runs.push_back(run.get());
    }
    for (size_t i = 0; i < variants.size(); ++i) {
        const ChallengeVariant& v = variants[i];
        const app_tests::GameRun& run = runs[i];
        SCOPED_TRACE("challenge level " + v.name);
        if (!std::filesystem::exists(playthroughOf(v))) {
            ADD_FAILURE() << v.name << " has no playthrough " << playthroughOf(v).string();
            continue;
        }
        if (run.status != 0) {
            ADD_FAILURE() << v.name << ": the run failed with status " << run.status << "\n" << Tail(run.output);
            continue;
        }
        const nlohmann::json stored = ReadJson(dir / v.name / "settings.json");
        ASSERT_TRUE(stored.is_object()) << v.name << ": the stored settings do not read";
        EXPECT_EQ(stored.value("challenge-data", ""), std::to_string(v.level) + ":" + std::to_string(v.variant))
            << v.name << " was not won by its playthrough\n"
            << Tail(run.output);
        const std::string won = " won with ";
        const size_t at = run.output.find(won);
        if (at == std::string::npos) {
            ADD_FAILURE() << v.name << ": no win in the log\n" << Tail(run.output);
            continue;
        }
        const int coins = std::atoi(run.output.c_str() + at + won.size());
        // The result popup's plain claim pays the coins five-fold, then each of the three
        // cleared waves pays the difficulty's bonus.
        EXPECT_EQ(stored.value("user-coin", -1), coins * COIN_RATIO + 3 * v.waveBonus) << v.name;
        EXPECT_EQ(run.output.find("[E]"), std::string::npos) << v.name << "\n" << Tail(run.output);
    }
}
