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

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <vector>

#include "app/GameProcess.h"
#include "support/TempDir.h"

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

/// The shipped variants as the test program starts, one test case each. ctest lists the cases
/// before it runs them, when no environment is set: the source folder the program was built from
/// stands in. The program is rebuilt when the challenge list or the catalog changes, so its cases
/// follow them (tests/app/CMakeLists.txt).
std::vector<ChallengeVariant> ShippedVariantCases() {
    const char* root = std::getenv("GAME_SOURCE_DIR");
    return ShippedVariants(std::string(root ? root : GAME_SOURCE_ROOT) + "/content");
}

void PrintTo(const ChallengeVariant& v, std::ostream* out) { *out << v.name; }

std::string Tail(const std::string& output, size_t lines = 25) {
    size_t at = output.size();
    for (size_t n = 0; n <= lines && at != std::string::npos && at > 0; ++n) at = output.rfind('\n', at - 1);
    return at == std::string::npos ? output : output.substr(at + 1);
}

}  // namespace

class ChallengePlaythroughTest : public ::testing::Test {
protected:
    void SetUp() override {
        const char* root = std::getenv("GAME_SOURCE_DIR");
        ASSERT_NE(root, nullptr) << "run through ctest";
        content = std::string(root) + "/content";
        variants = ShippedVariants(content);
        ASSERT_FALSE(variants.empty()) << "no challenge level has a template in the catalog";
        std::ofstream(dir / "remote.json") << "{\"FORCE_PLAY_BEGIN\": false}\n";
    }

    /// Starts at home, every challenge level unlocked, the difficulty below `v` won.
    std::string FreshDataDirFor(const ChallengeVariant& v) {
        const std::filesystem::path data = dir / v.name;
        std::filesystem::remove_all(data);
        std::filesystem::create_directories(data);
        nlohmann::json settings = {{"FORCE_PLAY_BEGIN", 0},
                                   {"map-level", 24},
                                   {"unlock-challenge-levels", "0,6,10,15,20,24,26"},
                                   {"is-tutorial-challenge-mode", 1}};
        if (v.variant > 0) settings["challenge-data"] = std::to_string(v.level) + ":" + std::to_string(v.variant - 1);
        std::ofstream(data / "settings.json") << settings.dump() << "\n";
        return data.string();
    }

    test_support::TempDir m_temp;
    std::filesystem::path dir{m_temp.Path()};
    std::string content;
    std::vector<ChallengeVariant> variants;
};

/// One shipped variant per test case: ctest runs them side by side, each in its own process.
class ChallengeVariantTest : public ChallengePlaythroughTest, public ::testing::WithParamInterface<ChallengeVariant> {};

TEST_P(ChallengeVariantTest, IsWonByItsPlaythrough) {
    const ChallengeVariant& v = GetParam();
    const std::filesystem::path playthrough(content + "/levels/level-challenge-" + v.name + ".play.json");
    ASSERT_TRUE(std::filesystem::exists(playthrough)) << v.name << " has no playthrough " << playthrough.string();
    const app_tests::GameRun run =
        app_tests::RunGame("--headless --content " + content + " --data-dir " + FreshDataDirFor(v) +
                           " --remote-config " + (dir / "remote.json").string() + " --replay " + playthrough.string());
    ASSERT_EQ(run.status, 0) << v.name << ": the run failed with status " << run.status << "\n" << Tail(run.output);
    const nlohmann::json stored = ReadJson(dir / v.name / "settings.json");
    ASSERT_TRUE(stored.is_object()) << v.name << ": the stored settings do not read";
    EXPECT_EQ(stored.value("challenge-data", ""), std::to_string(v.level) + ":" + std::to_string(v.variant))
        << v.name << " was not won by its playthrough\n"
        << Tail(run.output);
    const std::string won = " won with ";
    const size_t at = run.output.find(won);
    ASSERT_NE(at, std::string::npos) << v.name << ": no win in the log\n" << Tail(run.output);
    const int coins = std::atoi(run.output.c_str() + at + won.size());
    // The result popup's plain claim pays the coins five-fold, then each of the three cleared
    // waves pays the difficulty's bonus.
    EXPECT_EQ(stored.value("user-coin", -1), coins * COIN_RATIO + 3 * v.waveBonus) << v.name;
    EXPECT_EQ(run.output.find("[E]"), std::string::npos) << v.name << "\n" << Tail(run.output);
}

INSTANTIATE_TEST_SUITE_P(EveryChallengeVariant, ChallengeVariantTest, ::testing::ValuesIn(ShippedVariantCases()),
                         [](const ::testing::TestParamInfo<ChallengeVariant>& info) {
                             return app_tests::TestCaseName(info.param.name);
                         });
