// The showcase soldier's fan of bullets and its harmless bullets.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/assets/AssetCatalog.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/platform/LogCapture.h"
#include "engine/render/RenderModule.h"
#include "engine/testing/Harness.h"
#include "game/GameComponents.h"
#include "game/core/BulletDummy.h"
#include "game/core/BulletObstacles.h"
#include "game/core/PlayerDummy.h"
#include "game/frame/ConfigLoader.h"
#include "game/frame/MainModel.h"

namespace {

using game::BulletDummy;
using game::PlayerDummy;

// Id 7 is the number the volley test puts in m_weapon, so both have to change together. The move
// speed of 10 sets the timing of the tests below: a range of 5 units is used up after half a
// second.
game::WeaponInfo Weapon(int rays, float angle, float explodeAoe) {
    game::WeaponInfo weapon;
    weapon.id = 7;
    weapon.fireSpeed = 2.0f;
    weapon.moveSpeed = 10.0f;
    weapon.rays = rays;
    weapon.angle = angle;
    weapon.explodeAoe = explodeAoe;
    weapon.bulletSize = 1.0f;
    weapon.effectSize = 1.0f;
    return weapon;
}

// Offsets are degrees from the aim line, largest first. The spread is shared out between the outer
// rays: 30 degrees over 3 rays starts at 15 and goes down in steps of 15, while 10 degrees over 2
// rays leaves only the ends, 5 and -5. A single ray ignores the spread, and zero rays give an
// empty list.
TEST(PlayerDummyFanTest, TheFanRunsFromHalfTheSpreadAboveTheAimLineToHalfBelow) {
    EXPECT_EQ(PlayerDummy::FanOffsets(1, 30.0f), (std::vector<float>{0.0f})) << "one ray: straight at the target";
    EXPECT_EQ(PlayerDummy::FanOffsets(3, 30.0f), (std::vector<float>{15.0f, 0.0f, -15.0f}));
    EXPECT_EQ(PlayerDummy::FanOffsets(2, 10.0f), (std::vector<float>{5.0f, -5.0f}));
    EXPECT_TRUE(PlayerDummy::FanOffsets(0, 30.0f).empty());
}

class ShowcaseDummiesTest : public ::testing::Test {
protected:
    void SetUp() override {
        const char* root = std::getenv("GAME_SOURCE_DIR");
        // Has to stay ahead of the catalog load, since building a std::string from a null pointer
        // is undefined.
        ASSERT_NE(root, nullptr);
        game::MainModel::ResetState();
        engine::RenderModule::RegisterComponents();
        engine::Physics2D::RegisterComponents();
        game::GameComponents::RegisterAll();
        ASSERT_TRUE(engine::AssetCatalog::Main().Load(std::string(root) + "/content/catalog.json"));
        // Bullets end up as children of this object, whether made by the helper below or fired by
        // the dummy, so its child count tells how many are still flying.
        effects = &engine::GameObject::Create("effects");
        effects->tag = "effect";
    }

    BulletDummy* Bullet(const game::WeaponInfo& weapon, float range) {
        engine::GameObject* made = engine::AssetCatalog::Main().Instantiate("bullet-dummy", &effects->transform());
        EXPECT_NE(made, nullptr);
        auto* bullet = made->GetComponent<BulletDummy>();
        bullet->Init({1.0f, 0.0f}, range, weapon);
        return bullet;
    }

    engine::Harness harness;
    engine::LogCapture log;
    engine::GameObject* effects = nullptr;
};

TEST_F(ShowcaseDummiesTest, ABulletFliesItsRangeAndVanishesOrBurstsOnAnythingButOpenHiddenTiles) {
    BulletDummy* silent = Bullet(Weapon(1, 0, 0.0f), 5.0f);
    // A Ref can still be asked after its object is destroyed, which the raw pointer cannot; the
    // checks below rely on that.
    engine::Ref<engine::GameObject> silentRef(silent->gameObject());
    harness.Step(0.25);
    EXPECT_NEAR(silent->transform().position().x, 2.5f, 0.2f) << "10 units a second, in a straight line";
    // Together with the first step this makes 0.55 s, or 5.5 units at full speed, just past the
    // range of 5.
    harness.Step(0.3);
    EXPECT_FALSE(silentRef.Get()) << "the end of its range";

    // The secret area's overlay answers whether its tiles are open; here a flag stands in for it.
    static bool areaOpen;
    areaOpen = false;  // set here, not once: a repeated run starts closed again
    game::BulletObstacles::SetHiddenOpen([](const engine::Collider2D&) { return areaOpen; });
    engine::GameObject& hidden = engine::GameObject::Create("hidden-tiles");
    hidden.tag = "ground-hidden";
    auto* hiddenCollider = hidden.AddComponent<engine::BoxCollider2D>();
    BulletDummy* closed = Bullet(Weapon(1, 0, 1.0f), 5.0f);
    engine::Ref<engine::GameObject> closedRef(closed->gameObject());
    // The trigger is called by hand, so no overlap has to be arranged. Only one frame follows, far
    // too short for a range of 5 units, so the bullet can vanish only because of the tiles.
    closed->OnTriggerEnter2D(*hiddenCollider);
    harness.Frames(1);
    EXPECT_FALSE(closedRef.Get()) << "the tiles of a closed secret area burst it";

    areaOpen = true;
    BulletDummy* stopped = Bullet(Weapon(1, 0, 1.0f), 5.0f);
    engine::Ref<engine::GameObject> stoppedRef(stopped->gameObject());
    stopped->OnTriggerEnter2D(*hiddenCollider);
    harness.Frames(1);
    // The hook outlives the test, so it is cleared before the ASSERT below, which would leave the
    // function early on failure and keep the lambda installed for later tests.
    game::BulletObstacles::SetHiddenOpen(nullptr);
    ASSERT_TRUE(stoppedRef.Get()) << "open hidden tiles let it through";
    engine::GameObject& wall = engine::GameObject::Create("wall");
    wall.tag = "ground";
    stopped->OnTriggerEnter2D(*wall.AddComponent<engine::BoxCollider2D>());
    harness.Frames(1);
    EXPECT_FALSE(stoppedRef.Get()) << "a wall bursts it";
}

TEST_F(ShowcaseDummiesTest, AVolleyLeavesOneUnitAheadOfTheGunInAFanTowardsTheTarget) {
    auto* config = engine::GameObject::Create("config").AddComponent<game::ConfigLoader>();
    config->games.weapons = {Weapon(3, 30.0f, 0.0f)};
    game::ConfigLoader::instance = engine::Ref<game::ConfigLoader>(config);

    engine::GameObject& target = engine::GameObject::Create("aim-target");
    // Straight above the dummy at the origin, so the aim line is 90 degrees and the distance of 8
    // units becomes the range.
    target.transform().SetPosition({0.0f, 8.0f, 0.0f});
    target.SetActive(false);
    auto* dummy = engine::GameObject::Create("dummy").AddComponent<PlayerDummy>();
    dummy->m_weapon = 7;
    dummy->m_aimTarget = target.transform();
    dummy->m_bulletSample = "bullet-dummy";
    harness.Frames(5);
    EXPECT_FALSE(target.activeSelf()) << "without aiming the target stays hidden";
    EXPECT_EQ(effects->transform().childCount(), 0) << "and nothing is fired";

    dummy->Shoot();
    ASSERT_EQ(effects->transform().childCount(), 3);
    // The aim angle of 90 degrees plus the fan offsets 15, 0 and -15, in the order the bullets
    // were created.
    const float expected[] = {105.0f, 90.0f, 75.0f};
    for (int i = 0; i < 3; ++i) {
        engine::Transform* bullet = effects->transform().GetChild(i);
        SCOPED_TRACE(i);
        EXPECT_NEAR(bullet->localRotationZ(), expected[i], 0.01f);
        // The cosine and sine of the angle give a point one unit from the gun: the first bullet,
        // at 105 degrees, starts near (-0.26, 0.97).
        const float radians = expected[i] * 3.14159265f / 180.0f;
        EXPECT_NEAR(bullet->position().x, std::cos(radians), 0.01f);
        EXPECT_NEAR(bullet->position().y, std::sin(radians), 0.01f);
    }
    harness.Step(0.85);  // a range of 8 units at 10 a second
    EXPECT_EQ(effects->transform().childCount(), 0) << "without an area the bullets vanish at their range";

    // The flag is only read when a frame runs, hence one frame after each change before the target
    // is checked.
    dummy->m_aim = true;
    harness.Frames(1);
    EXPECT_TRUE(target.activeSelf());
    dummy->m_aim = false;
    harness.Frames(1);
    EXPECT_FALSE(target.activeSelf());
}

}  // namespace
