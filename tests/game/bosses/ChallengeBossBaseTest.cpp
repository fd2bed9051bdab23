#include "BossTestSupport.h"
#include "engine/platform/LogCapture.h"
#include "game/bosses/EffectExplosionBoss.h"
#include "game/bosses/ObjectBossChallenge1.h"
#include "game/bosses/ObjectBossChallenge2.h"

namespace bosses_test {
namespace {

using game::GameController;
using game::ObjectBossChallenge;
using game::ObjectBossChallenge2;
using Names = std::vector<std::string>;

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

// The death runs once, whether the health bar's redraw declares it (challenge boss 1) or the
// boss's own hurt step does (challenge boss 2): one kill reported, one death effect, the contact
// collider off and the body hidden, "dead" played, further hits ignored; the boss is gone when
// "dead" (1.5 s) ends. A "dead" that never completes still ends the death, one second late.
TEST_F(ChallengeBossTest, DeathRunsOnceAndEndsTheBoss) {
    struct Case {
        std::string address;
        bool completes;
    };
    for (const Case& c : {Case{"boss-challenge-1", true}, Case{"boss-challenge-2", true},
                          Case{"boss-challenge-1", false}, Case{"boss-challenge-2", false}}) {
        kills = 0;
        engine::LogCapture log;
        ObjectBossChallenge& boss =
            c.address == "boss-challenge-1"
                ? static_cast<ObjectBossChallenge&>(Arena<game::ObjectBossChallenge1>(c.address, {12, 1.5f}))
                : Arena<ObjectBossChallenge2>(c.address, {12, 1.5f});
        EXPECT_EQ(boss.healthProgress.Get() != nullptr, c.address == "boss-challenge-1");
        WakeAndPlay(boss);
        engine::Ref<engine::GameObject> go(boss.gameObject());
        auto* box = boss.gameObject().GetComponent<engine::BoxCollider2D>();
        boss.Hurt(boss.health);
        boss.Hurt(10);
        if (!c.completes) boss.spine->state()->ClearTrack(0);
        EXPECT_EQ(kills, 1) << c.address;
        EXPECT_EQ(played, Names{"dead"}) << c.address;
        EXPECT_FALSE(box->enabled());
        EXPECT_FALSE(boss.spine->transform().GetChild(0)->gameObject().activeSelf()) << "body hidden";
        size_t effects = 0;
        for (auto* e : engine::GameObject::FindObjectsOfType<game::EffectExplosionBoss>())
            if (e->gameObject().activeInHierarchy()) ++effects;
        EXPECT_EQ(effects, 1u) << c.address;
        Step(1.4);
        EXPECT_TRUE(go) << "still playing \"dead\"";
        Step(c.completes ? 0.2 : 1.2);
        EXPECT_FALSE(go) << c.address << (c.completes ? "" : " (bounded)");
        EXPECT_EQ(log.Contains(engine::LogType::Warning, "\"dead\" did not complete"), !c.completes);
        for (auto* e : engine::GameObject::FindObjectsOfType<game::EffectExplosionBoss>())
            engine::DestroyImmediate(&e->gameObject());
        ClearArena();
    }
}

}  // namespace
}  // namespace bosses_test
