/*
 * Plays the player's shooting from input to damage on a flat ground: volleys, ammunition and
 * reload, bullet flight and explosions, target finding, the walk to the door and the boosts before
 * a boss. Tests set the static MainModel state, spawn a player, place targets and drive input or
 * events while the harness advances time. Much of that state is static and outlives a test, so the
 * fixture resets the health and some tests restore what they changed. Callbacks that write into a
 * test's locals are tied to the effects object, and several tests clear the event before those
 * locals go away.
 */
#include <gtest/gtest.h>

#include <array>
#include <span>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/audio/AudioClipTable.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/LayerCollisionMatrix.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/LogCapture.h"
#include "engine/testing/Harness.h"
#include "game/core/GameController.h"
#include "game/core/InputController.h"
#include "game/core/ObjectBase.h"
#include "game/core/Player.h"
#include "game/core/PlayerBullet.h"
#include "game/core/PlayerBulletAutoFire.h"
#include "game/core/PlayerTarget.h"
#include "game/frame/BoostOffer.h"
#include "game/frame/ConfigLoader.h"
#include "game/frame/GameComponents.h"
#include "game/frame/MainModel.h"
#include "game/frame/RemoteConfig.h"
#include "game/frame/StateParam.h"
#include "game/modes/autofire/AutoFireModel.h"
#include "game/modes/challenge/ChallengeController.h"
#include "game/services/TrackingManager.h"

using namespace game;
using engine::Vector2;

namespace {

// The ground is centred at -2 and 1 high, so its top is at -1.5; the player's origin is placed
// 0.65 above that.
constexpr float STANDING_Y = -0.85f;

// A boss's offer as it reaches the hub: an engine object that is also the plain record.
struct Offer final : BoostOffer, engine::Object {
    // An offer travels as a pointer to engine::Object, so it needs both bases to be recognised as
    // a BoostOffer on arrival. The boost test also sends a bare engine::Object, which lacks that
    // side.
    explicit Offer(BoostOffer::Kind k) {
        kind = k;
        ratio = 2;
        active = true;
    }
};

// The shipped player and bullets on a flat ground with the shipped weapon records, and
// damageable targets made on the monster layer.
class PlayerCombatTest : public ::testing::Test {
protected:
    void SetUp() override {
        // These are static, so damage or healing from an earlier test would otherwise decide how
        // healthy this player starts.
        MainModel::maxHealth = 100;
        MainModel::health = 100;
        ASSERT_NO_FATAL_FAILURE(game_tests::InstallShippedWorld());
        ASSERT_NO_FATAL_FAILURE(game_tests::MakeShippedConfig(config));

        auto& ground = engine::GameObject::Create("ground");
        ground.layer = engine::Layers::NameToLayer("ground");
        ground.transform().SetPosition({0, -2, 0});
        ground.AddComponent<engine::BoxCollider2D>()->SetSize({60, 1});
        // Test bullets are created under this object, and the event callbacks are registered in
        // its name.
        effects = &engine::GameObject::Create("effects");
        effects->tag = "effect";
    }

    // Weapon choice and boosters are set in the static models before this call. The closing step
    // gives the player 0.3 s to settle, and the member player is overwritten, so it refers to the
    // latest spawn.
    Player& SpawnPlayer(Vector2 at = {0, STANDING_Y}) {
        engine::GameObject* made = engine::AssetCatalog::Main().Instantiate("player");
        EXPECT_NE(made, nullptr);
        made->transform().SetPosition({at.x, at.y, 0});
        engine::Physics2D::SyncTransforms();
        player = made->GetComponent<Player>();
        harness.Step(0.3);
        return *player;
    }

    /// The player spawned with weapon 1, the pistol, as the weapon in use; the pistol's record.
    WeaponInfo SpawnWithThePistol() {
        MainModel::m_currentWeapon = 1;
        MainModel::defaultWeapon = 1;
        SpawnPlayer();
        // A missing record yields a default WeaponInfo instead of an error, so callers assert a
        // positive fireSpeed before they divide by it.
        return config->games.GetWeapon(1).value_or(WeaponInfo{});
    }

    /// A damageable box standing at x, its centre at y.
    ObjectBase& Target(float x, float y = -0.8f, int health = 100) {
        auto& object = engine::GameObject::CreateDormant("target");
        object.layer = engine::Layers::NameToLayer("monster");
        object.transform().SetPosition({x, y, 0});
        auto* box = object.AddComponent<engine::BoxCollider2D>();
        box->SetSize({0.6f, 1.4f});
        box->SetIsTrigger(true);
        auto* target = object.AddComponent<ObjectBase>();
        target->health = health;
        // The centre is a child without an offset, so it coincides with the middle of the box.
        target->center =
            engine::Ref<engine::Transform>(&engine::GameObject::Create("center", &object.transform()).transform());
        object.WakeDormant();
        engine::Physics2D::SyncTransforms();
        return *target;
    }

    PlayerBullet& Bullet(Vector2 at, Vector2 direction, const WeaponInfo& weapon) {
        engine::GameObject* made = engine::AssetCatalog::Main().Instantiate("player-bullet", &effects->transform());
        EXPECT_NE(made, nullptr);
        made->transform().SetPosition({at.x, at.y, 0});
        auto* bullet = made->GetComponent<PlayerBullet>();
        // The direction is handed to Init here, unlike the auto-fire bullet, which is aimed by its
        // rotation. The position is set first.
        bullet->Init(direction, weapon);
        engine::Physics2D::SyncTransforms();
        return *bullet;
    }

    // The range of 10 at speed 20 gives a flight of 0.5 s. With the default arguments the bullet
    // ends on its first living target and does not explode.
    static WeaponInfo Weapon(int passThrough = 0, float aoe = 0.0f) {
        WeaponInfo w;
        w.id = 1;
        w.damage = 10;
        w.moveSpeed = 20.0f;
        w.range = 10.0f;
        w.rays = 1;
        w.passThrough = passThrough;
        w.explodeAoe = aoe;
        w.effectSize = 1.0f;
        w.bulletSize = 1.0f;
        w.fireSpeed = 2.0f;
        return w;
    }

    int CountBullets() const {
        int count = 0;
        // The comparison adds 1 or 0. Only active objects are listed, so a result of 0 means that
        // no bullet is still flying.
        for (auto* o : engine::GameObject::FindActiveObjects()) count += o->GetComponent<PlayerBullet>() != nullptr;
        return count;
    }

    engine::Harness harness;
    engine::LogCapture log;
    ConfigLoader* config = nullptr;
    engine::GameObject* effects = nullptr;
    Player* player = nullptr;
};

}  // namespace

TEST(PlayerVolleyTest, RaysFanFromTheFirstAtPlusHalfTheAngleToTheLastAtMinusHalf) {
    struct Case {
        int rays;
        float spread;
        std::vector<float> angles;
    };
    // Angles start at the base plus half the spread and go down in equal steps: with base 10,
    // spread 30 and 3 rays that is 25, 10 and -5. A single ray has no gap to divide the spread by,
    // so it keeps the base angle, and zero rays give an empty list.
    const Case cases[] = {
        {3, 30.0f, {25.0f, 10.0f, -5.0f}},
        {1, 30.0f, {10.0f}},
        {0, 30.0f, {}},
        {5, 40.0f, {30.0f, 20.0f, 10.0f, 0.0f, -10.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rays);
        const std::vector<float> angles = Player::VolleyAngles(10.0f, c.rays, c.spread);
        ASSERT_EQ(angles.size(), c.angles.size());
        for (size_t i = 0; i < angles.size(); ++i) EXPECT_NEAR(angles[i], c.angles[i], 1e-4f);
    }
}

TEST(PlayerVolleyTest, AutoFireShotsLineUpAcrossTheFiringLineAndSpreadAroundIt) {
    // The index is the number of extra shots, so index 0 is one shot on the line itself. Even
    // totals straddle the line at 0.25 to each side and odd totals start on it; in both cases
    // neighbours are 0.5 apart.
    const std::vector<std::vector<float>> parallel = {
        {0.0f}, {0.25f, -0.25f}, {0.0f, -0.5f, 0.5f}, {0.25f, -0.25f, 0.75f, -0.75f}};
    for (int extra = 0; extra < 4; ++extra) EXPECT_EQ(Player::ParallelOffsets(extra), parallel[extra]) << extra;
    EXPECT_TRUE(Player::ParallelOffsets(-1).empty());
    // Each count adds a shot on both sides: one pair lies at 45 degrees either way, two pairs run
    // from 90 to -90 in steps of 60. Zero pairs give no angles.
    EXPECT_EQ(Player::SpreadAngles(0.0f, 1), (std::vector<float>{45.0f, -45.0f}));
    EXPECT_EQ(Player::SpreadAngles(0.0f, 2), (std::vector<float>{90.0f, 30.0f, -30.0f, -90.0f}));
    EXPECT_TRUE(Player::SpreadAngles(0.0f, 0).empty());
}

TEST_F(PlayerCombatTest, HoldingFireSendsOneVolleyPerPassThatHitsTheTargetAndSpendsOneRoundEach) {
    MainModel::m_currentWeapon = 1;
    MainModel::defaultWeapon = 1;
    SpawnPlayer();
    ObjectBase& target = Target(4.0f);
    // Targets are not found the moment they appear; this leaves the finder time for a search.
    harness.Step(0.2);
    EXPECT_EQ(player->aimTargetObject(), &target) << "the finder picks the target in front";
    const int full = MainModel::currentAmmoWeapon[1];
    ASSERT_GT(full, 5);
    std::vector<int> ammo;
    GameController::onUpdateAmmoWeaponEvent.AddCallback(effects, [&](int w, int a) {
        if (w == 1) ammo.push_back(a);
    });
    // Pistol I: 3 volleys a second, 12 damage a bullet.
    for (int frame = 0; frame < 60; ++frame) {
        // Holding is imitated by sending the press again on each frame, not once at the start.
        InputController::fightAction.Invoke(true);
        harness.Frame(1.0f / 60.0f);
    }
    InputController::fightAction.Invoke(false);
    harness.Step(1.0);
    const int volleys = player->bulletsFired();
    // One second at 3 volleys a second gives three. The upper limit leaves room for a volley right
    // at the press and for the pass still running at the release.
    EXPECT_GE(volleys, 3);
    EXPECT_LE(volleys, 5);
    EXPECT_EQ(static_cast<int>(ammo.size()), volleys);
    EXPECT_EQ(MainModel::currentAmmoWeapon[1], full - volleys);
    // Even five volleys take only 60 of the 100 health, so the target never reaches 0 and each
    // bullet shows in the result.
    EXPECT_EQ(target.currentHp(), 100 - 12 * volleys);
    EXPECT_EQ(CountBullets(), 0);
    const engine::Animator* animator = player->m_animator.Get();
    EXPECT_FALSE(animator->GetBool(StateParam::IS_FIRE)) << "the pass ends after the release";
}

// A tap of fire (pressed on one frame, released on the next, as the input counts even a tap
// shorter than a frame) shoots one volley: on release the pass in progress finishes and no
// later pass fires. Held and released, no volley follows the release's pass either.
TEST_F(PlayerCombatTest, ATapOfFireShootsOneVolleyAndNoPassFiresAfterARelease) {
    const WeaponInfo pistol = SpawnWithThePistol();
    ASSERT_GT(pistol.fireSpeed, 0.0f);
    // One held frame is a tap, while 45 frames hold fire for 0.75 s, long enough for repeated
    // passes.
    for (int heldFrames : {1, 45}) {
        SCOPED_TRACE(heldFrames);
        // The same player serves both rounds and its counter keeps running, so only differences
        // from this value count.
        const int before = player->bulletsFired();
        for (int frame = 0; frame < heldFrames; ++frame) {
            InputController::fightAction.Invoke(true);
            harness.Frame(1.0f / 60.0f);
        }
        InputController::fightAction.Invoke(false);
        const int atRelease = player->bulletsFired();
        harness.Step(2.0);
        // The counter counts bullets, so dividing by the rays of the weapon turns it into volleys.
        const int volleys = (player->bulletsFired() - before) / pistol.rays;
        if (heldFrames == 1) {
            EXPECT_EQ(volleys, 1);
        }
        EXPECT_LE(player->bulletsFired() - atRelease, pistol.rays) << "at most the pass in progress fires";
        EXPECT_FALSE(player->m_animator->GetBool(StateParam::IS_FIRE));
    }
}

// Taps quicker than the fire interval: a tap while the pass of the one before still runs is not
// lost (each tap, however short, is one volley), and the volleys keep the weapon's pace.
TEST_F(PlayerCombatTest, ATapDuringThePassOfTheLastStillShootsItsVolley) {
    const WeaponInfo pistol = SpawnWithThePistol();
    ASSERT_GT(pistol.fireSpeed, 0.0f);
    const float interval = 1.0f / pistol.fireSpeed;
    // Both gaps are shorter than the interval. At 3 volleys a second the longer one, with the
    // pressed frame added, is about 0.283 s of 0.333 s, so the second tap still falls inside the
    // first pass.
    for (float gap : {interval * 0.4f, interval * 0.8f}) {
        SCOPED_TRACE(gap);
        harness.Step(2.0);
        const int before = player->bulletsFired();
        for (int tap = 0; tap < 2; ++tap) {
            InputController::fightAction.Invoke(true);
            harness.Frame(1.0f / 60.0f);
            InputController::fightAction.Invoke(false);
            harness.Step(gap);
        }
        // The second volley may have to wait for its turn, so the count is taken only after
        // everything pending has finished.
        harness.Step(2.0);
        EXPECT_EQ((player->bulletsFired() - before) / pistol.rays, 2) << "one volley a tap";
        EXPECT_FALSE(player->m_animator->GetBool(StateParam::IS_FIRE));
    }
}

// Fire held as the magazine empties: the last round starts the reload, the fire state leaves,
// no volley is shot during the reload and the magazine never goes below 0.
TEST_F(PlayerCombatTest, FireHeldAsTheMagazineEmptiesStopsForTheReload) {
    MainModel::m_currentWeapon = 1;
    MainModel::defaultWeapon = 1;
    SpawnPlayer();
    // This is set after the spawn, so nothing done while spawning can replace the two rounds.
    MainModel::currentAmmoWeapon[1] = 2;
    std::vector<int> ammo;
    GameController::onUpdateAmmoWeaponEvent.AddCallback(effects, [&](int w, int a) {
        if (w == 1) ammo.push_back(a);
    });
    const int before = player->bulletsFired();
    // Fire is held for 3 s. Two rounds at this weapon's pace take less than one, so most of the
    // hold falls into the reload.
    for (int frame = 0; frame < 180; ++frame) {
        InputController::fightAction.Invoke(true);
        harness.Frame(1.0f / 60.0f);
    }
    const WeaponInfo pistol = *config->games.GetWeapon(1);
    EXPECT_EQ(player->bulletsFired() - before, 2 * pistol.rays) << "two rounds, then the reload";
    // The recorded values show the path as well as the end: one event per round, no repeated 0 and
    // nothing below it.
    EXPECT_EQ(ammo, (std::vector<int>{1, 0}));
    EXPECT_EQ(MainModel::currentAmmoWeapon[1], 0);
    EXPECT_TRUE(player->m_animator->GetBool(StateParam::IS_RELOAD));
    // The bool parameters only request a change. Asking layer 1 for its current state proves that
    // the animator really left "fire".
    EXPECT_FALSE(player->m_animator->GetCurrentAnimatorStateInfo(1).IsName("fire")) << "the fire state left";
    InputController::fightAction.Invoke(false);
}

// A heal on kill that truncates to nothing is no change (it must not read as a hit), and an
// absurd percentage heals to full without overflowing the conversion.
TEST_F(PlayerCombatTest, AHealOnKillThatTruncatesToNothingRaisesNoHealthEvent) {
    SpawnPlayer();
    std::vector<std::pair<float, bool>> events;
    GameController::updateHealthEvent.AddCallback(effects, [&](float remain, bool plus) {
        events.push_back({remain, plus});
    });
    struct Case {
        float percent;
        int health;
        size_t events;
    };
    // Half a percent of 100 is 0.5, which truncates to 0, so the health stays at 50 and no event
    // is raised. Ten percent gives 60. The huge value has to be limited before it becomes an
    // integer, as converting a float outside the integer range is undefined behaviour.
    for (const Case c : {Case{0.5f, 50, 0}, Case{10.0f, 60, 1}, Case{1e30f, 100, 1}}) {
        SCOPED_TRACE(c.percent);
        MainModel::maxHealth = 100;
        // The health is static and each case changes it, so it has to go back to 50 or the
        // expected sums would not hold.
        MainModel::health = 50;
        MainModel::boosterChallenge.percentHealOnKill = c.percent;
        events.clear();
        ChallengeController::BoostHealOnKill();
        EXPECT_EQ(MainModel::health, c.health);
        ASSERT_EQ(events.size(), c.events);
        if (!events.empty()) {
            // The second argument marks a gain, which is how listeners tell healing from a hit.
            EXPECT_TRUE(events.front().second);
        }
    }
    // The callback writes into this test's locals.
    GameController::updateHealthEvent.Clear();
}

TEST_F(PlayerCombatTest, APressIsIgnoredWhileReloadingOrLocked) {
    MainModel::defaultWeapon = 1;
    SpawnPlayer();
    player->OnReloadAmmo();
    InputController::fightAction.Invoke(true);
    harness.Step(1.0);
    EXPECT_EQ(player->bulletsFired(), 0);
    // The reload is ended before the door is opened, so the second refusal can come only from the
    // lock.
    player->OnReaload(false);
    player->OpenDoor();
    InputController::fightAction.Invoke(true);
    harness.Step(0.5);
    EXPECT_EQ(player->bulletsFired(), 0);
}

TEST_F(PlayerCombatTest, ABulletFliesItsRangeInItsTimeAndVanishesWithoutAnEffect) {
    struct Case {
        ModeType mode;
        float length;
    };
    // Helicopter mode doubles the distance but not the time, so the bullet flies twice as fast.
    // The mode is set before the bullet is made.
    for (const Case c : {Case{ModeType::Normal, 10.0f}, Case{ModeType::Helicopter, 20.0f}}) {
        MainModel::modePlaying = c.mode;
        PlayerBullet& bullet = Bullet({0, 3}, {1, 0}, Weapon());
        engine::GameObject* object = &bullet.gameObject();
        const engine::ObjectId id = object->id();
        harness.Step(0.45);  // range / speed = 0.5 s
        ASSERT_TRUE(engine::Object::IsAlive(id));
        // 0.45 s is 90 percent of the flight, so 9 or 18 units are expected, with a tolerance of 5
        // percent of the full length.
        EXPECT_NEAR(object->transform().position().x, c.length * 0.9f, c.length * 0.05f);
        harness.Step(0.1);
        EXPECT_FALSE(engine::Object::IsAlive(id));
    }
    // The mode is static and would otherwise stay on Helicopter for the tests that follow.
    MainModel::modePlaying = ModeType::Normal;
}

TEST_F(PlayerCombatTest, ABulletPassesThroughAsManyLiveTargetsAsAllowedAndDeadOnesNeverStopIt) {
    ObjectBase& dead = Target(1.5f, 3.0f, 10);
    dead.Hurt(10);
    ASSERT_TRUE(dead.isDead());
    ObjectBase& a = Target(3.0f, 3.0f);
    ObjectBase& b = Target(4.5f, 3.0f);
    ObjectBase& c = Target(6.0f, 3.0f);
    ObjectBase& d = Target(7.5f, 3.0f);
    // Passing through two means hitting three: a and b are passed and c ends the bullet. The last
    // target at 7.5 is well within the range of 10, so it is spared because the bullet has ended,
    // not because it is out of reach.
    Bullet({0, 3}, {1, 0}, Weapon(2));
    harness.Step(0.8);
    EXPECT_EQ(a.currentHp(), 90);
    EXPECT_EQ(b.currentHp(), 90);
    EXPECT_EQ(c.currentHp(), 90);
    EXPECT_EQ(d.currentHp(), 100) << "the bullet ends on the third";
    EXPECT_EQ(CountBullets(), 0);
}

// A bullet is made at the world origin and placed at the gun head before its look sizes its
// trigger: far along a level its shape must still sit on its body.
TEST_F(PlayerCombatTest, ABulletFiredFarFromTheWorldOriginFliesAndHits) {
    // Float steps grow with the distance, to about 0.0005 at 5000, so errors in placing the shape
    // show up more clearly the farther out the bullet is made.
    for (float x : {250.0f, 1000.0f, 5000.0f}) {
        SCOPED_TRACE(x);
        ObjectBase& target = Target(x + 3.0f, 3.0f);
        Bullet({x, 3}, {1, 0}, Weapon());
        harness.Step(0.5);
        EXPECT_EQ(target.currentHp(), 90);
        EXPECT_EQ(CountBullets(), 0);
    }
}

TEST_F(PlayerCombatTest, AnExplosionHurtsEachTargetInItsCircleOnceAndTheDirectHitTwice) {
    ObjectBase& direct = Target(3.0f, 3.0f);
    ObjectBase& near = Target(4.0f, 3.0f);
    ObjectBase& far = Target(8.0f, 3.0f);
    // The bullet ends near x 3 and bursts with radius 2. The direct target pays 10 for the hit and
    // 10 for the burst, the one at 4 pays 10, and the box of the last starts at 7.7, out of reach.
    Bullet({0, 3}, {1, 0}, Weapon(0, 2.0f));
    harness.Step(1.0);
    EXPECT_EQ(direct.currentHp(), 80);
    EXPECT_EQ(near.currentHp(), 90);
    EXPECT_EQ(far.currentHp(), 100);
}

TEST_F(PlayerCombatTest, TheFinderPicksTheNearestLiveTargetInFrontInSightAndDropsItWhenTheCharacterTurns) {
    SpawnPlayer();
    // At a distance of 2 this is the nearest target of all, so choosing the one at 3 shows that
    // facing counts before distance.
    ObjectBase& behind = Target(-2.0f);
    ObjectBase& far = Target(6.0f);  // in front, farther
    ObjectBase& near = Target(3.0f, -0.8f, 10);
    harness.Step(0.2);
    EXPECT_EQ(player->aimTargetObject(), &near);
    near.Hurt(10);
    harness.Step(0.2);
    EXPECT_EQ(player->aimTargetObject(), &far) << "a dead target is dropped for the next";
    player->UpdateFace(-1);
    // Dropping the target has to show after a single frame, while picking the next one is given
    // another 0.1 s.
    harness.Frames(1);
    EXPECT_EQ(player->aimTargetObject(), nullptr) << "turning away drops the target at once";
    harness.Step(0.1);
    EXPECT_EQ(player->aimTargetObject(), &behind) << "and the one now in front is picked";
}

TEST_F(PlayerCombatTest, AWallHidesATargetAndTiesKeepTheFirstFound) {
    SpawnPlayer();
    auto& wall = engine::GameObject::Create("wall");
    wall.layer = engine::Layers::NameToLayer("ground");
    // The wall reaches from -2 to 2 in height, so it covers the whole line between the player and
    // the target behind it.
    wall.transform().SetPosition({2.0f, 0.0f, 0});
    wall.AddComponent<engine::BoxCollider2D>()->SetSize({0.3f, 4.0f});
    ObjectBase& hidden = Target(4.0f);
    engine::Physics2D::SyncTransforms();
    harness.Step(0.3);
    EXPECT_EQ(player->aimTargetObject(), nullptr);

    PlayerTarget* finder = player->GetComponentInChildren<PlayerTarget>();
    ASSERT_NE(finder, nullptr);
    ObjectBase& first = Target(1.0f, -0.8f + 0.0f);
    ObjectBase& second = Target(1.0f, -0.8f + 0.0f);
    // The list is written by hand to fix its order. The hidden target comes first and still has to
    // lose, and of the two at the same distance the earlier entry wins, as the swapped list
    // confirms.
    const std::array<engine::Ref<engine::Collider2D>, 3> found = {
        engine::Ref<engine::Collider2D>(hidden.GetComponent<engine::Collider2D>()),
        engine::Ref<engine::Collider2D>(first.GetComponent<engine::Collider2D>()),
        engine::Ref<engine::Collider2D>(second.GetComponent<engine::Collider2D>())};
    EXPECT_EQ(finder->GetObjectMonsterNear(found), &first);
    const std::array<engine::Ref<engine::Collider2D>, 3> swapped = {found[0], found[2], found[1]};
    EXPECT_EQ(finder->GetObjectMonsterNear(swapped), &second);
}

// Two targets exactly as near, standing or moving, made in either order: the finder takes the
// one its ordered query lists first, as the search over the buffer does.
TEST_F(PlayerCombatTest, TheFinderBreaksATieInItsQuerysOrder) {
    SpawnPlayer();
    PlayerTarget* finder = player->GetComponentInChildren<PlayerTarget>();
    ASSERT_NE(finder, nullptr);
    int picked = 0;
    for (const bool moving : {false, true}) {
        for (const bool bystanderFirst : {false, true}) {
            SCOPED_TRACE(testing::Message()
                         << (moving ? "moving" : "standing") << (bystanderFirst ? ", after a bystander" : ""));
            std::vector<engine::GameObject*> made;
            auto target = [&](float x) {
                ObjectBase& object = Target(x);
                // A kinematic body lets the test cover targets with a rigidbody as well as those
                // with a bare collider, since the query may list them differently.
                if (moving)
                    object.gameObject().AddComponent<engine::Rigidbody2D>()->SetBodyType(
                        engine::RigidbodyType2D::Kinematic);
                made.push_back(&object.gameObject());
                return &object;
            };
            // The bystander is farther away and can never win; it is there only to change what
            // physics holds before the pair is added.
            if (bystanderFirst) target(6.0f);
            ObjectBase* first = target(2.0f);
            ObjectBase* second = target(2.0f);
            harness.Step(0.2);
            std::array<engine::Ref<engine::Collider2D>, PlayerTarget::LL_MAX_SIZE> buffer;
            const engine::Vector3 at = finder->transform().position();
            // The query is repeated with the finder's own radius, layers and buffer size, so its
            // order should match the one the finder saw. Only the first n entries are filled,
            // which is why the span stops there.
            const int n = engine::Physics2D::OverlapCircleNonAlloc({at.x, at.y}, finder->m_radius, buffer,
                                                                   static_cast<uint32_t>(finder->m_checkLayer));
            const ObjectBase* expected = finder->GetObjectMonsterNear(std::span(buffer.data(), static_cast<size_t>(n)));
            ASSERT_TRUE(expected == first || expected == second);
            EXPECT_EQ(player->aimTargetObject(), expected);
            picked += expected == second;
            for (engine::GameObject* object : made) engine::Destroy(object);
            // The round ends only when the finder has let go of the destroyed targets, so the next
            // one starts without a leftover choice.
            harness.Step(0.1);
            EXPECT_EQ(player->aimTargetObject(), nullptr);
        }
    }
    // The query's order is the broad phase's own: not always the order the targets were made in.
    EXPECT_GT(picked, 0);
}

TEST_F(PlayerCombatTest, TheWinWalkReachesTheDoorAndCompletesTheLevelOnceUnlessItIsAReplay) {
    for (const bool replay : {false, true}) {
        SCOPED_TRACE(replay);
        // A fresh result per round makes sure that isComplete comes from this walk and not from
        // the one before.
        MainModel::levelResult = LevelResult{};
        MainModel::levelResult->isReplay = replay;
        Player& p = SpawnPlayer();
        int finishes = 0;
        GameController::finishEvent.AddCallback(effects, [&](Vector2, Vector2) { ++finishes; });
        p.OnDoorWin({2.0f, STANDING_Y}, {2.5f, STANDING_Y});
        // At 4 units a second the player covers about 1 unit in this time. The full way of 2.5
        // units takes about 0.63 s, so the 5 s below are ample.
        harness.Step(0.25);
        EXPECT_LT(p.transform().position().x, 2.0f) << "walking at 4 units a second";
        harness.Step(5.0);
        EXPECT_NEAR(p.transform().position().x, 2.5f, 0.05f);
        EXPECT_EQ(finishes, replay ? 0 : 1);
        EXPECT_EQ(MainModel::levelResult->isComplete, !replay);
        // The callback refers to finishes, which ends with this round, so it has to be removed
        // before the next one.
        GameController::finishEvent.Clear();
        engine::Destroy(&p.gameObject());
        harness.Frames(1);
    }
}

TEST_F(PlayerCombatTest, WeaponsWithoutRateSpeedOrRangeAreNamedAndGetUsableValues) {
    GameConfigObject games;
    WeaponInfo broken = Weapon();
    broken.name = "Broken";
    broken.fireSpeed = 0.0f;
    broken.range = -1.0f;
    games.weapons = {broken, Weapon()};
    games.CheckWeapons();
    EXPECT_EQ(games.weapons[0].fireSpeed, WeaponInfo::DEFAULT_FIRE_SPEED);
    EXPECT_EQ(games.weapons[0].range, WeaponInfo::DEFAULT_RANGE);
    // A valid field of a broken record is left as it was; only the two unusable ones are replaced.
    EXPECT_EQ(games.weapons[0].moveSpeed, 20.0f);
    EXPECT_EQ(games.weapons[1].fireSpeed, 2.0f);
    int named = 0;
    for (const auto& entry : log.Entries()) named += entry.message.find("Weapon 'Broken'") != std::string::npos;
    // One message is expected for each replaced field, the rate and the range. The sound second
    // record adds none.
    EXPECT_EQ(named, 2);
}

TEST_F(PlayerCombatTest, BossBoostsTakenShowTwoAndAHalfSecondsEachDamageFirstThenTheFightStarts) {
    struct Case {
        bool damage;
        bool health;
        double fightAt;  // seconds after the panel closes
    };
    for (const Case c :
         {Case{false, false, 0.0}, Case{true, false, 2.5}, Case{false, true, 2.5}, Case{true, true, 5.0}}) {
        SCOPED_TRACE(testing::Message() << "damage " << c.damage << ", health " << c.health);
        Player& p = SpawnPlayer();
        engine::GameObject* damageFx = p.m_effectBoostDamage.Get();
        engine::GameObject* healthFx = p.m_effectBoostHealth.Get();
        ASSERT_TRUE(damageFx && healthFx);
        // The effects are destroyed once they have been shown, so the ids are kept for the checks
        // at the end.
        const engine::ObjectId damageId = damageFx->id();
        const engine::ObjectId healthId = healthFx->id();
        int fights = 0;
        GameController::readyPlayEvent.AddCallback(effects, [&] { ++fights; });
        Offer damage(BoostOffer::Kind::Damage);
        Offer health(BoostOffer::Kind::Health);
        engine::Object notAnOffer;
        // An object that is no offer must change nothing. The first case proves it, as the fight
        // still starts at once.
        GameController::UseBoostItem(&notAnOffer);
        // Health is taken before damage on purpose: if the damage effect still shows first, the
        // order is a fixed rule and not the order of taking.
        if (c.health) GameController::UseBoostItem(&health);
        if (c.damage) GameController::UseBoostItem(&damage);
        GameController::BoostItem();
        if (c.fightAt == 0.0) {
            EXPECT_EQ(fights, 1) << "nothing taken: the fight starts at once";
            EXPECT_FALSE(damageFx->activeSelf());
            EXPECT_FALSE(healthFx->activeSelf());
        } else {
            harness.Step(1.0);
            EXPECT_EQ(damageFx->activeSelf(), c.damage) << "the damage boost shows first";
            EXPECT_EQ(healthFx->activeSelf(), !c.damage && c.health);
            // One second has gone by, so this stops 0.1 s before the fight, at 2.4 or 4.9 s. The
            // 0.2 s step below then crosses the moment, which pins the start to within 0.1 s on
            // either side.
            harness.Step(c.fightAt - 1.1);
            EXPECT_EQ(fights, 0);
            if (c.damage && c.health) {
                EXPECT_TRUE(healthFx->activeSelf()) << "then the health boost";
            }
            harness.Step(0.2);
            EXPECT_EQ(fights, 1);
            EXPECT_FALSE(engine::Object::IsAlive(damageId));
            EXPECT_FALSE(engine::Object::IsAlive(healthId));
        }
        // The extra time would reveal a second start, for instance one from each boost.
        harness.Step(3.0);
        EXPECT_EQ(fights, 1);
        GameController::readyPlayEvent.Clear();
        engine::Destroy(&p.gameObject());
        harness.Frames(1);
    }
}

TEST_F(PlayerCombatTest, AutoFireShotsAreAutoFireBulletsWithTheShotsShareAndTheAimTarget) {
    struct Case {
        float doubleShot;
        size_t bullets;
        int damage;  // of weapon 1's 12
    };
    for (const Case c : {Case{0.0f, 1, 12}, Case{1.0f, 2, 9}}) {
        SCOPED_TRACE(c.doubleShot);
        // The booster is stored before the spawn and the shot, so both see the same value.
        AutoFireModel::booster[static_cast<int>(BoosterType::DoubleShot)] = c.doubleShot;
        Player& p = SpawnPlayer();
        p.m_bulletSample = "player-bullet-auto-fire";
        ObjectBase& target = Target(4.0f, -0.8f, 1000);
        harness.Step(0.2);
        ASSERT_EQ(p.aimTargetObject(), &target);
        // The shot is called directly, without fire input, so exactly one volley leaves and the
        // bullets can be counted.
        p.CreateAutoFireBullet(*config->games.GetWeapon(1));
        std::vector<PlayerBulletAutoFire*> shots;
        for (auto* o : engine::GameObject::FindActiveObjects())
            if (auto* shot = o->GetComponent<PlayerBulletAutoFire>()) shots.push_back(shot);
        ASSERT_EQ(shots.size(), c.bullets);
        for (PlayerBulletAutoFire* shot : shots) {
            // A single shot deals the full 12. With one extra shot each of the two deals 75
            // percent, which is 9, so together they deal 18.
            EXPECT_EQ(shot->damage, c.damage);
            EXPECT_EQ(shot->currTarget.Get(), &target.transform());
        }
        harness.Step(1.0);
        EXPECT_EQ(target.currentHp(), 1000 - c.damage * static_cast<int>(c.bullets));
        // Target and player are removed after each round, so the next one finds neither an old
        // target to aim at nor a second player.
        engine::Destroy(&target.gameObject());
        engine::Destroy(&p.gameObject());
        harness.Frames(1);
    }
    // The fixture does not clear this static table itself, so the double shot would otherwise last
    // into later tests.
    AutoFireModel::booster.clear();
}
