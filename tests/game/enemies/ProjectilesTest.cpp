/*
 * Flies enemy bullets through simulated frames and checks where they are, what ends them and whom
 * they hurt. A test usually hangs a shoot point on a firer, puts a bullet of the wanted kind
 * there, starts it with Init or by setting its fields, then lets Frames or Step run the engine.
 * Results are read from the transform, from references that turn false once their object is
 * destroyed, and from HurtSources. Time scale, gravity and level bounds are static state, so a
 * test sets them before the frames that depend on them.
 */
#include <cmath>

#include "EnemyTestSupport.h"
#include "engine/core/Time.h"
#include "engine/physics/CircleCollider2D.h"
#include "game/enemies/LevelBounds.h"
#include "game/enemies/ObjectBulletParabol.h"
#include "game/enemies/ObjectMonsterBullet.h"
#include "game/enemies/ObjectMonsterFireBullet.h"
#include "game/enemies/ObjectMonsterFireBullet1.h"
#include "game/enemies/ObjectMonsterFlyBullet.h"
#include "game/modes/helicopter/HelicopterController.h"

using namespace game;
using namespace enemies_test;

namespace {

class ProjectilesTest : public EnemyTest {
public:
    /// A firer at (0, 0) with x scale `parentScale`, and its shoot point at (1, 2) scaled `pointScale`.
    engine::Transform& ShootPoint(float parentScale = 1.0f, float pointScale = 1.0f) {
        engine::GameObject& firer = engine::GameObject::Create("firer");
        firer.transform().SetLocalScale({parentScale, parentScale, 1});
        // The point is a child of the firer, so a firer scale of -1 mirrors it and destroying the
        // firer removes it too.
        engine::GameObject& point = engine::GameObject::Create("shoot-point", &firer.transform());
        point.transform().SetPosition({1, 2});
        point.transform().SetLocalScale({pointScale, pointScale, 1});
        return point.transform();
    }

    /// A bullet of kind T: a weightless body with a trigger box, at its shoot point.
    template <class T>
    T& Bullet(engine::Transform& point, const std::string& name = "bullet-a") {
        engine::GameObject& go = engine::GameObject::Create(name);
        go.tag = "monster-bullet";
        go.transform().SetPosition(point.position());
        auto* body = go.AddComponent<engine::Rigidbody2D>();
        body->SetGravityScale(0);
        auto* box = go.AddComponent<engine::BoxCollider2D>();
        box->SetSize({0.3f, 0.3f});
        box->SetIsTrigger(true);
        // The bullet component comes last, when body and box are already on the object; its two
        // references are then wired by hand.
        T* bullet = go.AddComponent<T>();
        bullet->m_shootPoint = &point;
        bullet->_rigidBody = body;
        return *bullet;
    }
};

// Codes 0 and 1 follow x0 - t * speed * factor exactly, whatever the frames did.
TEST_F(ProjectilesTest, TimeDrivenBulletsFollowTheirClosedForm) {
    // One row per shot. With speed 3 from (1, 2), code 0 gives x = 1 - 3 = -2, a point scale of 2
    // gives 1 - 6 = -5, a mirrored firer gives 1 + 3 = 4, and code 1 gives y = 2 - 3 = -1.
    struct Case {
        float parentScale;
        float pointScale;
        int code;
        Vector2 after1s;  // position after 1 s at speed 3 from (1, 2) (mirrored firers start elsewhere)
        float pictureX;
    };
    const Case cases[] = {
        {1, 1, 0, {-2, 2}, -1},  // toward -x, the picture faces -x
        {1, 2, 0, {-5, 2}, -1},  // a shoot point of scale 2 doubles the speed
        {-1, 1, 0, {4, 2}, 1},   // a mirrored firer shoots toward +x
        {1, 1, 1, {1, -1}, 1},   // falling
        {1, 1, 3, {1, 2}, -1},   // any other code stays at the shoot point
    };
    for (const Case& c : cases) {
        engine::Transform& point = ShootPoint(c.parentScale, c.pointScale);
        point.SetPosition({1, 2});
        auto& bullet = Bullet<ObjectMonsterFireBullet>(point);
        bullet.Init(20, 3.0f, c.code, "", false);
        const float start = engine::Time::time;
        Step(1.0);
        // Exactly 1 s unless the frames end off the second.
        const float late = engine::Time::time - start - 1.0f;
        // Stretches the one-second displacement by the overshoot. If the frames end 0.02 s late,
        // the first row expects x = -2 + (-3 * 0.02) = -2.06.
        const Vector2 expected = c.after1s + (c.after1s - Vector2(1, 2)) * (late / 1.0f);
        const engine::Vector3 at = bullet.transform().position();
        EXPECT_NEAR(at.x, expected.x, 1e-3f) << "code " << c.code << " scales " << c.parentScale << "," << c.pointScale;
        EXPECT_NEAR(at.y, expected.y, 1e-3f) << "code " << c.code;
        if (c.code == 0) {
            EXPECT_FLOAT_EQ(bullet.transform().localScale().x, c.pictureX);
        }
        // The bullet goes before the firer because it points at the firer's shoot point. Clearing
        // both keeps one row's objects out of the next.
        engine::DestroyImmediate(&bullet.gameObject());
        engine::DestroyImmediate(&point.parent()->gameObject());
    }
}

TEST_F(ProjectilesTest, TimeDrivenBulletFollowsTheTimeScale) {
    engine::Transform& point = ShootPoint();
    auto& bullet = Bullet<ObjectMonsterFireBullet>(point);
    bullet.Init(20, 4.0f, 0, "", false);
    engine::Time::timeScale = 0.5f;
    const float start = engine::Time::time;
    Step(1.0);
    // The scale is static, so it is put back as soon as the slowed frames are done.
    engine::Time::timeScale = 1.0f;
    const float elapsed = engine::Time::time - start;
    EXPECT_NEAR(elapsed, 0.5f, 0.05f) << "the game clock runs at half speed";
    // Half a game second at speed 4 moves it 2 units, from x = 1 to about -1. Measuring the
    // elapsed game time keeps the check exact when frames do not add up to 0.5 s.
    EXPECT_NEAR(bullet.transform().position().x, 1.0f - 4.0f * elapsed, 1e-3f);
}

TEST_F(ProjectilesTest, ThrownBulletGetsItsPushMirroredWithTheFirer) {
    for (float mirror : {1.0f, -1.0f}) {
        engine::Transform& point = ShootPoint(mirror);
        auto& bullet = Bullet<ObjectMonsterFireBullet>(point);
        bullet._force = {50, 80};
        bullet.Init(20, 0.0f, 2, "", false);
        EXPECT_EQ(bullet._rigidBody->bodyType(), engine::RigidbodyType2D::Dynamic);
        // The push is a force on the body, so it shows in the velocity only after physics has
        // stepped.
        Frames(2);
        const Vector2 v = bullet._rigidBody->velocity();
        // Multiplying by the mirror folds both cases into one check: a plain firer gives a
        // negative v.x, a mirrored one a positive v.x times -1.
        EXPECT_LT(v.x * mirror, 0.0f) << "pushed away from the firer's facing";
        EXPECT_GT(v.y, 0.0f);
        engine::DestroyImmediate(&bullet.gameObject());
    }
}

TEST_F(ProjectilesTest, BulletHurtsThePlayerOnceWithItsOwnNameAndExplodesOnce) {
    engine::Transform& point = ShootPoint();
    auto& bullet = Bullet<ObjectMonsterFireBullet1>(point, "bullet-fly4");
    // Code 3 keeps the bullet at its shoot point, where the hero is placed as well, so they
    // overlap without any flight. The damage of 15 leaves the player 85 health.
    bullet.Init(15, 0.0f, 3, "", false);
    engine::Ref<engine::GameObject> alive(bullet.gameObject());
    Hero({1, 2});
    Frames(2);
    EXPECT_EQ(HurtSources(), (std::vector<std::string>{"bullet-fly4/"}));
    EXPECT_EQ(MainModel::health, 85);
    // The hit marks the bullet dead and switches its box off at once, while the object itself
    // stays for a little over 0.6 s. With the box off, it cannot touch the player again in that
    // time.
    EXPECT_TRUE(bullet.m_dead);
    EXPECT_FALSE(bullet.GetComponent<engine::BoxCollider2D>()->enabled());
    bullet.StartDestroy();  // a second contact does not restart the end
    Step(0.6);
    EXPECT_TRUE(alive);
    Step(0.1);
    EXPECT_FALSE(alive);
}

// Which contacts end which kind: the tables of the three bullets, by trigger entry.
TEST_F(ProjectilesTest, EachKindExplodesOnItsOwnTags) {
    struct Case {
        const char* kind;
        const char* tag;
        bool explodes;
    };
    const Case cases[] = {
        {"fire", "player-bullet", true}, {"fire", "wood", false},        {"fire1", "player-bullet", false},
        {"fire1", "wood", true},         {"fly", "player-bullet", true}, {"fly", "trigger", true},
    };
    for (const Case& c : cases) {
        engine::Transform& point = ShootPoint();
        // The three kinds share this base, which lets one loop drive them. A new kind in the table
        // needs its own branch below, since the pointer is used right after them.
        MonsterTimedBullet* bullet = nullptr;
        const std::string kind = c.kind;
        if (kind == "fire") bullet = &Bullet<ObjectMonsterFireBullet>(point);
        if (kind == "fire1") bullet = &Bullet<ObjectMonsterFireBullet1>(point);
        if (kind == "fly") bullet = &Bullet<ObjectMonsterFlyBullet>(point);
        // Set directly instead of through Init: code 3 holds the bullet still inside the zone, so
        // the tag alone decides the outcome.
        bullet->m_direction = 3;
        engine::GameObject& other = Zone("other", {1, 2}, {1, 1});
        other.tag = c.tag;
        Frames(2);
        EXPECT_EQ(bullet->m_dead, c.explodes) << c.kind << " in " << c.tag;
        // No player is present, so even a bullet that explodes must report no hurt.
        EXPECT_TRUE(HurtSources().empty());
        engine::DestroyImmediate(&bullet->gameObject());
        engine::DestroyImmediate(&other);
    }
}

TEST_F(ProjectilesTest, HelicopterClearsOnlyTheFlyersBulletsAndMissedBulletsEnd) {
    engine::Transform& point = ShootPoint();
    auto& fly = Bullet<ObjectMonsterFlyBullet>(point, "fly");
    // Apart: a flyer's bullet explodes on any trigger, another bullet's too.
    engine::Transform& other = ShootPoint();
    other.SetPosition({1, 8});
    auto& fire = Bullet<ObjectMonsterFireBullet>(other, "fire");
    fly.Init(5, 1.0f, 0, false);
    fire.Init(5, 1.0f, 0, "", false);
    engine::Ref<engine::GameObject> flyAlive(fly.gameObject());
    engine::Ref<engine::GameObject> fireAlive(fire.gameObject());
    Frames(1);
    // The flyer's bullet is gone one frame later, without the delay that follows an explosion,
    // while the other kind ignores the event.
    HelicopterController::onKillBulletEvent.Invoke();
    Frames(1);
    EXPECT_FALSE(flyAlive);
    EXPECT_TRUE(fireAlive);
    // Two frames have passed since Init, so stepping a whole LIFETIME is sure to run past the end.
    Step(MonsterTimedBullet::LIFETIME);
    EXPECT_FALSE(fireAlive) << "a bullet that hits nothing does not fly for ever";
}

TEST_F(ProjectilesTest, RocketLaunchesAt45DegreesAndNeverWithANaN) {
    const float g = 9.81f;
    struct Case {
        float dx, dy;
        Vector2 v;
    };
    // The speed is sqrt(d * g) = sqrt(39.24), about 6.26; at 45 degrees it splits evenly into
    // about 4.43 per axis.
    const float flat = std::sqrt(4.0f * g) / std::sqrt(2.0f);
    const Case cases[] = {
        {4, 0, {flat, flat}}, {-4, 0, {-flat, flat}}, {0, 3, {0, 0}},  // straight above: no direction, drops from rest
        {2, -5, {0, 0}},                                               // lower than its reach: no real speed
        {0, -3, {0, 0}},
    };
    for (const Case& c : cases) {
        const Vector2 v = ObjectBulletParabol::LaunchVelocity(c.dx, c.dy, g);
        EXPECT_FALSE(std::isnan(v.x) || std::isnan(v.y)) << c.dx << "," << c.dy;
        EXPECT_NEAR(v.x, c.v.x, 1e-4f) << c.dx << "," << c.dy;
        EXPECT_NEAR(v.y, c.v.y, 1e-4f) << c.dx << "," << c.dy;
    }
    // Higher targets get the lower speed of sqrt((d + dy) g).
    const Vector2 up = ObjectBulletParabol::LaunchVelocity(4, 2, g);
    // For d = 4 and dy = 2 this is sqrt(58.86), about 7.67. With d = 2 and dy = -5 the root would
    // be of a negative number, which is why the table expects zero there.
    EXPECT_NEAR(up.magnitude(), std::sqrt(6.0f * g), 1e-4f);
}

TEST_F(ProjectilesTest, RocketFlightLandsOnALevelTargetAndTurnsAlongItsPath) {
    // The landing point and flight time below are worked out with this gravity, so it is fixed
    // before the body exists.
    engine::Physics2D::gravity = {0.0f, -9.81f};
    engine::GameObject& go = engine::GameObject::Create("rocket");
    auto* body = go.AddComponent<engine::Rigidbody2D>();
    go.AddComponent<engine::CircleCollider2D>()->SetRadius(0.1f);
    auto* rocket = go.AddComponent<ObjectBulletParabol>();
    rocket->m_rigidbody = body;
    Frames(1);
    rocket->Init({6, 0}, 10, 1);
    Frames(1);
    // One frame is 0.02 s, so the turn is capped at 800 * 0.02 = 16 degrees.
    EXPECT_NEAR(go.transform().rotationZ(), 16.0f, 0.01f) << "800 degrees a second at most";
    Frames(2);
    // Three frames allow 48 degrees, enough to catch up with the path. Gravity has already bent
    // the path slightly below 45 degrees, which the tolerance absorbs.
    EXPECT_NEAR(go.transform().rotationZ(), 45.0f, 3.0f);
    // Flight time of a 45-degree throw over d: sqrt(2 d / g).
    Step(std::sqrt(2.0 * 6.0 / 9.81) - 0.06);  // three frames have flown already
    // The whole flight takes about 1.11 s. Near the landing a frame moves the rocket about 0.11
    // units per axis, so 0.3 leaves room for a flight that ends between frames.
    EXPECT_NEAR(go.transform().position().x, 6.0f, 0.3f);
    EXPECT_NEAR(go.transform().position().y, 0.0f, 0.3f);
    EXPECT_NEAR(go.transform().rotationZ(), -45.0f, 5.0f);
}

// Speed 10: 100 units in 10 s, then gone without a hit; a first contact of any kind ends it, and
// only the player is hurt.
TEST_F(ProjectilesTest, StraightBulletFliesItsRangeOrEndsAtItsFirstContact) {
    auto straight = [](const std::string& name, Vector2 at) -> ObjectMonsterBullet& {
        engine::GameObject& go = engine::GameObject::Create(name);
        go.transform().SetPosition(at);
        go.AddComponent<engine::Rigidbody2D>()->SetGravityScale(0);
        auto* box = go.AddComponent<engine::BoxCollider2D>();
        box->SetSize({0.3f, 0.3f});
        box->SetIsTrigger(true);
        return *go.AddComponent<ObjectMonsterBullet>();
    };
    ObjectMonsterBullet& far = straight("far", {0, 50});
    // The direction has length 3 on purpose: 5 s at speed 10 must still cover 50 units, from y =
    // 50 to 100, not 150.
    far.Init(10, {0, 3}, 10.0f);
    engine::Ref<engine::GameObject> farAlive(far.gameObject());
    EXPECT_NEAR(far.transform().rotationZ(), 90.0f, 1e-3f);
    Step(5.0);
    EXPECT_NEAR(far.transform().position().y, 100.0f, 0.5f);
    Step(5.1);
    EXPECT_FALSE(farAlive);

    // The wall's near face is at x = 2.5 and the bullet reaches 0.15 ahead of its centre, so
    // contact comes after about 0.24 s.
    Block("wall", {3, 0}, {1, 4}, "wall");
    ObjectMonsterBullet& wall = straight("at-wall", {0, 0});
    wall.Init(10, {1, 0}, 10.0f);
    engine::Ref<engine::GameObject> wallAlive(wall.gameObject());
    Step(0.5);
    EXPECT_FALSE(wallAlive);
    // The hero stands on the side away from the wall, so the next shot meets only the player. The
    // single entry in HurtSources then also shows that the wall hit hurt nobody.
    Hero({-3, 0});
    ObjectMonsterBullet& shot = straight("boss-shot", {0, 0});
    shot.Init(12, {-1, 0}, 10.0f);
    Step(0.5);
    EXPECT_EQ(HurtSources(), (std::vector<std::string>{"boss-shot/"}));
}

// A missed shot of any kind ends once it leaves the level's ground by the margin.
TEST_F(ProjectilesTest, MissedBulletsEndOutsideTheLevelBounds) {
    Block("floor", {0, -1}, {20, 1});  // the level spans x -10 .. 10
    // Must follow the placing of the floor, so that the next Contains works from this floor and
    // not from remembered bounds.
    LevelBounds::Forget();
    const float edge = 10.0f + LevelBounds::MARGIN;
    EXPECT_TRUE(LevelBounds::Contains({edge - 0.5f, 0}));
    EXPECT_FALSE(LevelBounds::Contains({edge + 0.5f, 0}));
    // The floor's underside is at -1 - 0.5 = -1.5; this point lies half a unit beyond the margin
    // below it.
    EXPECT_FALSE(LevelBounds::Contains({0, -1.5f - LevelBounds::MARGIN - 0.5f}));

    engine::Transform& point = ShootPoint(-1.0f);  // a mirrored firer shoots toward +x
    point.SetPosition({0, 0});
    auto& fire = Bullet<ObjectMonsterFireBullet>(point, "fire");
    fire.Init(5, 20.0f, 0, "", false);
    engine::Ref<engine::GameObject> fireAlive(fire.gameObject());

    engine::GameObject& go = engine::GameObject::Create("rocket");
    go.AddComponent<engine::Rigidbody2D>()->SetGravityScale(0);
    go.AddComponent<engine::CircleCollider2D>()->SetRadius(0.1f);
    auto* rocket = go.AddComponent<ObjectBulletParabol>();
    rocket->m_rigidbody = go.GetComponent<engine::Rigidbody2D>();
    Frames(1);
    // The rocket is never given Init; with no gravity, this velocity alone carries it down.
    rocket->m_rigidbody->SetVelocity({0, -20});  // falls out of the level's bottom
    engine::Ref<engine::GameObject> rocketAlive(go);

    // At speed 20 this stops the bullet just short of the edge. The 0.2 s after the check add 4
    // units, which takes it well past.
    Step((edge - 1.0f) / 20.0f);
    EXPECT_TRUE(fireAlive) << "still inside the grown bounds";
    Step(0.2);
    EXPECT_FALSE(fireAlive);
    EXPECT_FALSE(rocketAlive);
}

}  // namespace
