#include "BossTestSupport.h"
#include "engine/anim/Tween.h"
#include "engine/platform/LogCapture.h"
#include "game/bosses/ObjectBoss4.h"
#include "game/bosses/ObjectBoss4Trail.h"

namespace bosses_test {
namespace {

using game::GameController;
using game::ObjectBoss4;
using State = game::ObjectBoss4::State;
using Names = std::vector<std::string>;

// The shipped boss 4 (1000 health; skeleton lengths: take-off 0.5 s, flight 0.6 s played at 0.7
// while the leap lasts 1.02 s, landing 0.5 s, punch 0.8 s, spot jump 0.9 s, volley 1.4 s, death
// 1.5 s; fire bones 0.8 either side at 1.5 up) on a floor whose top is y = 0, its origin at
// (8, 1.5), the player grounded at (-4, 0.65).
class Boss4Test : public ShippedBossTest {
public:
    /// The boss's health is brought down to `hpRatio` before the fight.
    ObjectBoss4& Arena(float hpRatio = 1.0f, float power = 0.0f, bool withBar = true) {
        Floor();
        GroundedHero({-4, 0.65f});
        ObjectBoss4& boss = MakeBoss<ObjectBoss4>("boss-4", {8, 1.5f});
        boss.m_powerSummon = power;
        boss.m_rangeAttackAngry = 20.0f;
        if (!withBar) boss.healthProgress = {};
        Frames(1);
        if (hpRatio < 1.0f) boss.ObjectBase::Hurt(static_cast<int>(static_cast<float>(boss.health) * (1.0f - hpRatio)));
        RecordAnimations(*boss.spine);
        return boss;
    }
    static Vector2 At(const engine::Component& c) {
        const Vector3 p = c.transform().position();
        return {p.x, p.y};
    }
    static bool HandArmed(const ObjectBoss4& boss) { return boss.m_boundingBoxHand->enabled(); }
    void ClearBullets() {
        for (auto* b : Live<game::ObjectBulletParabol>()) engine::DestroyImmediate(&b->gameObject());
    }
};

// The fight on real physics: 2 s, then the warning marker 4 units over the player's spot (gone
// 1.8 s later); the leap lands there whatever the player does meanwhile, its dust trails rise and
// hurt with their own names; the boss runs at the player and stops 2 units short, and only the
// punch's hand box hurts, with the hand's name.
TEST_F(Boss4Test, LeapLandsWhereTheWarningStoodThenRunsAndPunchesShort) {
    ObjectBoss4& boss = Arena();
    game::Player& hero = *boss.player;
    IntroAndPlay(boss);
    StepUntilPlayed(ObjectBoss4::ANIM_JUMP_STEP_1);
    ASSERT_TRUE(boss.m_warning);
    EXPECT_NEAR(At(boss.m_warning->transform()).x, -4.0f, 1e-4f);
    EXPECT_NEAR(At(boss.m_warning->transform()).y, 1.5f + 4.0f, 1e-4f);
    EXPECT_EQ(boss.m_state, State::Jump);
    engine::Ref<engine::GameObject> marker = boss.m_warning;
    MoveTo(hero.gameObject(), {1, 0.65f});

    StepUntilPlayed(ObjectBoss4::ANIM_JUMP_STEP_3);
    EXPECT_NEAR(At(boss).x, -4.0f, 1e-3f) << "where the marker stood";
    EXPECT_NEAR(At(boss).y, 1.5f, 1e-3f);
    EXPECT_TRUE(boss.m_trailLeft->activeSelf() && boss.m_trailRight->activeSelf());
    EXPECT_EQ(Texts("ShakeCamera("), (std::vector<std::string>{"ShakeCamera()", "ShakeCamera()"}))
        << "at take-off and landing";
    // The trails are the boss's children: which one runs right depends on its facing.
    const std::string rightTrail = boss.transform().localScale().x > 0.0f ? "trail-right/" : "trail-left/";
    MoveTo(hero.gameObject(), {-4.0f + 2.5f, 0.65f});
    Frames(8);
    EXPECT_EQ(HurtSources(), (std::vector<std::string>{rightTrail}));
    MoveTo(hero.gameObject(), {1, 0.65f});

    StepUntilPlayed(ObjectBoss4::ANIM_RUN);
    EXPECT_EQ(boss.m_state, State::Run);
    EXPECT_FALSE(HandArmed(boss));
    StepUntilPlayed(ObjectBoss4::ANIM_ATTACK_PUNCH);
    EXPECT_NEAR(At(boss).x, 1.0f - 2.0f, 1e-3f) << "2 units short";
    EXPECT_TRUE(HandArmed(boss));
    EXPECT_FALSE(marker) << "the marker lasts 1.8 s";
    Frames(3);
    EXPECT_EQ(HurtSources(), (std::vector<std::string>{rightTrail, "hand/"}));
    StepUntilPlayed(ObjectBoss4::ANIM_JUMP_STEP_1);
    EXPECT_FALSE(HandArmed(boss)) << "off after the punch";
    EXPECT_EQ(played, (Names{"at2_jump1", "at2_jump2", "at2_jump3", "run", "at_punch2", "at2_jump1"}));
}

// A leap that lands within 2 units of the player punches at once; the punch chain is one punch,
// or two faster ones when angry (the second started by the first one's completion). Landing on
// the player hurts with the boss's own source.
TEST_F(Boss4Test, PunchesOnceOrTwiceFasterWhenAngry) {
    struct Case {
        float hpRatio;
        Names chain;
        float speed;
    };
    for (const Case& c : {Case{1.0f, {"at_punch2"}, 1.0f}, Case{0.5f, {"at_punch2", "at_punch2"}, 1.5f}}) {
        ObjectBoss4& boss = Arena(c.hpRatio);
        IntroAndPlay(boss);
        StepUntilPlayed(ObjectBoss4::ANIM_JUMP_STEP_3);
        played.clear();
        StepUntilPlayed(ObjectBoss4::ANIM_ATTACK_PUNCH);
        EXPECT_FLOAT_EQ(boss.spine->state()->GetCurrent(0)->timeScale, c.speed) << "health " << c.hpRatio;
        StepUntilPlayed(ObjectBoss4::ANIM_JUMP_STEP_1);
        played.pop_back();
        EXPECT_EQ(played, c.chain) << "health " << c.hpRatio;
        EXPECT_EQ(HurtSources().front(), "5-object-boss-4/boss-4");
        ClearArena();
    }
}

// A full gauge at the end of a punch brings the dash: no hit counts (no health, gauge or hit
// animation), the minions come, the afterimage shows; 4 s after it began the gauge reads 0 and
// the next leap follows.
TEST_F(Boss4Test, FullGaugeAfterAPunchBringsTheDashDuringWhichHitsAreIgnored) {
    ObjectBoss4& boss = Arena(1.0f, 30.0f);
    boss.m_summonMonster = &Spawner({0, 1}, 2);
    IntroAndPlay(boss);
    StepUntilPlayed(ObjectBoss4::ANIM_JUMP_STEP_3);
    boss.Hurt(30);
    EXPECT_EQ(Texts("UpdateProgressBossPower"), (std::vector<std::string>{"UpdateProgressBossPower(1)"}));
    StepUntil([&] { return boss.m_state == State::Angry; }, 3.0);
    EXPECT_TRUE(boss.m_skeletonGhost->activeSelf());
    EXPECT_FALSE(boss.m_summonMonster->isReady) << "the batch was released";
    const int hp = boss.currentHp();
    boss.Hurt(10);
    EXPECT_EQ(boss.currentHp(), hp);
    EXPECT_EQ(Calls("UpdateProgressBossPower").size(), 1u);
    EXPECT_EQ(boss.spine->state()->GetCurrent(1), nullptr) << "no hit animation";
    Step(3.9);
    EXPECT_EQ(boss.m_state, State::Angry);
    Step(0.15);
    EXPECT_EQ(Texts("UpdateProgressBossPower").back(), "UpdateProgressBossPower(0)");
    EXPECT_FALSE(boss.m_skeletonGhost->activeSelf());
    EXPECT_EQ(boss.m_state, State::Idle);
    StepUntilPlayed(ObjectBoss4::ANIM_JUMP_STEP_1, 1.0);
    EXPECT_EQ(ActiveMinions(), 2u);
}

// The dash runs up 3 units, then toward the player to the first wall within 16 units, or 10
// units on when there is none (never to the world's origin), and back the same way to where it
// began, facing the way it goes.
TEST_F(Boss4Test, DashRunsOutToAWallOrTenUnitsAndBack) {
    struct Case {
        bool wall;
        float endX;
    };
    // The boss lands on the player at -4 and punches at once; the dash goes right.
    for (const Case& c : {Case{true, 5.0f}, Case{false, -4.0f + 10.0f}}) {
        ObjectBoss4& boss = Arena(1.0f, 30.0f);
        if (c.wall) Block("wall", {5.5f, 5}, {1, 10}, "wall");
        boss.m_groundLayer = 1 << enemies_test::WALL_LAYER;
        IntroAndPlay(boss);
        StepUntilPlayed(ObjectBoss4::ANIM_JUMP_STEP_3);
        boss.Hurt(30);
        StepUntil([&] { return boss.m_state == State::Angry; }, 3.0);
        EXPECT_FLOAT_EQ(boss.transform().localScale().x, -1.0f) << "facing the dash";
        Step(0.5);
        EXPECT_NEAR(At(boss).y, 1.5f + 3.0f, 0.05f) << "up first";
        float farthest = At(boss).x;
        float facingBack = 0.0f;
        for (int i = 0; i < 100; ++i) {
            Frames(1);
            if (At(boss).x > farthest) farthest = At(boss).x;
            if (i == 80) facingBack = boss.transform().localScale().x;
        }
        EXPECT_NEAR(farthest, c.endX, 0.05f) << "wall " << c.wall;
        EXPECT_FLOAT_EQ(facingBack, 1.0f) << "facing the way back";
        Step(1.45);  // out and back take 1.95 s each
        EXPECT_NEAR(At(boss).x, -4.0f, 0.05f) << "back where it began";
        EXPECT_NEAR(At(boss).y, 1.5f, 0.05f);
        ClearArena();
    }
}

// Angry with the player more than its range away, the boss jumps in place and lobs four bullets
// (left bone, right bone, at 0.3, 0.5, 0.9 and 1.1 s), rests 1 s and lobs again without the spot
// jump while the player stays far. A player high above but horizontally near gets leaps.
TEST_F(Boss4Test, AngryBossLobsVolleysAtAFarPlayerOnly) {
    struct Case {
        Vector2 player;
        Names expected;
    };
    for (const Case& c :
         {Case{{-4, 0.65f}, {"at1_jump_full_view", "ready_attack", "ready_attack"}}, Case{{6, 10}, {"at2_jump1"}}}) {
        ObjectBoss4& boss = Arena(0.5f);
        boss.m_rangeAttackAngry = 5.0f;
        MoveTo(boss.player->gameObject(), c.player);
        IntroAndPlay(boss);
        Step(2.0 + 0.1);
        if (c.expected.size() > 1) {
            StepUntilPlayed(ObjectBoss4::ANIM_READY_ATTACK);
            std::vector<float> muzzles;
            for (double wait : {0.32, 0.2, 0.4, 0.2}) {
                Step(wait);
                const std::vector<game::ObjectBulletParabol*> fired = Live<game::ObjectBulletParabol>();
                ASSERT_EQ(fired.size(), 1u) << "one bullet at each moment";
                muzzles.push_back(fired[0]->m_rigidbody->position().x);
                ClearBullets();
            }
            for (size_t i = 0; i < 4; ++i)
                EXPECT_NEAR(muzzles[i], i % 2 == 0 ? 8.0f - 0.8f : 8.0f + 0.8f, 0.3f) << "bullet " << i;
            StepUntilPlayed(ObjectBoss4::ANIM_READY_ATTACK, 1.4 - 1.1 + 1.0 + 0.1);
            ClearBullets();
        } else {
            StepUntilPlayed(ObjectBoss4::ANIM_JUMP_STEP_1, 1.0);
        }
        EXPECT_EQ(played, c.expected) << "player at " << c.player.x << ", " << c.player.y;
        ClearArena();
    }
}

// While idle, leaping or stopped it turns to the player (front -x: positive scale faces left,
// with a 0.2 margin); running, punching and dashing keep the facing.
TEST_F(Boss4Test, FacesThePlayerWhileIdleLeapingOrStoppedOnly) {
    ObjectBoss4& boss = Arena();
    game::Player& hero = *boss.player;
    for (const auto& [x, sign] : std::vector<std::pair<float, float>>{{7.7f, 1.0f}, {7.9f, -1.0f}, {12.0f, -1.0f}}) {
        MoveTo(hero.gameObject(), {x, 0.65f});
        Frames(1);
        EXPECT_FLOAT_EQ(boss.transform().localScale().x, sign) << "player at " << x;
    }
    MoveTo(hero.gameObject(), {-4, 0.65f});
    IntroAndPlay(boss);
    StepUntilPlayed(ObjectBoss4::ANIM_JUMP_STEP_1);
    MoveTo(hero.gameObject(), {4, 0.65f});
    StepUntilPlayed(ObjectBoss4::ANIM_RUN);
    MoveTo(hero.gameObject(), {-12, 0.65f});
    Frames(2);
    EXPECT_FLOAT_EQ(boss.transform().localScale().x, -1.0f) << "not while running";
    GameController::StopPlayer(false);
    Frames(1);
    EXPECT_FLOAT_EQ(boss.transform().localScale().x, 1.0f) << "stopped, it turns again";
}

// Stopped during a run, the boss waits: the run's end punches nothing and nothing follows; a stop
// during the dash also holds after the dash has emptied the gauge. The revive restarts the fight
// from idle on the boss's own ground, the afterimage gone.
TEST_F(Boss4Test, StopHoldsUntilTheReviveRestartsOnTheGround) {
    struct Case {
        const char* during;
        bool dash;
    };
    for (const Case& c : {Case{"run", false}, Case{"dash", true}}) {
        ObjectBoss4& boss = Arena(1.0f, 30.0f);
        MoveTo(boss.player->gameObject(), {-4, 0.65f});
        IntroAndPlay(boss);
        if (c.dash) {
            StepUntilPlayed(ObjectBoss4::ANIM_JUMP_STEP_3);
            boss.Hurt(30);
            StepUntil([&] { return boss.m_state == State::Angry; }, 3.0);
            Step(1.0);
        } else {
            StepUntilPlayed(ObjectBoss4::ANIM_JUMP_STEP_1);
            MoveTo(boss.player->gameObject(), {4, 0.65f});
            StepUntilPlayed(ObjectBoss4::ANIM_RUN);
        }
        GameController::StopPlayer(false);
        EXPECT_EQ(boss.m_state, State::Wait) << c.during;
        played.clear();
        Step(5.0);
        EXPECT_TRUE(played.empty()) << "stopped during the " << c.during << ": " << (played.empty() ? "" : played[0]);
        EXPECT_EQ(boss.m_state, State::Wait);
        if (c.dash) {
            EXPECT_EQ(Texts("UpdateProgressBossPower").back(), "UpdateProgressBossPower(0)");
            GameController::StopPlayer(false);
            ClearArena();
            continue;
        }
        GameController::loadSavePointEvent.Invoke(Vector2{0, 0});
        EXPECT_EQ(boss.m_state, State::Idle);
        StepUntilPlayed(ObjectBoss4::ANIM_JUMP_STEP_1, 2.6);
        ClearArena();
    }
}

// A revive in mid-dash puts the boss back on its ground, its afterimage off, and the fight
// starts again; the gauge stays full (the dash did not finish) and hits count again.
TEST_F(Boss4Test, ReviveInMidDashRestartsOnTheGround) {
    ObjectBoss4& boss = Arena(1.0f, 30.0f);
    IntroAndPlay(boss);
    Step(0.5);
    boss.m_hurtDamage = 30.0f;
    boss.AngrySummonMonster();
    Step(1.0);
    ASSERT_GT(At(boss).y, 3.0f);
    GameController::StopPlayer(false);
    GameController::loadSavePointEvent.Invoke(Vector2{0, 0});
    EXPECT_NEAR(At(boss).y, 1.5f, 1e-4f);
    EXPECT_FALSE(boss.m_skeletonGhost->activeSelf());
    EXPECT_EQ(boss.m_state, State::Idle);
    const int hp = boss.currentHp();
    boss.Hurt(10);
    EXPECT_EQ(boss.currentHp(), hp - 10);
    const float x = At(boss).x;
    Step(1.0);
    EXPECT_NEAR(At(boss).y, 1.5f, 1e-4f) << "no dash tween left";
    EXPECT_FLOAT_EQ(At(boss).x, x);
}

// The emptying hit kills it once, with or without its health bar: the shared death, the
// collider, body and hand off, "dead", the coins back, the spawner stopped, the killing hit still
// in the gauge; a boss killed mid-run stays where it was hit; the magnet and the end when "dead"
// completes, the warning marker with it.
TEST_F(Boss4Test, DiesOnceWithOrWithoutItsBar) {
    for (bool withBar : {true, false}) {
        ObjectBoss4& boss = Arena(0.3f, 500.0f, withBar);
        boss.keyExecute = "boss-4-dead";
        boss.m_summonMonster = &Spawner({0, 1}, 1);
        engine::Ref<engine::GameObject> object = &boss.gameObject();
        IntroAndPlay(boss);
        StepUntilPlayed(ObjectBoss4::ANIM_JUMP_STEP_1);
        MoveTo(boss.player->gameObject(), {4, 0.65f});
        StepUntilPlayed(ObjectBoss4::ANIM_RUN);
        Step(0.3);
        ASSERT_EQ(boss.m_state, State::Run);
        const float hitAt = At(boss).x;
        calls.clear();
        boss.Hurt(150);
        boss.Hurt(150);
        boss.Hurt(150);
        EXPECT_TRUE(boss.isDead());
        EXPECT_EQ(Texts("HideUIBoss").size(), 1u) << "bar " << withBar;
        EXPECT_EQ(Texts("DoTrigger"), (std::vector<std::string>{"DoTrigger(boss-4-dead, true)"}));
        EXPECT_EQ(Texts("ActiveCoin"), (std::vector<std::string>{"ActiveCoin(true)"}));
        EXPECT_EQ(Texts("UpdateBossHp"), (std::vector<std::string>{"UpdateBossHp(0.15)", "UpdateBossHp(0)"}));
        EXPECT_EQ(Texts("UpdateProgressBossPower"),
                  (std::vector<std::string>{"UpdateProgressBossPower(0.3)", "UpdateProgressBossPower(0.6)"}))
            << "the killing hit counts";
        EXPECT_FALSE(boss.m_collider->enabled());
        EXPECT_FALSE(boss.m_body->activeSelf());
        EXPECT_FALSE(HandArmed(boss));
        EXPECT_TRUE(boss.m_summonMonster->isDead);
        EXPECT_EQ(boss.spine->state()->GetCurrent(0)->animationName(), "dead");
        Step(0.5);
        EXPECT_FLOAT_EQ(At(boss).x, hitAt) << "no run after the kill";
        engine::Ref<engine::GameObject> marker = boss.m_warning;
        Step(5.0);
        EXPECT_FALSE(object);
        EXPECT_FALSE(marker);
        EXPECT_EQ(Texts("ActiveMagnet").size(), 1u);
        ClearArena();
    }
}

// A threshold at or below 0 is no gauge: nothing is reported and no dash ever follows a punch.
TEST_F(Boss4Test, NoGaugeWithoutAPositiveThreshold) {
    for (float threshold : {0.0f, -5.0f}) {
        ObjectBoss4& boss = Arena(1.0f, threshold);
        IntroAndPlay(boss);
        Step(1.0);
        boss.Hurt(10);
        EXPECT_FLOAT_EQ(boss.powerFill(), 0.0f);
        StepUntilPlayed(ObjectBoss4::ANIM_ATTACK_PUNCH);
        StepUntilPlayed(ObjectBoss4::ANIM_JUMP_STEP_1);
        EXPECT_TRUE(Calls("UpdateProgressBossPower").empty()) << threshold;
        EXPECT_EQ(std::count(played.begin(), played.end(), "run"), 0) << "no dash";
        ClearArena();
    }
}

// A leap without a warning template comes down where the boss stands, never at the origin.
TEST_F(Boss4Test, LeapWithoutAMarkerLandsOnItsOwnGround) {
    ObjectBoss4& boss = Arena();
    boss.m_objectWarning = {};
    IntroAndPlay(boss);
    StepUntilPlayed(ObjectBoss4::ANIM_JUMP_STEP_3);
    EXPECT_NEAR(At(boss).x, 8.0f, 1e-3f);
    EXPECT_NEAR(At(boss).y, 1.5f, 1e-3f);
}

// A take-off whose completion never comes (something else took the track) goes on to the leap
// after its length and a second, with one log line; a death whose "dead" never completes ends
// likewise, and the boss is gone.
TEST_F(Boss4Test, CompletionsThatNeverComeEndAfterABoundedTime) {
    ObjectBoss4& boss = Arena();
    engine::Ref<engine::GameObject> object = &boss.gameObject();
    IntroAndPlay(boss);
    engine::LogCapture log;
    StepUntilPlayed(ObjectBoss4::ANIM_JUMP_STEP_1);
    boss.spine->state()->SetAnimation(0, "stun", true);
    Step(0.5 + ObjectBoss4::STEP_GRACE_SECONDS - 0.1);
    EXPECT_EQ(played.back(), "stun");
    Step(0.15);
    EXPECT_EQ(played.back(), "at2_jump2");
    const auto lines = [&log](const char* what) {
        int n = 0;
        for (const engine::LogCapture::Entry& e : log.Entries()) n += e.message.find(what) != std::string::npos;
        return n;
    };
    EXPECT_EQ(lines("boss-4: \"at2_jump1\" did not complete"), 1);

    StepUntilPlayed(ObjectBoss4::ANIM_JUMP_STEP_3);
    boss.Hurt(boss.health);
    boss.spine->state()->SetAnimation(0, "stun", true);
    Step(6.0);  // the death's slow motion runs a quarter speed for 3 s
    EXPECT_FALSE(object);
    EXPECT_EQ(lines("boss-4: \"dead\" did not complete"), 1);
    EXPECT_EQ(lines("boss-4: \""), 2) << "one line each";
}

}  // namespace
}  // namespace bosses_test
