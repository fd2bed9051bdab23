#include "BossTestSupport.h"
#include "engine/platform/LogCapture.h"
#include "game/bosses/ObjectBoss2.h"
#include "game/bosses/ObjectBoss2BulletRocket.h"
#include "game/bosses/ObjectBoss2Child.h"

namespace bosses_test {
namespace {

using game::GameController;
using game::ObjectBoss2;
using State = game::ObjectBoss2::State;

// The shipped boss 2 (1000 health; skeleton lengths: punch 0.9 s, roar 1.2 s, slam 1.3 s with its "attack"
// at 0.8 s, volley 1.6 s with "attack" at 0.5 and 1.1 s) on a floor whose top is y = 0, its
// origin at (8, 1.5), the player grounded at (-4, 0.65).
class Boss2Test : public ShippedBossTest {
public:
    /// The boss's health (1000) is brought down to `hpRatio` before the fight.
    ObjectBoss2& Arena(float hpRatio = 1.0f, float power = 0.0f, bool grounded = true) {
        Floor();
        GroundedHero({-4, 0.65f}, grounded);
        ObjectBoss2& boss = MakeBoss<ObjectBoss2>("boss-2", {8, 1.5f});
        boss.m_powerAngry = power;
        boss.m_maxQuantityDust = 3;
        Frames(1);
        if (hpRatio < 1.0f) boss.ObjectBase::Hurt(static_cast<int>(static_cast<float>(boss.health) * (1.0f - hpRatio)));
        RecordAnimations(*boss.spine);
        return boss;
    }
    static std::vector<engine::GameObject*> Hands() { return ActiveObjectsWith<game::ObjectBoss2Child>(); }
    static std::vector<bool> DustShown(const ObjectBoss2& boss) {
        std::vector<bool> out;
        for (int i = 0; i < boss.m_trail->childCount(); ++i)
            out.push_back(boss.m_trail->GetChild(i)->gameObject().activeSelf());
        return out;
    }
};

using Names = std::vector<std::string>;

// Plain: punch, roar, slam (a hand under the player), punch. In the second phase everything
// doubles and two volleys follow, with no shock wave while the gauge is empty.
TEST_F(Boss2Test, ChainDoublesInTheSecondPhase) {
    struct Case {
        float hpRatio;
        double seconds;
        Names expected;
        int rockets;
    };
    for (const Case& c :
         {Case{1.0f, 2.0 + 0.9 + 1.2 + 1.3 + 0.1, {"attack_1", "attack_3", "attack_2", "attack_1"}, 0},
          Case{0.5f,
               2.0 + 2 * 0.9 + 1.2 + 2 * 1.3 + 2 * 1.6 + 0.1,
               {"attack_1", "attack_1", "attack_3", "attack_2", "attack_2", "attack_4", "attack_4", "attack_1"},
               8}}) {
        ObjectBoss2& boss = Arena(c.hpRatio);
        IntroAndPlay(boss);
        played.clear();
        Step(c.seconds);
        EXPECT_EQ(played, c.expected) << "health " << c.hpRatio;
        EXPECT_EQ(boss.m_countRocket, c.rockets);
        EXPECT_EQ(DustShown(boss), (std::vector<bool>{false, false, false})) << "no shock wave without the combo";
        EXPECT_TRUE(Calls("UpdateProgressBossPower").empty());
        ClearArena();
        for (auto* r : Live<game::ObjectBoss2BulletRocket>()) engine::DestroyImmediate(&r->gameObject());
        for (auto* h : Live<game::ObjectBoss2Child>()) engine::DestroyImmediate(&h->gameObject());
    }
}

// The hand bursts out 0.8 s into the slam at the player's x and the floor height taken when the
// player first stood; it hurts the player with its own name and is gone when it has sunk back.
// Before the player has ever stood, the hand comes at the boss's own height, not at 0.
TEST_F(Boss2Test, HandBurstsUnderThePlayerAtTheGroundHeight) {
    struct Case {
        bool grounded;
        float expectedY;
    };
    for (const Case& c : {Case{true, 0.65f}, Case{false, 1.5f}}) {
        ObjectBoss2& boss = Arena(1.0f, 0.0f, c.grounded);
        MoveTo(boss.player->gameObject(), {-4, 3});
        IntroAndPlay(boss);
        Step(2.0 + 0.9 + 1.2 + 0.75);
        EXPECT_TRUE(Hands().empty());
        MoveTo(boss.player->gameObject(), {-2, 0.65f});
        Step(0.1);
        ASSERT_EQ(Hands().size(), 1u) << "grounded " << c.grounded;
        const Vector3 at = Hands()[0]->transform().position();
        EXPECT_FLOAT_EQ(at.x, -2.0f);
        EXPECT_FLOAT_EQ(at.y, c.expectedY);
        Step(0.1);
        if (c.grounded) {
            EXPECT_EQ(HurtSources(), (std::vector<std::string>{"hand(Clone)/"}));
        }
        Step(0.6 + 0.4 + 0.6);
        EXPECT_TRUE(Hands().empty()) << "sunk and gone";
        EXPECT_TRUE(boss.m_bullet.empty());
        ClearArena();
    }
}

// A full gauge arms the combo at the end of the double punch: hits are ignored, each slam's
// "attack" raises the shock wave (cloud i shows 0.2 i s after it, hurts for 0.1 s, hides at
// 0.5 (i + 1) s), the volleys are followed by the summon, whose end empties the gauge.
TEST_F(Boss2Test, FullGaugeArmsTheComboShockWaveAndSummon) {
    ObjectBoss2& boss = Arena(1.0f, 30.0f);
    boss.m_summonMonster = &Spawner({0, 1}, 2);
    IntroAndPlay(boss);
    Step(1.0);
    boss.Hurt(30);
    EXPECT_EQ(Texts("UpdateProgressBossPower"), (std::vector<std::string>{"UpdateProgressBossPower(1)"}));
    Step(1.0 + 0.9 + 0.05);
    EXPECT_FALSE(boss.m_readyPower) << "the first punch of the pair";
    Step(0.9);
    ASSERT_TRUE(boss.m_readyPower) << "armed at the end of the pair";
    const int hp = boss.currentHp();
    boss.Hurt(10);
    EXPECT_EQ(boss.currentHp(), hp);
    EXPECT_EQ(Calls("UpdateProgressBossPower").size(), 1u);

    // The roar, then the slam: its "attack" 0.8 s in raises the wave.
    StepUntilPlayed("attack_2");
    EXPECT_EQ(DustShown(boss), (std::vector<bool>{false, false, false}));
    StepUntil([&]() -> bool { return DustShown(boss)[0]; }, 1.0);
    StepUntilPlayed("attack_3");
    EXPECT_EQ(played,
              (Names{"attack_1", "attack_1", "attack_3", "attack_2", "attack_2", "attack_4", "attack_4", "attack_3"}))
        << "the summon after the two volleys";
    Step(0.65);
    EXPECT_FALSE(boss.m_summonMonster->isReady) << "the batch was released";
    Step(0.6);
    EXPECT_FALSE(boss.m_readyPower);
    EXPECT_EQ(Texts("UpdateProgressBossPower").back(), "UpdateProgressBossPower(0)");
    EXPECT_EQ(played.back(), "attack_1");
    Step(1.5);
    EXPECT_EQ(ActiveMinions(), 2u);
}

// The gauge filled during a single slam doubles what follows (two more slams, two volleys) but
// arms the combo only at the end of the next pair of punches: those volleys bring no summon.
TEST_F(Boss2Test, GaugeFilledDuringASlamArmsTheNextPairOfPunches) {
    ObjectBoss2& boss = Arena(1.0f, 30.0f);
    IntroAndPlay(boss);
    StepUntilPlayed("attack_2");
    Step(0.2);
    boss.Hurt(30);
    StepUntilPlayed("attack_1");
    EXPECT_EQ(played,
              (Names{"attack_1", "attack_3", "attack_2", "attack_2", "attack_2", "attack_4", "attack_4", "attack_1"}));
    EXPECT_FALSE(boss.m_readyPower);
    StepUntilPlayed("attack_3");
    EXPECT_TRUE(boss.m_readyPower) << "armed by the pair of punches";
}

// Revived while armed: the first punch already has the combo's colour and pace.
TEST_F(Boss2Test, StopAndReviveClearHandsKeepTheComboAndRestart) {
    ObjectBoss2& boss = Arena(1.0f, 30.0f);
    IntroAndPlay(boss);
    Step(1.0);
    boss.Hurt(30);
    StepUntil([] { return !Hands().empty(); });
    ASSERT_TRUE(boss.m_readyPower);
    GameController::StopPlayer(false);
    EXPECT_EQ(boss.m_state, State::Dead);
    Frames(1);
    EXPECT_TRUE(Hands().empty());
    Step(3.0);
    EXPECT_EQ(Hands().size(), 0u) << "no hand after the stop";
    MoveTo(boss.player->gameObject(), {8, 0.65f});
    Frames(2);
    EXPECT_TRUE(HurtSources().empty()) << "a stopped boss hurts nobody";
    MoveTo(boss.player->gameObject(), {-4, 0.65f});

    GameController::loadSavePointEvent.Invoke(Vector2{0, 0});
    EXPECT_EQ(boss.m_state, State::Idle);
    Step(2.05);
    EXPECT_TRUE(boss.m_readyPower);
    EXPECT_FLOAT_EQ(boss.spine->state()->GetCurrent(0)->timeScale, 1.5f);
    EXPECT_TRUE(boss.m_skeletonGhost->activeSelf());
    EXPECT_EQ(boss.m_skeletonGhost->GetComponent<engine::SpriteRenderer>()->color(), boss.m_colorAngry);
}

// "hit" plays outside the attacks and goes back to idle; a hit in a volley cuts it (its second
// "attack" never fires) and the next volley still waits the full length.
TEST_F(Boss2Test, HitsCutAVolleyButNotAnAttack) {
    ObjectBoss2& boss = Arena(0.5f);
    IntroAndPlay(boss);
    Step(0.5);
    boss.Hurt(1);
    EXPECT_EQ(boss.spine->state()->GetCurrent(0)->animationName(), "hit");
    Step(0.4);
    EXPECT_EQ(boss.spine->state()->GetCurrent(0)->animationName(), "idle");
    StepUntilPlayed("attack_1");
    boss.Hurt(1);
    EXPECT_EQ(boss.spine->state()->GetCurrent(0)->animationName(), "attack_1") << "no hit in an attack";
    StepUntilPlayed("attack_4");
    Step(0.55);
    ASSERT_EQ(boss.m_state, State::Fire);
    EXPECT_EQ(boss.m_countRocket, 2);
    boss.Hurt(1);
    Step(0.9);
    EXPECT_EQ(boss.m_countRocket, 2) << "cut";
    EXPECT_NEAR(StepUntilPlayed("attack_4"), 1.6 - 0.55 - 0.9, 0.05) << "the second volley after the full length";
    Step(0.55);
    EXPECT_EQ(boss.m_countRocket, 4);
}

// Each "attack" of a volley fires one rocket from each gun, left first; they fly at the player.
TEST_F(Boss2Test, VolleyFiresFromTheLeftAndRightGunsInTurn) {
    ObjectBoss2& boss = Arena(0.5f);
    IntroAndPlay(boss);
    StepUntilPlayed("attack_4");
    Step(0.5);
    std::vector<float> xs;
    for (auto* r : Live<game::ObjectBoss2BulletRocket>()) xs.push_back(r->transform().position().x);
    std::sort(xs.begin(), xs.end());
    ASSERT_EQ(xs.size(), 2u);
    EXPECT_NEAR(xs[0], 8.0f - 0.7f, 0.2f) << "the left gun (its front is -x)";
    EXPECT_NEAR(xs[1], 8.0f + 0.7f, 0.2f);
    const auto rocketHit = [] {
        const std::vector<std::string> hurts = HurtSources();
        return std::find(hurts.begin(), hurts.end(), "bullet-rocket(Clone)/") != hurts.end();
    };
    StepUntil(rocketHit, 10.0);
}

// Dust clouds lie 1 unit apart from -0.5 along the holder, whichever way the boss first faces;
// cloud i shows 0.2 i s into the wave and hides at 0.5 (i + 1) s; a cloud hurts the player with
// the shock wave's damage and the boss's source.
TEST_F(Boss2Test, ShockWaveCloudsLineUpAndHurt) {
    for (float facing : {1.0f, -1.0f}) {
        Floor();
        GroundedHero({-4, 0.65f});
        ObjectBoss2& boss = MakeBoss<ObjectBoss2>("boss-2", {8, 1.5f});
        boss.transform().SetLocalScale({facing, 1, 1});
        boss.m_maxQuantityDust = 3;
        Frames(1);
        ASSERT_EQ(boss.m_trail->childCount(), 3);
        for (int i = 0; i < 3; ++i)
            EXPECT_FLOAT_EQ(boss.m_trail->GetChild(i)->localPosition().x, -0.5f - static_cast<float>(i)) << facing;
        engine::DestroyImmediate(&boss.gameObject());
    }
    ObjectBoss2& boss = MakeBoss<ObjectBoss2>("boss-2", {8, 1.5f});
    boss.m_maxQuantityDust = 3;
    Frames(1);
    const Vector3 cloud = boss.m_trail->GetChild(1)->position();
    MoveTo(boss.player->gameObject(), {cloud.x, cloud.y});
    Frames(2);
    boss.StartCoroutine(boss.IShowTrail());
    const std::vector<std::pair<double, std::vector<bool>>> wave = {
        {0.05, {true, false, false}}, {0.2, {true, true, false}},  {0.2, {true, true, true}},
        {0.1, {false, true, true}},   {0.5, {false, false, true}}, {0.5, {false, false, false}}};
    double at = 0.0;
    for (const auto& [step, shown] : wave) {
        Step(step);
        at += step;
        EXPECT_EQ(DustShown(boss), shown) << at << " s into the wave";
    }
    EXPECT_EQ(HurtSources(), (std::vector<std::string>{"5-object-boss-2/boss-2"}));
    EXPECT_EQ(game::MainModel::health, 100 - boss.m_trailDamage);
}

// It turns to the player only while idle.
TEST_F(Boss2Test, FacesThePlayerOnlyWhileIdle) {
    ObjectBoss2& boss = Arena();
    MoveTo(boss.player->gameObject(), {12, 0.65f});
    Frames(1);
    EXPECT_FLOAT_EQ(boss.transform().localScale().x, -1.0f);
    MoveTo(boss.player->gameObject(), {-4, 0.65f});
    Frames(1);
    EXPECT_FLOAT_EQ(boss.transform().localScale().x, 1.0f);
    IntroAndPlay(boss);
    Step(2.1);
    ASSERT_EQ(boss.m_state, State::Attack);
    MoveTo(boss.player->gameObject(), {12, 0.65f});
    Frames(2);
    EXPECT_FLOAT_EQ(boss.transform().localScale().x, 1.0f) << "not while punching";
}

// The emptying hit kills it once: the shared death, "boss_dead", the collider and body off, the
// coins back, "dead", a shake half-way, then the magnet and the boss gone; later hits count for
// nothing.
TEST_F(Boss2Test, DiesOnceFromTheEmptyingHit) {
    ObjectBoss2& boss = Arena(0.3f, 500.0f);
    boss.keyExecute = "boss-2-dead";
    engine::Ref<engine::GameObject> object = &boss.gameObject();
    IntroAndPlay(boss);
    Step(2.5);
    calls.clear();
    boss.Hurt(150);
    boss.Hurt(150);
    boss.Hurt(150);
    EXPECT_TRUE(boss.isDead());
    EXPECT_EQ(Texts("HideUIBoss").size(), 1u);
    EXPECT_EQ(Texts("DoTrigger"), (std::vector<std::string>{"DoTrigger(boss-2-dead, true)"}));
    EXPECT_EQ(Texts("ActiveCoin"), (std::vector<std::string>{"ActiveCoin(true)"}));
    EXPECT_EQ(Texts("UpdateBossHp"), (std::vector<std::string>{"UpdateBossHp(0.15)", "UpdateBossHp(0)"}));
    EXPECT_EQ(Texts("UpdateProgressBossPower"),
              (std::vector<std::string>{"UpdateProgressBossPower(0.3)", "UpdateProgressBossPower(0.6)"}));
    EXPECT_FALSE(boss.m_collider->enabled());
    EXPECT_FALSE(boss.m_body->activeSelf());
    EXPECT_FALSE(boss.m_skeletonGhost->activeSelf());
    EXPECT_EQ(boss.spine->state()->GetCurrent(0)->animationName(), "dead");
    Step(5.0);
    EXPECT_FALSE(object);
    EXPECT_EQ(Texts("ActiveMagnet").size(), 1u);
    EXPECT_EQ(Texts("ShakeCamera(").size(), 1u);
}

// A threshold at or below 0 is no gauge: nothing is reported, the boss never doubles from it and
// never arms the combo.
TEST_F(Boss2Test, NoGaugeWithoutAPositiveThreshold) {
    for (float threshold : {0.0f, -5.0f}) {
        ObjectBoss2& boss = Arena(1.0f, threshold);
        IntroAndPlay(boss);
        Step(1.0);
        boss.Hurt(10);
        EXPECT_FLOAT_EQ(boss.powerFill(), 0.0f);
        Step(1.0 + 0.9 + 1.2 + 1.3 + 0.1);
        EXPECT_TRUE(Calls("UpdateProgressBossPower").empty()) << threshold;
        EXPECT_FALSE(boss.m_readyPower);
        EXPECT_EQ(played, (Names{"attack_1", "attack_3", "attack_2", "attack_1"})) << "not doubled";
        ClearArena();
        for (auto* h : Live<game::ObjectBoss2Child>()) engine::DestroyImmediate(&h->gameObject());
    }
}

// A punch whose completion never comes (something else took the track) ends after its length and
// a second with one log line, and the chain goes on to the roar.
TEST_F(Boss2Test, APunchThatNeverCompletesEndsAfterABoundedTime) {
    ObjectBoss2& boss = Arena();
    IntroAndPlay(boss);
    engine::LogCapture log;
    Step(2.1);
    ASSERT_EQ(played, (Names{"attack_1"}));
    boss.spine->state()->SetAnimation(0, "stun", true);
    Step(0.8 + ObjectBoss2::STEP_GRACE_SECONDS - 0.2);
    EXPECT_EQ(played, (Names{"attack_1", "stun"}));
    Step(0.3);
    EXPECT_EQ(played, (Names{"attack_1", "stun", "attack_3"}));
    const auto boundLines = [&log] {
        int n = 0;
        for (const engine::LogCapture::Entry& e : log.Entries())
            n += e.message.find("did not complete") != std::string::npos;
        return n;
    };
    EXPECT_EQ(boundLines(), 1);
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "\"attack_1\" did not complete"));
    Step(1.2 + 1.3 + 0.9 + 1.3);
    EXPECT_EQ(boundLines(), 1) << "completed steps log nothing";
}

}  // namespace
}  // namespace bosses_test
