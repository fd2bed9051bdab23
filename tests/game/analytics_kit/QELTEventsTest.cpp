/*
 * Checks which events the QELTEvents helpers record and how their parameters are written. Each
 * test makes a series of calls, then compares the tracking queue, rendered as text, with exact
 * strings, so the order of keys and the form of numbers count as well as the values. The open
 * level is state shared between calls: a level start sets it, later ad, reward and resource events
 * pick it up, and the next start or an end closes it. Time moves only when a test advances the
 * clock.
 */
#include "KitTestSupport.h"
#include "game/analytics_kit/QELTEvents.h"

using namespace kit_test;

namespace {

// Gives each test a fresh QELTEvents and an initialised core, and reads the queue back as text.
class QELTEventsTest : public KitTest {
protected:
    void SetUp() override {
        KitTest::SetUp();
        // The open level lives in statics, which outlast a test, so one left open by an earlier
        // test would otherwise be ended as "quit" in this one.
        QELTEvents::ResetStatics();
        // Configure is not called, and the queue then holds just the tests' own events, without
        // first_open or session_start.
        QELTTracking::Init();
    }
    // "name params" of each recorded event, oldest first.
    std::vector<std::string> Recorded() {
        std::vector<std::string> out;
        for (const QELTEvent& e : Core().Queue()) {
            out.push_back(e->AsMap().Find("event_name")->AsString() + " " +
                          QELTJson::Serialize(*e->AsMap().Find("params")));
        }
        return out;
    }
};

}  // namespace

TEST_F(QELTEventsTest, LevelsCarryDurationDeathsAndQuitTheOpenOne) {
    // No level is open, so this win records nothing: the expected list begins with the start of
    // level 1.
    QELTEvents::LevelWin();
    QELTEvents::LevelStart(1, "normal", QELTMap{{"skin", "red"}});
    engine::Clock::AdvanceMs(2500);
    // Starting level 2 while level 1 is open first ends level 1 with success "quit". Its 2500 ms
    // are cut, not rounded, to a duration of 2.
    QELTEvents::LevelStart(2);
    QELTEvents::LevelFail("spikes");
    // A fail adds a death but leaves the level open. Two fails and then a loss after 61900 ms give
    // one level_end with deaths 2 and duration 61.
    QELTEvents::LevelFail();
    engine::Clock::AdvanceMs(61900);
    QELTEvents::LevelLose("boss");
    QELTEvents::LevelStart(3, "hard");
    // Extra parameters come before the level's own keys, and a win carries no fail_reason.
    QELTEvents::LevelWin(QELTMap{{"stars", 3}});
    EXPECT_EQ(Recorded(), (std::vector<std::string>{
                              "level_start {\"skin\":\"red\",\"level\":1,\"mode\":\"normal\"}",
                              "level_end {\"level\":1,\"mode\":\"normal\",\"success\":\"quit\",\"duration\":2,"
                              "\"deaths\":0,\"fail_reason\":\"quit\"}",
                              "level_start {\"level\":2}",
                              "level_fail {\"level\":2,\"fail_reason\":\"spikes\"}",
                              "level_fail {\"level\":2,\"fail_reason\":\"\"}",
                              "level_end {\"level\":2,\"success\":false,\"duration\":61,\"deaths\":2,"
                              "\"fail_reason\":\"boss\"}",
                              "level_start {\"level\":3,\"mode\":\"hard\"}",
                              "level_end {\"stars\":3,\"level\":3,\"mode\":\"hard\",\"success\":true,\"duration\":0,"
                              "\"deaths\":0}",
                          }));
    // 0 means that no level is open.
    EXPECT_EQ(QELTEvents::CurrentLevel(), 0);
}

TEST_F(QELTEventsTest, AdsTutorialAndRewardedNames) {
    QELTEvents::TutorialStep(2, "jump");
    QELTEvents::TutorialStep(3);
    // From here on the ad and reward events carry this level and mode. The start itself is r[2],
    // which is not compared.
    QELTEvents::LevelStart(4, "boss");
    QELTEvents::AdImpression("Rewarded Video", 0.012, "unit-1", "mediation", "double coins");
    // The unrecognised format is trimmed and lower-cased, and the optional arguments left out here
    // leave no keys behind.
    QELTEvents::AdImpression(" Custom ", 1.0);
    // The placement makes the event name, upper-cased with underscores for spaces, while the
    // parameter keeps the text as given.
    QELTEvents::RewardedEarned("double coins");
    QELTEvents::RewardedEarned("");
    std::vector<std::string> r = Recorded();
    ASSERT_EQ(r.size(), 7u);
    EXPECT_EQ(r[0], "tutorial_step {\"step\":2,\"step_name\":\"jump\"}");
    EXPECT_EQ(r[1], "tutorial_step {\"step\":3}");
    EXPECT_EQ(r[3],
              "ad_impression {\"ad_format\":\"rewarded_video\",\"value\":0.012,\"currency\":\"USD\","
              "\"ad_unit_name\":\"unit-1\",\"ad_source\":\"mediation\",\"placement\":\"double coins\","
              "\"level\":4,\"mode\":\"boss\"}");
    EXPECT_EQ(
        r[4],
        "ad_impression {\"ad_format\":\"custom\",\"value\":1,\"currency\":\"USD\",\"level\":4,\"mode\":\"boss\"}");
    EXPECT_EQ(r[5], "WATCH_AD_DOUBLE_COINS {\"placement\":\"double coins\",\"level\":4,\"mode\":\"boss\"}");
    EXPECT_EQ(r[6], "WATCH_AD_UNKNOWN {\"placement\":\"UNKNOWN\",\"level\":4,\"mode\":\"boss\"}");
}

TEST_F(QELTEventsTest, AdFormatsNormalise) {
    // Known aliases map to one name whatever their case. "rewarded interstitial" counts as
    // rewarded, not as interstitial, and an unknown format is only trimmed and lower-cased,
    // keeping its inner space.
    const std::pair<const char*, const char*> cases[] = {
        {"inter", "interstitial"},
        {"App Open", "interstitial"},
        {"APPOPEN", "interstitial"},
        {"rewarded", "rewarded_video"},
        {"RewardedVideo", "rewarded_video"},
        {"rewarded interstitial", "rewarded_video"},
        {"Leader", "banner"},
        {"banner", "banner"},
        {"mrec", "mrec"},
        {"Native", "native"},
        {"", ""},
        {"  Splash Screen ", "splash screen"},
    };
    for (auto [given, expected] : cases) {
        EXPECT_EQ(QELTEvents::NormalizeAdFormat(given), expected) << given;
    }
}

TEST_F(QELTEventsTest, ResourcesWriteWholeAmountsAsIntegers) {
    QELTEvents::ResourceEarn(" Coins ", 10.0, "Chest");
    // The sign is dropped, since the event name already tells spending from earning: -5 is written
    // as 5.
    QELTEvents::ResourceSpend("coins", -5, "", "skin-2", 120.0);
    // An extra with the name of a built-in key replaces its value in place, so in_level keeps its
    // position, while a new key goes to the end.
    QELTEvents::ResourceEarn("gems", 2.5, "shop", "", 7.25, QELTMap{{"in_level", "override"}, {"extra", 1}});
    // A zero amount and a blank resource name record nothing, which is why seven calls leave five
    // events.
    QELTEvents::ResourceEarn("gems", 0, "shop");
    QELTEvents::ResourceEarn(" ", 5, "shop");
    QELTEvents::LevelStart(6);
    // A whole amount this large is written with an exponent, not as plain digits.
    QELTEvents::ResourceEarn("coins", 1e16, "level");
    std::vector<std::string> r = Recorded();
    ASSERT_EQ(r.size(), 5u);
    EXPECT_EQ(r[0], "resource_earn {\"resource\":\"coins\",\"amount\":10,\"source\":\"chest\",\"in_level\":false}");
    EXPECT_EQ(r[1],
              "resource_spend {\"resource\":\"coins\",\"amount\":5,\"sink\":\"unknown\",\"item\":\"skin-2\","
              "\"balance\":120,\"in_level\":false}");
    EXPECT_EQ(r[2],
              "resource_earn {\"resource\":\"gems\",\"amount\":2.5,\"source\":\"shop\",\"balance\":7.25,"
              "\"in_level\":\"override\",\"extra\":1}");
    EXPECT_EQ(r[4],
              "resource_earn {\"resource\":\"coins\",\"amount\":1E+16,\"source\":\"level\",\"level\":6,"
              "\"in_level\":true}");
}
