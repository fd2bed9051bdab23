/*
 * Calls the static TrackingManager functions and compares, as text, what reaches three recording
 * sinks: the kit, Firebase and AppsFlyer. The kit has an event as soon as the call returns, while
 * Firebase and AppsFlyer are fed from queues, so a test must step frames or call Drain before it
 * reads them. Parameter values come from the fake progress object, the settings store and the
 * clock, which tests change before or between calls. StartLevel opens the record that later
 * outcome events build on, so it has to come before them.
 */
#include "ServicesTestSupport.h"
#include "engine/platform/Clock.h"
#include "engine/platform/SettingsStore.h"
#include "game/services/TrackingDoubleParameter.h"

namespace {

using game::ModeType;
using game::TrackingManager;
using services_test::ServicesTest;

// Three parameters that lead many of the expected events, in the recorder's notation
// name=type:value, where s is text, i an integer and d a double. There are no parentheses, so a
// test can put an event name before it and more parameters after it. The numbers mirror the
// fixture's progress values, so changing those means changing this text.
const std::string REQUIRED = "login_index=s:3, game_level_str=s:7, highest_game_level=s:7";

class TrackingManagerTest : public ServicesTest {
protected:
    // The loaded scene shows up in the expectations: the funnel events and ad_revenue_sdk end up
    // with placement=s:Level.
    void SetUp() override { engine::Engine::LoadSceneNow("Level"); }

    // Returns the matching kit events in sending order. Since only the start is compared,
    // "COMPLETE_LEVEL" also picks up "COMPLETE_LEVEL_3(...)". The match is case-sensitive, which
    // keeps LEVEL_START apart from level_start.
    std::vector<std::string> KitNamed(const std::string& prefix) const {
        std::vector<std::string> out;
        for (const std::string& e : KitEvents()) {
            // With a start position of 0, rfind can match only at the very beginning, so this is a
            // starts-with test that doesn't search the rest of the text.
            if (e.rfind(prefix, 0) == 0) out.push_back(e);
        }
        return out;
    }
};

TEST_F(TrackingManagerTest, QueuesDrainOneEntryPerFrameWhileTheKitGetsEverythingAtOnce) {
    TrackingManager::LoadingStart();
    TrackingManager::ButtonImpression("TEAM");
    TrackingManager::MaskOpen("Home");
    EXPECT_EQ(KitNames(), (std::vector<std::string>{"LOADING_START", "IMPRESSION_BTN_TEAM", "MASK_OPEN"}));
    // No frame has run since the three calls, so both queues still hold all their entries.
    EXPECT_TRUE(firebase->events.empty());
    EXPECT_TRUE(appsFlyer->events.empty());

    // After frame n each sink must hold exactly n events; a queue that emptied itself in one go
    // would already fail at frame 1.
    for (size_t frame = 1; frame <= 3; ++frame) {
        harness.Frames(1);
        EXPECT_EQ(firebase->events.size(), frame);
        EXPECT_EQ(appsFlyer->events.size(), frame);
    }
    // LOADING_START goes out bare, without the required set, while the other two carry it. The
    // order is that of the calls.
    EXPECT_EQ(FirebaseEvents(), (std::vector<std::string>{"LOADING_START", "IMPRESSION_BTN_TEAM(" + REQUIRED + ")",
                                                          "MASK_OPEN(" + REQUIRED + ", feature_name=s:Home)"}));
    EXPECT_EQ(AppsFlyerNames(), (std::vector<std::string>{"LOADING_START", "IMPRESSION_BTN_TEAM", "MASK_OPEN"}));
    EXPECT_EQ(appsFlyer->events[2].second.at("feature_name"), "Home");
    // Three more frames over empty queues show that an entry is removed once it is sent.
    harness.Frames(3);
    EXPECT_EQ(firebase->events.size(), 3u) << "nothing is sent twice";
}

TEST_F(TrackingManagerTest, LevelStartCarriesTheStartAndFunnelSets) {
    // Level 49 is the last one with a numbered event, so this call yields three: LEVEL_START,
    // LEVEL_START_49 and the funnel's level_start.
    TrackingManager::StartLevel(49, "forest-49", ModeType::Normal);
    // Skins and weapons are lists joined with "|" into one text value. The closing parenthesis is
    // included because nothing follows the weapons in a start event.
    const std::string start = REQUIRED + ", level_name=s:forest-49, level_mode=s:Normal, skin=s:5|6|7, weapon=s:1|2|3)";
    // Here level=i:49 is the argument of StartLevel, while game_level=i:7 comes from the player's
    // progress; the two are independent.
    const std::string funnel = "level_start(" + REQUIRED +
                               ", session_index=i:1, game_level=i:7, play_mode=s:Normal, level=i:49, time_limit=i:0, "
                               "goal_count=i:1, internet_connection=s:online, placement=s:Level, hard_label=s:, "
                               "winstreak=i:0)";
    std::vector<std::string> expected = {"LEVEL_START(" + start, "LEVEL_START_49(" + start, funnel};
    EXPECT_EQ(KitEvents(), expected);
    Drain();
    EXPECT_EQ(FirebaseEvents(), expected);
    ASSERT_EQ(appsFlyer->events.size(), 3u);
    // AppsFlyer values are texts, so the integer 49 that the other sinks show as i:49 arrives here
    // as "49".
    EXPECT_EQ(appsFlyer->events[2].second.at("level"), "49");
    EXPECT_EQ(appsFlyer->events[2].second.at("session_index"), "1");

    // Checks the other side of the limit: 50 must add no event of its own name.
    TrackingManager::StartLevel(50, "forest-50", ModeType::Normal);
    EXPECT_TRUE(KitNamed("LEVEL_START_50").empty()) << "no numbered event from level 50 on";
}

TEST_F(TrackingManagerTest, CompleteAndFailResendTheStartRecordWithPlayTimeAndHearts) {
    engine::Engine::LoadSceneNow("Level");
    TrackingManager::StartLevel(3, "forest-3", ModeType::Normal);
    // The expected text below still has 7 for both level values, so the outcome must reuse what
    // StartLevel stored and not read the progress again.
    progress->mapLevel = 8;  // the record keeps the values of the level start
    // 75,900 ms is reported as playtime 75: part seconds are cut off, where rounding would give
    // 76.
    engine::Clock::AdvanceMs(75'900);
    // The first argument numbers the second event, COMPLETE_LEVEL_3, and the second one is the
    // heart value.
    TrackingManager::CompleteLevel(3, 2);
    // Left open, unlike the start text of the previous test, because playtime and heart are
    // appended to the same record.
    const std::string start = REQUIRED + ", level_name=s:forest-3, level_mode=s:Normal, skin=s:5|6|7, weapon=s:1|2|3";
    EXPECT_EQ(KitNamed("COMPLETE_LEVEL"),
              (std::vector<std::string>{"COMPLETE_LEVEL(" + start + ", playtime=i:75, heart=i:2)",
                                        "COMPLETE_LEVEL_3(" + start + ", playtime=i:75, heart=i:2)"}));
    // Time runs on from the level start: 75.9 s + 10 s = 85.9 s, reported as 85. So completing a
    // level neither clears the record nor restarts its clock.
    engine::Clock::AdvanceMs(10'000);
    TrackingManager::FailLevel(1);
    EXPECT_EQ(KitNamed("FAIL_LEVEL"),
              (std::vector<std::string>{"FAIL_LEVEL(" + start + ", playtime=i:85, heart=i:1)"}));
}

// With no StartLevel there is no record to resend, so both outcomes are dropped, and the failed
// one leaves a warning that names the event.
TEST_F(TrackingManagerTest, AnOutcomeWithoutALevelStartIsSkipped) {
    TrackingManager::FailLevel(1);
    TrackingManager::CompleteLevel(4, 0);
    EXPECT_TRUE(KitNames().empty());
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "FAIL_LEVEL without a level start"));
}

TEST_F(TrackingManagerTest, FailAndEndAreSentOncePerLevelStartAndContinueEveryTime) {
    TrackingManager::TrackLevelEnd(true, TrackingManager::FAIL_REASON_NONE);
    EXPECT_TRUE(KitNames().empty()) << "no level_end before the first level start";

    TrackingManager::StartLevel(4, "forest-4", ModeType::Normal);
    // Two identical rounds within one level start: level_continue is sent in both, while
    // level_fail and level_end are sent in the first only.
    for (int i = 0; i < 2; ++i) {
        TrackingManager::TrackLevelContinue(TrackingManager::FAIL_REASON_OUT_OF_HEALTH);
        TrackingManager::TrackLevelFail(TrackingManager::FAIL_REASON_OUT_OF_HEALTH);
        TrackingManager::TrackLevelEnd(false, TrackingManager::FAIL_REASON_OUT_OF_HEALTH);
    }
    EXPECT_EQ(KitNamed("level_continue").size(), 2u);
    ASSERT_EQ(KitNamed("level_fail").size(), 1u);
    ASSERT_EQ(KitNamed("level_end").size(), 1u);
    // The part that level_fail and level_end have in common. The clock is not advanced in this
    // test, so playing_time stays 0.
    const std::string funnel = REQUIRED +
                               ", session_index=i:1, game_level=i:7, play_mode=s:Normal, level=i:4, playing_time=i:0, "
                               "remaining_time=i:0, total_goals_achieved=i:0, fail_reason=s:out_of_health";
    EXPECT_EQ(KitNamed("level_fail")[0],
              "level_fail(" + funnel + ", internet_connection=s:online, placement=s:Level, hard_label=s:)");
    EXPECT_EQ(
        KitNamed("level_end")[0],
        "level_end(" + funnel + ", success=s:false, star_earn=i:0, bag_earn=i:0, placement=s:Level, hard_label=s:)");

    // Becomes bag_earn=i:12 in the second level_end; the first one was sent earlier and shows 0.
    progress->levelCoin = 12;
    // A new level start allows one more level_end, which is why the count below goes from 1 to 2.
    TrackingManager::StartLevel(5, "forest-5", ModeType::Normal);
    // Quitting wins over the arguments of the next call: although that passes true and no fail
    // reason, the single level_end of this level says quit for both fail_reason and success.
    TrackingManager::TrackLevelQuit();
    TrackingManager::TrackLevelEnd(true, TrackingManager::FAIL_REASON_NONE);
    ASSERT_EQ(KitNamed("level_end").size(), 2u);
    EXPECT_EQ(KitNamed("level_end")[1],
              "level_end(" + REQUIRED +
                  ", session_index=i:1, game_level=i:7, play_mode=s:Normal, level=i:5, playing_time=i:0, "
                  "remaining_time=i:0, total_goals_achieved=i:0, fail_reason=s:quit, success=s:quit, star_earn=i:0, "
                  "bag_earn=i:12, placement=s:Level, hard_label=s:)");
}

TEST_F(TrackingManagerTest, ChallengeLevelsReportWavesAndTheDifficulty) {
    struct Case {
        std::optional<int> stars;
        const char* label;
    };
    // No star entry at all gives Easy, an entry of 0 gives Medium, and 1 or more gives Hard. The
    // optional is needed because a missing entry and 0 stars lead to different labels.
    const Case cases[] = {{std::nullopt, "Easy"}, {0, "Medium"}, {1, "Hard"}, {4, "Hard"}};
    // In challenge mode the wave total is reported as goal_count and the current wave as
    // total_goals_achieved, so 4 and 2 are chosen to differ.
    progress->maxWave = 4;
    progress->wave = 2;
    for (const Case& c : cases) {
        progress->stars = c.stars;
        TrackingManager::StartLevel(1, "challenge-1", ModeType::Challenge);
        TrackingManager::TrackLevelEnd(true, TrackingManager::FAIL_REASON_NONE);
        // The kit's list keeps growing over the cases, so the last match is the one of this case.
        std::string end = KitNamed("level_end").back();
        // The comma ends the value, so 20 or 21 could not pass for 2. The parenthesis in the next
        // check likewise pins the label as the last parameter.
        EXPECT_NE(end.find("total_goals_achieved=i:2,"), std::string::npos) << end;
        EXPECT_NE(end.find(std::string("hard_label=s:") + c.label + ")"), std::string::npos) << end;
        std::string start = KitNamed("level_start").back();
        EXPECT_NE(start.find("goal_count=i:4,"), std::string::npos) << start;
        EXPECT_NE(start.find("play_mode=s:Challenge,"), std::string::npos) << start;
    }
}

TEST_F(TrackingManagerTest, AutoFireLevelTextIsWorldAndRoomInTwoDigits) {
    // In this mode game_level_str is built from world 1 and room 3, each padded to two digits:
    // "01" + "03" = "0103". highest_game_level keeps its usual value 7.
    progress->mode = ModeType::AutoFire;
    TrackingManager::ButtonImpression("PLAY_AUTOFIRE");
    EXPECT_EQ(KitEvents().back(),
              "IMPRESSION_BTN_PLAY_AUTOFIRE(login_index=s:3, game_level_str=s:0103, highest_game_level=s:7)");
}

TEST_F(TrackingManagerTest, SessionIndexAdvancesOnceAtItsFirstUse) {
    engine::SettingsStore::SetInt(TrackingManager::PREF_SESSION_INDEX, 4);
    // A button impression has no session_index parameter, so it must leave the stored 4 alone.
    TrackingManager::ButtonImpression("TEAM");
    EXPECT_EQ(engine::SettingsStore::GetInt(TrackingManager::PREF_SESSION_INDEX), 4) << "not used yet";
    // Baseline taken before the first use; the difference afterwards counts the saves made by the
    // two level starts alone.
    int saves = engine::SettingsStore::SaveCount();
    TrackingManager::StartLevel(2, "forest-2", ModeType::Normal);
    // The second start reuses the index 5 and must neither raise it to 6 nor save again.
    TrackingManager::StartLevel(3, "forest-3", ModeType::Normal);
    EXPECT_EQ(engine::SettingsStore::GetInt(TrackingManager::PREF_SESSION_INDEX), 5);
    EXPECT_EQ(engine::SettingsStore::SaveCount(), saves + 1) << "saved at once, once";
    for (const std::string& e : KitNamed("level_start")) EXPECT_NE(e.find("session_index=i:5"), std::string::npos);
    EXPECT_EQ(progress->loginReads, 1) << "the login index is read once per run";
}

TEST_F(TrackingManagerTest, TheStoredSessionIndexSaturatesAtTheIntMaximum) {
    // INT_MAX - 1 can still go up by one, INT_MAX stays put because adding 1 would overflow a
    // signed int, and a negative value counts as 0, so -7 gives 1.
    const std::pair<int, int> cases[] = {{INT_MAX - 1, INT_MAX}, {INT_MAX, INT_MAX}, {-7, 1}};
    for (auto [stored, expected] : cases) {
        SCOPED_TRACE(stored);
        // The index is taken from the store once per run, so without this reset the later cases
        // would keep the index of the first and never read their own stored value.
        TrackingManager::ResetStatics();
        engine::SettingsStore::SetInt(TrackingManager::PREF_SESSION_INDEX, stored);
        TrackingManager::StartLevel(2, "forest-2", ModeType::Normal);
        EXPECT_EQ(engine::SettingsStore::GetInt(TrackingManager::PREF_SESSION_INDEX), expected);
        EXPECT_NE(KitNamed("level_start").back().find("session_index=i:" + std::to_string(expected) + ","),
                  std::string::npos);
    }
}

TEST_F(TrackingManagerTest, InLevelEventsCarryTheLevelNameOfTheLastAction) {
    // No StartLevel is called here. IngameAction reports this name, and the cutscene and hurt
    // events after it carry the same one.
    progress->level = "forest-9";
    TrackingManager::IngameAction("_0");
    TrackingManager::CutsceneStart("intro");
    // The -20 is passed on as hp=i:-20, with its sign and without a limit at zero.
    TrackingManager::PlayerHurt("23-object-monster-move-flat", "monster-1", -20);
    EXPECT_EQ(KitEvents(),
              (std::vector<std::string>{
                  "INGAME_ACTION(" + REQUIRED + ", level_name=s:forest-9, level_mode=s:Normal, ingame_action=s:_0)",
                  "CUTSCENE_START(" + REQUIRED + ", level_name=s:forest-9, feature_name=s:intro)",
                  "PLAYER_HURT(" + REQUIRED +
                      ", level_name=s:forest-9, feature_name=s:23-object-monster-move-flat, "
                      "str_value=s:monster-1, hp=i:-20)"}));
}

TEST_F(TrackingManagerTest, DirectEventsSkipTheRequiredSetAndTheLog) {
    // Drops what set-up has logged, so that the check at the end covers these four calls only.
    log.Clear();
    TrackingManager::UnlockSkin(12);
    TrackingManager::DetailChallengeNextWave(2, "challenge-2", 3);
    // The number becomes part of the event name, REPLAY_7, and the event has no parameters.
    TrackingManager::Replay(7);
    TrackingManager::DetailLv0TapJump();
    std::vector<std::string> expected = {
        "UNLOCK_SKIN(skin=i:12)", "CHALLENGE_NEXT_WAVE(game_level=s:2, challenge_level=s:challenge-2, wave_game=s:3)",
        "REPLAY_7", "LV0_TAP_JUMP"};
    EXPECT_EQ(KitEvents(), expected);
    Drain();
    EXPECT_EQ(FirebaseEvents(), expected);
    EXPECT_EQ(appsFlyer->events[0].second.at("skin"), "12");
    EXPECT_FALSE(log.Contains("Tracking--> Log"));
}

TEST_F(TrackingManagerTest, RecordsAreLoggedWithTheirParameters) {
    TrackingManager::MaskOpen("Home");
    // The log shows plain [name, value] pairs in sending order, without the type letters of the
    // recorder; the colour tag is part of the text.
    EXPECT_TRUE(log.Contains(engine::LogType::Log,
                             "<color=white>INFO:</color> Tracking--> Log: MASK_OPEN - Data: [login_index, 3], "
                             "[game_level_str, 7], [highest_game_level, 7], [feature_name, Home]"));
}

TEST_F(TrackingManagerTest, AdRevenueGoesToEverySinkWithItsOwnSets) {
    // Seeds the running total: 1.0 + 0.25 = 1.25 is both sent as lifetime_revenue and stored
    // again. These values are exact in float and double, so no rounding noise enters the compared
    // texts.
    engine::SettingsStore::SetFloat(TrackingManager::PREF_LIFETIME_AD_REVENUE, 1.0f);
    sdk::MediationSdk::AdInfo info;
    info.adUnitIdentifier = "unit-1";
    info.adFormat = "REWARDED";
    info.networkName = "AdMob";
    info.placement = "REVIVE";
    info.creativeIdentifier = "c1";
    info.networkPlacement = "np";
    info.revenue = 0.25;
    info.revenuePrecision = "exact";
    // One impression becomes three events for the kit and Firebase, one event for AppsFlyer and a
    // separate AppsFlyer revenue record.
    TrackingManager::MaxAdsImpression("unit-1", &info);

    const std::string impression =
        "(ad_platform=s:applovinmax, ad_source=s:AdMob, ad_unit_name=s:unit-1, ad_format=s:REWARDED, currency=s:USD, "
        "value=d:0.25, precision=s:exact)";
    // placement is the scene, whereas the ad's own placement goes into location. REWARDED is
    // mapped to rewarded_video, valuemicros is 0.25 × 1,000,000 = 250000, and level is 0 because
    // no level was started.
    const std::string revenue =
        "ad_revenue_sdk(ad_format=s:rewarded_video, placement=s:Level, location=s:REVIVE, ad_network=s:AdMob, "
        "creative_id=s:c1, value=d:0.25, instance_id=s:np, precision=s:exact, valuemicros=d:250000, currency=s:USD, "
        "AdUnitIdentifier=s:unit-1, lifetime_revenue=d:1.25, mediation_type=s:max, play_mode=s:Normal, level=i:0, "
        "login_index=i:3, session_index=i:1, game_level=i:7)";
    EXPECT_EQ(KitEvents(),
              (std::vector<std::string>{"ad_impression" + impression, "ad_impression_qelt" + impression, revenue}));
    Drain();
    EXPECT_EQ(FirebaseEvents(),
              (std::vector<std::string>{"ad_impression" + impression, "ad_impression_qelt" + impression, revenue}));
    EXPECT_EQ(AppsFlyerNames(), (std::vector<std::string>{"ad_impression"})) << "the other two skip AppsFlyer";
    EXPECT_EQ(appsFlyer->events[0].second.at("value"), "0.25");
    ASSERT_EQ(appsFlyer->revenues.size(), 1u);
    EXPECT_EQ(appsFlyer->revenues[0].monetizationNetwork, "applovinmax");
    EXPECT_EQ(appsFlyer->revenues[0].currency, "USD");
    EXPECT_DOUBLE_EQ(appsFlyer->revenues[0].revenue, 0.25);
    EXPECT_EQ(
        appsFlyer->revenues[0].additionalParameters,
        (std::map<std::string, std::string>{{"ad_unit", "unit-1"}, {"ad_type", "AdMob"}, {"placement", "REVIVE"}}));
    EXPECT_FLOAT_EQ(engine::SettingsStore::GetFloat(TrackingManager::PREF_LIFETIME_AD_REVENUE), 1.25f);
}

TEST_F(TrackingManagerTest, NegativeOrMissingRevenueChangesNothing) {
    engine::SettingsStore::SetFloat(TrackingManager::PREF_LIFETIME_AD_REVENUE, 2.0f);
    sdk::MediationSdk::AdInfo info;
    info.adFormat = "BANNER";
    info.revenue = -1.0;
    // An empty unit id or a null info stops the call before any event is sent.
    TrackingManager::MaxAdsImpression("", &info);
    TrackingManager::MaxAdsImpression("unit", nullptr);
    EXPECT_TRUE(KitNames().empty());
    // A negative revenue doesn't suppress the events: it is sent as 0 and adds 0, so the lifetime
    // total stays at 2.
    TrackingManager::MaxAdsImpression("unit", &info);
    EXPECT_NE(KitEvents()[0].find("value=d:0,"), std::string::npos);
    EXPECT_FLOAT_EQ(engine::SettingsStore::GetFloat(TrackingManager::PREF_LIFETIME_AD_REVENUE), 2.0f);
}

TEST(TrackingFormatsTest, AdFormatsMapToTheCatalogueWords) {
    // Upper and lower case don't matter, and an unknown format is passed on in lower case, as
    // "Video" shows. REWARDED_INTER contains INTER as well, so the rewarded case has to win over
    // the interstitial one.
    const std::pair<const char*, const char*> cases[] = {{"", ""},
                                                         {"INTER", "interstitial"},
                                                         {"interstitial", "interstitial"},
                                                         {"AppOpen", "interstitial"},
                                                         {"REWARDED", "rewarded_video"},
                                                         {"REWARDED_INTER", "rewarded_video"},
                                                         {"rewarded_interstitial", "rewarded_video"},
                                                         {"BANNER", "banner"},
                                                         {"LEADER", "banner"},
                                                         {"MREC", "banner"},
                                                         {"NATIVE", "native"},
                                                         {"Video", "video"}};
    for (const auto& [format, mapped] : cases) EXPECT_EQ(TrackingManager::MapAdFormat(format), mapped) << format;
}

TEST(TrackingFormatsTest, NumbersAreWrittenShortestAndInvariant) {
    // The text is the shortest one that reads back as the same double, which takes 17 digits for
    // 0.1 + 0.2. Exponents appear from 1E-05 downwards and at 1E+15, with a sign and at least two
    // digits, while 0.0001 and 100 stay plain.
    const std::pair<double, const char*> cases[] = {{0.25, "0.25"},      {1e-5, "1E-05"},
                                                    {0.0001, "0.0001"},  {100.0, "100"},
                                                    {1e15, "1E+15"},     {123.456, "123.456"},
                                                    {-2.5, "-2.5"},      {0.0, "0"},
                                                    {1.5e-7, "1.5E-07"}, {0.1 + 0.2, "0.30000000000000004"}};
    for (const auto& [value, text] : cases) EXPECT_EQ(game::TrackingDoubleParameter::NumberText(value), text) << text;
}

}  // namespace
