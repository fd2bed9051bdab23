#include "BossTestSupport.h"
#include "engine/platform/LogCapture.h"
#include "game/bosses/EffectExplosionBoss.h"
#include "game/bosses/ObjectBossChallenge1.h"
#include "game/bosses/ObjectBossChallenge2.h"
#include "game/bosses/ObjectBossChallenge4.h"
#include "game/bosses/ObjectBossChallenge5.h"
#include "game/bosses/ObjectBossChallenge6.h"
#include "game/frame/TimeScaleArbiter.h"

namespace bosses_test {
namespace {

using game::GameController;
using game::ObjectBossChallenge;
using game::ObjectBossChallenge2;
using Names = std::vector<std::string>;

/// A shipped challenge boss by its template's name.
ObjectBossChallenge& Make(ChallengeBossTest& test, const std::string& address, Vector2 at) {
    if (address == "boss-challenge-1") return test.Arena<game::ObjectBossChallenge1>(address, at);
    if (address == "boss-challenge-2") return test.Arena<ObjectBossChallenge2>(address, at);
    if (address == "boss-challenge-4") return test.Arena<game::ObjectBossChallenge4>(address, at);
    if (address == "boss-challenge-5") return test.Arena<game::ObjectBossChallenge5>(address, at);
    return test.Arena<game::ObjectBossChallenge6>(address, at);
}

// The start by key, on the shipped challenge boss 2 (150 health, it stands where it is placed;
// intro 1.6 s between two zooms of 1 s; its chain opens with "attack_1" 2 s into the fight). A
// trigger with another key changes nothing; the key raised off plays the intro and shows the
// bar but starts no fight; on, the next play start begins it. A play start before the key (the
// level's own) starts nothing, and every raise of the key plays the intro again.
TEST_F(ChallengeBossTest, KeyPlaysTheIntroAndOnlyAnOnKeyStartsTheFight) {
    const Names intro{"BeginBoss(6, 1.5)", "ZoomCamera(0.7, 1)", "ActiveWarningBoss(true)",
                      "UpdateBossHp(1)",   "ZoomCamera(1, 1)",   "ActiveBoss(true, false)"};
    struct Case {
        std::string key;
        bool on;
        Names calls;
        bool fights;
    };
    for (const Case& c :
         {Case{"other", true, {}, false}, Case{"boss", false, intro, false}, Case{"boss", true, intro, true}}) {
        ObjectBossChallenge2& boss = Arena<ObjectBossChallenge2>("boss-challenge-2");
        GameController::ReadyPlay();
        Step(2.5);
        EXPECT_TRUE(played.empty()) << "a play start before the key starts nothing";
        calls.clear();
        GameController::DoTrigger(c.key, c.on);
        Step(1.0 + 1.6 + 1.0 + 0.05);
        Names hub;
        for (const std::string& text : Texts())
            if (text.rfind("DoTrigger", 0) != 0) hub.push_back(text);
        EXPECT_EQ(hub, c.calls) << c.key << " " << c.on;
        EXPECT_EQ(boss.stateBoss, c.key == "boss" && c.on);
        played.clear();
        GameController::ReadyPlay();
        Step(2.1);
        EXPECT_EQ(!played.empty() && played[0] == "attack_1", c.fights) << c.key << " " << c.on;
        ClearArena();
    }

    ObjectBossChallenge2& boss = Arena<ObjectBossChallenge2>("boss-challenge-2");
    Wake(boss);
    Wake(boss);
    EXPECT_EQ(Calls("ActiveBoss").size(), 2u) << "a key raised twice plays the intro twice";
}

// Until its intro shows it the boss has no collider (nothing can shoot or touch it), and no hit
// counts before the intro's end: the fight begins then.
TEST_F(ChallengeBossTest, NotThereBeforeItsIntro) {
    ObjectBossChallenge2& boss = Arena<ObjectBossChallenge2>("boss-challenge-2");
    auto* box = boss.gameObject().GetComponent<engine::BoxCollider2D>();
    EXPECT_FALSE(box->enabled());
    boss.Hurt(10);
    GameController::DoTrigger("boss", true);
    Step(1.05);
    EXPECT_TRUE(box->enabled()) << "shown";
    boss.Hurt(10);
    EXPECT_EQ(boss.currentHp(), boss.health);
    Step(1.6 + 1.0);
    boss.Hurt(10);
    EXPECT_EQ(boss.currentHp(), boss.health - 10);
}

// Hits count at face value and the boss bar reads the health left as a fraction: 7 of 150 take
// exactly 7, and the bar reads 143/150, not the 0 a whole-number division gives.
TEST_F(ChallengeBossTest, HitsCountAtFaceValue) {
    ObjectBossChallenge2& boss = Arena<ObjectBossChallenge2>("boss-challenge-2");
    WakeAndPlay(boss);
    calls.clear();
    boss.Hurt(7);
    EXPECT_EQ(boss.currentHp(), 143);
    ASSERT_EQ(Calls("UpdateBossHp").size(), 1u);
    EXPECT_EQ(Texts("UpdateBossHp")[0], "UpdateBossHp(" + (std::ostringstream() << 143.0f / 150.0f).str() + ")");
}

// The death runs once, whether the health bar's redraw declares it (challenge bosses 1 and 4) or
// the boss's own hurt step does (2, 5 and 6): one kill reported, one death effect, "dead" played,
// further hits ignored; the bosses on a trigger box also switch it off and hide their body. The
// boss is gone when "dead" (1.5 s) ends; a "dead" that never completes still ends the death, one
// second late.
TEST_F(ChallengeBossTest, DeathRunsOnceAndEndsTheBoss) {
    struct Case {
        std::string address;
        bool bar;         ///< dies through its health bar's redraw
        bool triggerBox;  ///< its contact collider is a trigger box, off at death with the body hidden
    };
    const Case bosses[] = {{"boss-challenge-1", true, true},
                           {"boss-challenge-2", false, true},
                           {"boss-challenge-4", true, true},
                           {"boss-challenge-5", false, false},
                           {"boss-challenge-6", false, false}};
    for (const Case& c : bosses) {
        for (bool completes : {true, false}) {
            kills = 0;
            engine::LogCapture log;
            ObjectBossChallenge& boss = Make(*this, c.address, {12, 1.5f});
            EXPECT_EQ(boss.healthProgress.Get() != nullptr, c.bar) << c.address;
            WakeAndPlay(boss);
            engine::Ref<engine::GameObject> go(boss.gameObject());
            auto* box = boss.gameObject().GetComponent<engine::BoxCollider2D>();
            boss.Hurt(boss.health);
            boss.Hurt(10);
            if (!completes) boss.spine->state()->ClearTrack(0);
            EXPECT_EQ(kills, 1) << c.address;
            EXPECT_EQ(played, Names{"dead"}) << c.address;
            if (c.triggerBox) {
                EXPECT_FALSE(box->enabled()) << c.address;
                EXPECT_FALSE(boss.spine->transform().GetChild(0)->gameObject().activeSelf()) << "body hidden";
            }
            size_t effects = 0;
            for (auto* e : engine::GameObject::FindObjectsOfType<game::EffectExplosionBoss>())
                if (e->gameObject().activeInHierarchy()) ++effects;
            EXPECT_EQ(effects, 1u) << c.address;
            Step(1.4);
            EXPECT_TRUE(go) << "still playing \"dead\"";
            Step(completes ? 0.2 : 1.2);
            EXPECT_FALSE(go) << c.address << (completes ? "" : " (bounded)");
            EXPECT_EQ(log.Contains(engine::LogType::Warning, "\"dead\" did not complete"), !completes);
            for (auto* e : engine::GameObject::FindObjectsOfType<game::EffectExplosionBoss>())
                engine::DestroyImmediate(&e->gameObject());
            ClearArena();
        }
    }
}

// A pause taken through the time-scale arbiter holds the fight, and wins over a slow motion begun
// meanwhile (a cleared wave's): the chain waits as long as the pause lasts, then goes on at the
// slow motion's pace.
TEST_F(ChallengeBossTest, APauseHoldsTheFightAndWinsOverASlowMotion) {
    using game::TimeScaleArbiter;
    ObjectBossChallenge2& boss = Arena<ObjectBossChallenge2>("boss-challenge-2");
    WakeAndPlay(boss);
    Step(1.0);
    TimeScaleArbiter::SetPause(TimeScaleArbiter::Pause::Panel, true);
    const TimeScaleArbiter::SlowMotionId slow = TimeScaleArbiter::BeginSlowMotion(0.5f);
    EXPECT_FLOAT_EQ(engine::Time::timeScale, 0.0f);
    Step(5.0);
    EXPECT_TRUE(played.empty()) << "its chain opens 2 s into the fight";
    TimeScaleArbiter::SetPause(TimeScaleArbiter::Pause::Panel, false);
    EXPECT_FLOAT_EQ(engine::Time::timeScale, 0.5f);
    Step(1.9);
    EXPECT_TRUE(played.empty()) << "1 s of fight left, at half speed";
    Step(0.2);
    EXPECT_EQ(played, Names{"attack_1"});
    TimeScaleArbiter::EndSlowMotion(slow);
}

}  // namespace
}  // namespace bosses_test
