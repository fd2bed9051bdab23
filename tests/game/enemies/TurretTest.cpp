#include <cmath>

#include "ShippedMonsterTest.h"
#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletalAnimation.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/TrackEntry.h"
#include "engine/core/Mathf.h"
#include "game/core/ExplosionEffect.h"
#include "game/core/ItemExtension.h"
#include "game/enemies/ObjectMonsterShooterAcid.h"
#include "game/enemies/ObjectMonsterShooterBullet.h"
#include "game/modes/helicopter/HelicopterController.h"
#include "game/modes/moto/MotoController.h"

using namespace game;
using namespace enemies_test;

namespace {

struct Kind {
    const char* address;
    int guns;
};
const Kind KINDS[] = {{"monster-turret-acid", 2}, {"monster-turret-double-gun", 2}, {"monster-turret-robot", 1}};

class TurretTest : public ShippedMonsterTest {
public:
    /// A turret at the origin, in a level object (items drop only under a parent), whose bullets
    /// stand still where they are fired (speed 0).
    ObjectMonsterShooterAcid& Turret(const char* address, float bulletSpeed = 0.0f) {
        engine::GameObject& go = Place(address, {0, 0});
        go.transform().SetParent(&m_level.transform(), true);
        auto* turret = go.GetComponent<ObjectMonsterShooterAcid>();
        EXPECT_NE(turret, nullptr);
        turret->m_bulletSpeed = bulletSpeed;
        return *turret;
    }
    static std::vector<ObjectMonsterShooterBullet*> Bullets() {
        return Live<ObjectMonsterShooterBullet>("monster-bullet");
    }
    static float AttackLength(const ObjectMonsterShooterAcid& t) {
        return t.spine->skeletonData()->FindAnimation("attack")->duration();
    }
    static float EventTime(const ObjectMonsterShooterAcid& t) {
        return t.spine->skeletonData()->FindAnimation("attack")->events().front().time;
    }
    engine::GameObject& m_level = engine::GameObject::Create("level");
    static size_t Blasts() {
        size_t n = 0;
        for (engine::GameObject* go : engine::GameObject::FindGameObjectsWithTag("Untagged"))
            if (go->GetComponent<ExplosionEffect>() && go->activeInHierarchy()) ++n;
        return n;
    }
};

// Each attack fires one bullet per gun, 0.5 from the gun head, pointed at the player; the next
// attack follows m_timeShoot after the last one ends.
TEST_F(TurretTest, EachAttackFiresOneAimedBulletPerGunAndRepeatsAfterThePause) {
    for (const Kind& kind : KINDS) {
        ObjectMonsterShooterAcid& turret = Turret(kind.address);
        Frames(3);
        game::Player& player = Hero({-4, 0.5f});
        Frames(1);
        ASSERT_EQ(turret.m_eyeState, ObjectMonsterShooterAcid::EyeState::Ready) << kind.address;
        Step(EventTime(turret) + 0.05);
        auto bullets = Bullets();
        ASSERT_EQ(bullets.size(), static_cast<size_t>(kind.guns)) << kind.address;
        const std::vector<Vector2> heads = turret.GunHeads();
        for (size_t i = 0; i < bullets.size(); ++i) {
            const Vector2 at(bullets[i]->transform().position());
            const Vector2 from = heads[i];
            const Vector2 towards = (Vector2(player.transform().position()) - from).normalized();
            EXPECT_NEAR((at - from).magnitude(), 0.5f, 0.05f) << kind.address;
            const float angle = std::atan2(towards.y, towards.x) * engine::Mathf::RAD_2_DEG;
            EXPECT_NEAR(std::fmod(bullets[i]->transform().rotationZ() - angle + 720.0f, 360.0f), 0.0f, 2.0f)
                << kind.address;
        }
        EXPECT_LT(turret.transform().localScale().x, 0.0f) << "faces the player on its left";
        Step(AttackLength(turret) - EventTime(turret) + turret.m_timeShoot + EventTime(turret));
        EXPECT_EQ(Bullets().size(), static_cast<size_t>(2 * kind.guns)) << kind.address;
        for (auto* b : Bullets()) engine::DestroyImmediate(&b->gameObject());
        engine::DestroyImmediate(&turret.gameObject());
        engine::DestroyImmediate(&player.gameObject());
    }
}

// A player standing in the circle when the turret wakes is seen only when he comes in again; only
// the player leaving disarms it, not a box crossing the circle.
TEST_F(TurretTest, PlayerInsideAtStartIsIgnoredAndOnlyThePlayerLeavingDisarms) {
    game::Player& player = Hero({-3, 0.5f});
    ObjectMonsterShooterAcid& turret = Turret("monster-turret-acid");
    Step(1.0);
    EXPECT_TRUE(Bullets().empty());
    MoveTo(player.gameObject(), {-20, 0.5f});
    Frames(2);
    MoveTo(player.gameObject(), {-3, 0.5f});
    Frames(2);
    ASSERT_EQ(turret.m_bodyState, ObjectMonsterShooterAcid::BodyState::Fire);
    engine::GameObject& box = PlaceBody("crate", "object-box", {3, 0.5f}, {0.5f, 0.5f});
    Frames(2);
    MoveTo(box, {30, 0.5f});
    Frames(2);
    EXPECT_EQ(turret.m_bodyState, ObjectMonsterShooterAcid::BodyState::Fire) << "a box leaving does not disarm";
    MoveTo(player.gameObject(), {-20, 0.5f});
    Frames(2);
    EXPECT_EQ(turret.m_bodyState, ObjectMonsterShooterAcid::BodyState::Idle);
    EXPECT_EQ(turret.m_eyeState, ObjectMonsterShooterAcid::EyeState::Known);
}

TEST_F(TurretTest, HelicopterLevelsLeadTheShotAheadAndAboveThePlayer) {
    MainModel::modePlaying = ModeType::Helicopter;
    ObjectMonsterShooterAcid& turret = Turret("monster-turret-robot");
    Frames(3);
    game::Player& player = Hero({-4, 0.5f});
    Frames(1);
    Step(EventTime(turret) + 0.05);
    auto bullets = Bullets();
    ASSERT_EQ(bullets.size(), 1u);
    const Vector2 head = turret.GunHeads()[0];
    const Vector2 aim = Vector2(player.transform().position()) + Vector2(5.0f, 0.8f);
    const Vector2 expected = head + (aim - head).normalized() * 0.5f;
    EXPECT_NEAR(bullets[0]->transform().position().x, expected.x, 0.02f);
    EXPECT_NEAR(bullets[0]->transform().position().y, expected.y, 0.02f);
}

// "hit" plays on track 2 over the attack, which goes on.
TEST_F(TurretTest, HitDuringAttackPlaysOnItsOwnTrackAndTheAttackGoesOn) {
    ObjectMonsterShooterAcid& turret = Turret("monster-turret-acid");
    Frames(3);
    Hero({-4, 0.5f});
    Frames(2);
    turret.Hurt(1);
    engine::AnimationState* state = turret.spine->state();
    ASSERT_NE(state->GetCurrent(2), nullptr);
    EXPECT_EQ(state->GetCurrent(2)->animationName(), "hit");
    EXPECT_EQ(state->GetCurrent(0)->animationName(), "attack");
    Step(EventTime(turret));
    EXPECT_EQ(Bullets().size(), 2u);
}

// Killed by the player it drops its items; killed by a hub it shows a blast of its own besides
// the death's, drops nothing, and a second kill event does not run the death again.
TEST_F(TurretTest, KillEventsRunTheDeathOnceAndDropNothing) {
    ObjectMonsterShooterAcid& shot = Turret("monster-turret-acid");
    engine::Ref<engine::GameObject> shotAlive(shot.gameObject());
    Frames(3);
    shot.Hurt(shot.health);
    Step(1.0);
    EXPECT_FALSE(shotAlive);
    const size_t coinsFromShot = engine::GameObject::FindGameObjectsWithTag("coin").size();
    EXPECT_EQ(coinsFromShot, 2u) << "its items";

    ObjectMonsterShooterAcid& killed = Turret("monster-turret-double-gun");
    engine::Ref<engine::GameObject> alive(killed.gameObject());
    Frames(3);
    const size_t before = Blasts();
    HelicopterController::onKillMonsterEvent.Invoke();
    HelicopterController::onKillMonsterEvent.Invoke();
    MotoController::onKillMonsterEvent.Invoke();
    EXPECT_TRUE(killed.dying());
    EXPECT_EQ(Blasts() - before, 2u) << "its own blast and the death's, once";
    EXPECT_FALSE(killed.isDead()) << "its hit points are untouched";
    Step(1.0);
    EXPECT_FALSE(alive);
    EXPECT_EQ(engine::GameObject::FindGameObjectsWithTag("coin").size(), coinsFromShot) << "no items";
}

// A stopped robot ignores a later kill; the acid turret dies on it. A stopped turret is frozen
// and still dies to shots.
TEST_F(TurretTest, StopFreezesAndOnlyTheRobotIgnoresALaterKill) {
    ObjectMonsterShooterAcid& robot = Turret("monster-turret-robot");
    ObjectMonsterShooterAcid& acid = Turret("monster-turret-acid");
    acid.transform().SetPosition({0, 30});
    Frames(3);
    MotoController::onStopAllMonsterEvent.Invoke();
    MotoController::onKillMonsterEvent.Invoke();
    EXPECT_TRUE(robot.m_stop);
    EXPECT_FALSE(robot.dying());
    EXPECT_TRUE(acid.dying());
    Hero({-4, 0.5f});
    Step(1.0);
    EXPECT_TRUE(Bullets().empty()) << "a stopped turret does not fire";
    engine::Ref<engine::GameObject> alive(robot.gameObject());
    robot.Hurt(robot.health);
    EXPECT_TRUE(robot.dying());
    Step(1.0);
    EXPECT_FALSE(alive);
}

// Switched off and on again it listens once: one kill handler, one volley per attack.
TEST_F(TurretTest, TurretSwitchedOffAndOnListensOnce) {
    ObjectMonsterShooterAcid& turret = Turret("monster-turret-acid");
    for (int i = 0; i < 3; ++i) {
        Frames(3);
        turret.gameObject().SetActive(false);
        EXPECT_EQ(HelicopterController::onKillMonsterEvent.Count(), 0u) << "nothing heard while off";
        turret.gameObject().SetActive(true);
    }
    Frames(3);
    EXPECT_EQ(HelicopterController::onKillMonsterEvent.Count(), 1u);
    EXPECT_EQ(MotoController::onStopAllMonsterEvent.Count(), 1u);
    Hero({-4, 0.5f});
    Frames(1);
    Step(EventTime(turret) + 0.05);
    EXPECT_EQ(Bullets().size(), 2u) << "one volley per attack event";
}

// The bullets hurt the player under their own name, the body hurts under the body part's, and
// the helicopter hub removes bullets in flight.
TEST_F(TurretTest, BulletsAndBodyHurtUnderTheirNamesAndTheHubRemovesBullets) {
    ObjectMonsterShooterAcid& turret = Turret("monster-turret-acid", 8.0f);
    Frames(3);
    game::Player& player = Hero({-4, 0.5f});
    Frames(1);
    Step(EventTime(turret) + 0.8);
    const auto sources = HurtSources();
    ASSERT_FALSE(sources.empty());
    EXPECT_EQ(sources[0], "bullet(Clone)/");
    MoveTo(player.gameObject(), {-30, 0.5f});
    Step(player.m_immortalTime + 0.1);
    MoveTo(player.gameObject(), {-0.8f, 0});
    Frames(2);
    EXPECT_EQ(HurtSources().back(), "hurt-box/");

    MoveTo(player.gameObject(), {-6, 0.5f});
    for (int i = 0; i < 200 && Bullets().empty(); ++i) Frames(1);
    ASSERT_FALSE(Bullets().empty());
    Frames(1);  // a bullet listens from its first frame
    ASSERT_FALSE(Bullets().empty());
    HelicopterController::onKillBulletEvent.Invoke();
    Frames(1);
    EXPECT_TRUE(Bullets().empty()) << "removed at once";
}

TEST_F(TurretTest, AMissedBulletEndsAfterItsLifetime) {
    engine::GameObject& go = engine::GameObject::Create("stray");
    go.tag = "monster-bullet";
    go.AddComponent<engine::Rigidbody2D>()->SetGravityScale(0);
    auto* bullet = go.AddComponent<ObjectMonsterShooterBullet>();
    bullet->Init(5, {1, 0}, 2.0f);
    engine::Ref<engine::GameObject> alive(go);
    Step(1.0);
    EXPECT_NEAR(go.transform().position().x, 2.0f, 0.05f);
    Step(ObjectMonsterShooterBullet::LIFETIME);
    EXPECT_FALSE(alive);
}

}  // namespace
