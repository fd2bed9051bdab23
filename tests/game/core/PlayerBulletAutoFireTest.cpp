/*
 * Fires auto-fire bullets at monsters and walls and checks damage, passing through, chain hops,
 * headshots, bounces, expiry and area damage, then the laser sight that follows the gun. Boosters
 * live in a static table, so the fixture clears it before and after each test, and a test fills it
 * before it shoots. The test weapon flies at 10 units a second along a shared lane, so positions
 * translate directly into times for the harness steps. Bullets can be destroyed during a step,
 * which is why tests keep an object id when they ask whether one still lives.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/AssetCatalog.h"
#include "engine/audio/AudioClipTable.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/LayerCollisionMatrix.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/Harness.h"
#include "game/core/AimingLine.h"
#include "game/core/ChainShootTarget.h"
#include "game/core/GameController.h"
#include "game/core/ObjectBase.h"
#include "game/core/PlayerBulletAutoFire.h"
#include "game/frame/ConfigLoader.h"
#include "game/frame/GameComponents.h"
#include "game/frame/MainModel.h"
#include "game/modes/autofire/AutoFireController.h"
#include "game/modes/autofire/AutoFireModel.h"

using namespace game;
using engine::Vector2;

namespace {

// Shots, monsters and walls share this height, so a bullet at angle 0 meets them head on.
constexpr float LANE_Y = 3.0f;

// The shipped auto-fire bullet on the shipped layers and weapons, with damageable boxes on the
// monster layer and walls on the ground layer.
class PlayerBulletAutoFireTest : public ::testing::Test {
protected:
    void SetUp() override {
        AutoFireModel::booster.clear();
        // A fatal failure inside a helper returns only from that helper. This wrapper makes SetUp
        // return as well, so gtest skips the test body instead of running it in a half-built
        // world.
        ASSERT_NO_FATAL_FAILURE(game_tests::InstallShippedWorld());
        ConfigLoader* config = nullptr;
        ASSERT_NO_FATAL_FAILURE(game_tests::MakeShippedConfig(config));
        effects = &engine::GameObject::Create("effects");
    }
    // The table is static, so boosts left here would carry over into tests of other fixtures in
    // the same run.
    void TearDown() override { AutoFireModel::booster.clear(); }

    // Stores the total instead of adding to it, so a second call for the same type replaces the
    // first. The damage cases rely on this to go from 0 to 30 percent.
    static void Booster(BoosterType type, float total) { AutoFireModel::booster[static_cast<int>(type)] = total; }

    ObjectBase& Monster(Vector2 at, int health = 1000) {
        auto& object = engine::GameObject::CreateDormant("monster");
        object.tag = "monster";
        object.layer = engine::Layers::NameToLayer("monster");
        object.transform().SetPosition({at.x, at.y, 0});
        auto* box = object.AddComponent<engine::BoxCollider2D>();
        box->SetSize({0.5f, 1.0f});
        // A trigger reports the overlap without blocking, so monsters in a row do not physically
        // stop a bullet; the walls below are left solid.
        box->SetIsTrigger(true);
        auto* target = object.AddComponent<ObjectBase>();
        target->health = health;
        object.WakeDormant();
        // Positions set through the transform have to be passed on to physics before the next
        // step, or the box would be tested at its old place.
        engine::Physics2D::SyncTransforms();
        return *target;
    }

    void Wall(Vector2 at, Vector2 size) {
        auto& wall = engine::GameObject::Create("wall");
        wall.tag = "ground";
        wall.layer = engine::Layers::NameToLayer("ground");
        wall.transform().SetPosition({at.x, at.y, 0});
        wall.AddComponent<engine::BoxCollider2D>()->SetSize(size);
        engine::Physics2D::SyncTransforms();
    }

    // At speed 10 a bullet covers one unit in 0.1 s. Fields not set here keep the defaults of
    // WeaponInfo.
    static WeaponInfo Weapon(int damage = 25) {
        WeaponInfo w;
        w.id = 1;
        w.damage = damage;
        w.moveSpeed = 10.0f;
        w.range = 10.0f;
        w.effectSize = 1.0f;
        w.bulletSize = 1.0f;
        return w;
    }

    /// A bullet placed at `at` and turned to `angle` degrees, as the player's shot does.
    PlayerBulletAutoFire& Shoot(Vector2 at, float angle, const WeaponInfo& weapon, int percent = 100,
                                ObjectBase* target = nullptr) {
        engine::GameObject* made =
            engine::AssetCatalog::Main().Instantiate("player-bullet-auto-fire", &effects->transform());
        EXPECT_NE(made, nullptr);
        made->SetActive(true);
        made->transform().SetPosition({at.x, at.y, 0});
        // Init receives no direction, so this rotation is the only thing that tells the bullet
        // where to fly.
        made->transform().SetRotationZ(angle);
        auto* bullet = made->GetComponent<PlayerBulletAutoFire>();
        bullet->Init(weapon, percent, target);
        engine::Physics2D::SyncTransforms();
        return *bullet;
    }

    engine::Harness harness;
    engine::GameObject* effects = nullptr;
};

}  // namespace

TEST_F(PlayerBulletAutoFireTest, DamageIsTheShotsShareOfTheBoostedWeaponDamageTruncatedAtEachStep) {
    struct Case {
        int weapon;
        float damageUp;
        int percent;
        int damage;
    };
    // 75 percent of 25 is 18.75 and gives 18; 50 percent gives 12 from 12.5. With 30 percent more
    // damage, 25 becomes 32.5 and is cut to 32, of which 75 percent is exactly 24.
    const Case cases[] = {
        {25, 0.0f, 100, 25}, {25, 0.0f, 75, 18}, {25, 0.0f, 50, 12}, {25, 30.0f, 100, 32}, {25, 30.0f, 75, 24},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.weapon << " +" << c.damageUp << "% at " << c.percent << "%");
        // The rule is checked twice: in the static function, which gets the boost as an argument,
        // and in a real bullet, which has to take it from the booster table.
        EXPECT_EQ(PlayerBulletAutoFire::DamageOf(c.weapon, c.damageUp, c.percent), c.damage);
        Booster(BoosterType::DamageUp, c.damageUp);
        PlayerBulletAutoFire& bullet = Shoot({0, 0}, 0.0f, Weapon(c.weapon), c.percent);
        EXPECT_EQ(bullet.damage, c.damage);
        engine::Destroy(&bullet.gameObject());
        harness.Frames(1);
    }
}

TEST_F(PlayerBulletAutoFireTest, ABulletHurtsFiveLivingMonstersInARowAndEndsOnTheSixthPastTheDead) {
    ObjectBase& dead = Monster({0.8f, LANE_Y}, 10);
    dead.Hurt(10);
    ASSERT_TRUE(dead.isDead());
    std::vector<ObjectBase*> row;
    for (int i = 0; i < 7; ++i) row.push_back(&Monster({1.6f + 0.8f * static_cast<float>(i), LANE_Y}));
    PlayerBulletAutoFire& bullet = Shoot({0, LANE_Y}, 0.0f, Weapon());
    // The id is taken now because the bullet is destroyed during the step. Its reference must not
    // be used after that, while the id can still be looked up.
    const engine::ObjectId id = bullet.gameObject().id();
    harness.Step(1.5);
    EXPECT_FALSE(engine::Object::IsAlive(id));
    // The living monsters stand from 1.6 to 6.4, 0.8 apart. Five are passed and the sixth, at 5.6,
    // ends the bullet, so six lose 25 and the seventh keeps 1000. The dead one at 0.8 uses up none
    // of the passes.
    for (int i = 0; i < 7; ++i) EXPECT_EQ(row[i]->currentHp(), i < 6 ? 975 : 1000) << i;
}

TEST_F(PlayerBulletAutoFireTest, ChainHopsGoToTheNextUnhitMonsterAtHalfTheDamageEachTime) {
    Booster(BoosterType::ChainShot, 3);
    // Four units apart in a column: from each monster only the next lies within the 5-unit search.
    ObjectBase& first = Monster({2.0f, LANE_Y});
    ObjectBase& second = Monster({2.0f, LANE_Y + 4.0f});
    ObjectBase& third = Monster({2.0f, LANE_Y + 8.0f});
    ObjectBase& fourth = Monster({2.0f, LANE_Y + 12.0f});
    PlayerBulletAutoFire& bullet = Shoot({0, LANE_Y}, 0.0f, Weapon());
    harness.Step(3.0);
    // The shot deals 25 and the three hops deal integer halves: 12, 6 and 3. The monster just left
    // is also 4 units away, so without skipping those already hit a hop could turn back.
    EXPECT_EQ(first.currentHp(), 1000 - 25);
    EXPECT_EQ(second.currentHp(), 1000 - 12);
    EXPECT_EQ(third.currentHp(), 1000 - 6);
    EXPECT_EQ(fourth.currentHp(), 1000 - 3);
    (void)bullet;
}

TEST_F(PlayerBulletAutoFireTest, AHeadshotTotalOfAHundredAlwaysDealsTheHeadshotDamage) {
    Booster(BoosterType::HeadShot, 100);
    Booster(BoosterType::Critical, 100);
    // The health has to exceed the headshot damage, because health stops at 0 and would then hide
    // the exact amount. With the critical chance also at 100, the check shows that the two do not
    // add up.
    ObjectBase& monster = Monster({2.0f, LANE_Y}, 2000000);
    Shoot({0, LANE_Y}, 0.0f, Weapon());
    harness.Step(0.5);
    EXPECT_EQ(monster.currentHp(), 2000000 - PlayerBulletAutoFire::HEADSHOT_DAMAGE);
}

TEST_F(PlayerBulletAutoFireTest, WithTwoBouncesABulletTurnsOffTwoWallsAndEndsOnTheThird) {
    Booster(BoosterType::BouncyWall, 2);
    // Two walls facing each other across the lane, 4 units apart.
    Wall({4.0f, LANE_Y}, {0.5f, 6.0f});
    Wall({-2.0f, LANE_Y}, {0.5f, 6.0f});
    PlayerBulletAutoFire& bullet = Shoot({0, LANE_Y}, 0.0f, Weapon());
    const engine::ObjectId id = bullet.gameObject().id();
    // The inner faces lie at 3.75 and -1.75. Ignoring the bullet's own size, it meets the first at
    // 0.375 s, the second at 0.925 s and the first again at 1.475 s, so the checks at 0.5, 1.2 and
    // 1.9 s each follow one contact.
    harness.Step(0.5);
    ASSERT_TRUE(engine::Object::IsAlive(id));
    EXPECT_EQ(bullet.bouncyWallTimes, 1);
    EXPECT_LT(bullet.currDirection.x, -0.99f) << "it flies back after the first wall";
    harness.Step(0.7);
    ASSERT_TRUE(engine::Object::IsAlive(id));
    EXPECT_EQ(bullet.bouncyWallTimes, 0);
    EXPECT_GT(bullet.currDirection.x, 0.99f);
    harness.Step(0.7);
    EXPECT_FALSE(engine::Object::IsAlive(id)) << "no bounce left: it ends on the wall";
}

TEST_F(PlayerBulletAutoFireTest, ABulletThatMeetsNothingEndsAfterFiveSecondsWithItsAreaDamage) {
    WeaponInfo weapon = Weapon();
    // Without speed the bullet stays where it was made, so nothing but its lifetime can end it.
    weapon.moveSpeed = 0.0f;
    weapon.explodeAoe = 2.0f;
    ObjectBase& near = Monster({1.0f, LANE_Y + 1.5f});
    near.gameObject().SetActive(false);  // out of the way until the end
    PlayerBulletAutoFire& bullet = Shoot({0, LANE_Y}, 0.0f, weapon);
    const engine::ObjectId id = bullet.gameObject().id();
    harness.Step(4.9);
    ASSERT_TRUE(engine::Object::IsAlive(id));
    // The monster returns 0.1 s before the end. Its centre is about 1.8 units away, inside the
    // area of 2, but its box starts 0.75 to the side and 1 above, so the bullet does not touch it
    // directly.
    near.gameObject().SetActive(true);
    engine::Physics2D::SyncTransforms();
    harness.Step(0.3);
    EXPECT_FALSE(engine::Object::IsAlive(id));
    EXPECT_EQ(near.currentHp(), 1000 - 25) << "the impact effect's area hurts what is near";
}

TEST_F(PlayerBulletAutoFireTest, TheLaserSightFollowsTheGunAndHidesWhileThePlayerIsStopped) {
    auto& sight = engine::GameObject::CreateDormant("sight");
    auto* line = sight.AddComponent<engine::SpriteRenderer>();
    line->SetSize({1.0f, 0.05f});
    auto* aiming = sight.AddComponent<AimingLine>();
    aiming->m_distance = 6.0f;
    aiming->m_direction = AimingLine::Direction::Left;
    aiming->m_line = engine::Ref<engine::SpriteRenderer>(line);
    sight.WakeDormant();
    // Waking stretches the line to m_distance and keeps its thickness. Left is made by mirroring
    // the x scale, not by turning the object.
    EXPECT_EQ(line->size(), Vector2(6.0f, 0.05f));
    EXPECT_EQ(sight.transform().localScale(), engine::Vector3(-1.0f, 1.0f, 1.0f));

    AutoFireController::UpdateLaserGun({2.0f, 3.0f, 5.0f}, 30.0f);
    // The depth of 5 passed in is dropped, so the sight stays at z 0 wherever the gun is.
    EXPECT_EQ(sight.transform().position(), engine::Vector3(2.0f, 3.0f, 0.0f));
    EXPECT_NEAR(sight.transform().rotationZ(), 30.0f, 1e-4f);
    GameController::StopPlayer(true);
    EXPECT_FALSE(line->enabled());
    GameController::ResumePlayer();
    EXPECT_TRUE(line->enabled());
    engine::Destroy(&sight);
    // The frame lets the destruction take effect, so the update below tests that a destroyed sight
    // is no longer called.
    harness.Frames(1);
    AutoFireController::UpdateLaserGun({9.0f, 9.0f, 0.0f}, 0.0f);  // nothing listens any more
}
