/*
 * Builds the shipped prefabs from the content catalog and checks them as a player would meet them:
 * they load without errors, and doors, levers, hazards, lifts, portals, pets and captives act on
 * each other correctly. The fixture registers the component types and loads the layers, sprites
 * and catalog, so a failure can come from the content as well as from the code. Tests instantiate
 * by address, set keys and positions before the first frame, then run frames and read the hub,
 * MainModel or the objects. Objects that must work together find each other through matching key
 * strings.
 */
#include "ObjectTestSupport.h"
#include "engine/anim/AnimationModule.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Layers.h"
#include "engine/core/Mathf.h"
#include "engine/platform/LogCapture.h"
#include "engine/render/RenderModule.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/SpriteTable.h"
#include "game/GameComponents.h"
#include "game/frame/GameFrame.h"
#include "game/objects/LevelObjects.h"
#include "game/objects/ObjectActiveElevatorPath.h"
#include "game/objects/ObjectBall.h"
#include "game/objects/ObjectDoor.h"
#include "game/objects/ObjectPet.h"
#include "game/objects/ObjectSwitch.h"
#include "game/objects/ObjectSwitchPress.h"
#include "game/objects/ObjectTeleport.h"
#include "game/objects/ObjectTrigger.h"

using namespace game;
using namespace objects_test;

namespace {

class PrefabsTest : public ObjectTest {
public:
    // Registration comes before the catalog is loaded and used, because a prefab is data that
    // names its components and can only be built from types already known.
    PrefabsTest() {
        engine::RenderModule::RegisterComponents();
        engine::AnimationModule::RegisterComponents();
        engine::Physics2D::RegisterComponents();
        GameFrame::RegisterComponents();
        LevelObjects::RegisterComponents();
        // Shipped prefabs may hold parts of other layers: the chest's shard and its coin fountain
        // come from the monsters' drops, a spike's shatter is the core's death burst.
        GameComponents::RegisterAll();
        engine::Physics2D::LoadLayerConfig(SourceDir() + "/content/config/layers.json");
        engine::SpriteTable::LoadFile(SourceDir() + "/content/sprites.json");
        EXPECT_TRUE(engine::AssetCatalog::Main().Load(SourceDir() + "/content/catalog.json"));
    }
};

TEST_F(PrefabsTest, EveryObjectPrefabBuildsWithItsComponentAndKnownLooks) {
    // Each row pairs a catalog address with the type name expected on the built object. The name
    // is compared letter for letter with TypeName(), so renaming a component means changing its
    // row.
    const std::vector<std::pair<std::string, std::string>> prefabs = {
        {"object-trigger", "ObjectTrigger"},
        {"object-switch", "ObjectSwitch"},
        {"object-switch-press", "ObjectSwitchPress"},
        {"object-activation", "ObjectActivation"},
        {"object-deactivation", "ObjectDeactivation"},
        {"object-door", "ObjectDoor"},
        {"object-door-laser", "ObjectDoorLaser"},
        {"object-door-key", "ObjectDoorKey"},
        {"key", "ObjectKey"},
        {"key-special", "ObjectKeySpecial"},
        {"object-door-health", "ObjectDoorHealth"},
        {"home", "ObjectHome"},
        {"home-keyed", "ObjectHome2"},
        {"home-light", "ObjectHomeLight"},
        {"chest", "ObjectChest"},
        {"helicopter-exit", "ObjectHelicopter"},
        {"object-coin", "ObjectCoin"},
        {"star", "ObjectStar"},
        {"ball", "ObjectBall"},
        {"recover-hp", "ObjectRecoverHp"},
        {"spin", "ObjectSpin"},
        {"supply-station", "ObjectSupplyStation"},
        {"pet", "ObjectPet"},
        {"save-point", "ObjectSavePoint"},
        {"on-off", "ObjectOnOff"},
        {"tutorial", "ObjectTutorial"},
        {"tutorial-input", "ObjectTutorialInput"},
        {"tracking-ingame", "ObjectTrackingIngame"},
        {"trigger-hand-tutorial", "ObjectTriggerHandTutorial"},
        {"warning-time", "ObjectWarningTime"},
        {"hint", "ObjectHint"},
        {"level-label", "ObjectLevel"},
        {"dummy", "ObjectDummy"},
        {"tile-ground", "ObjectTileGround"},
        {"tile-hidden", "ObjectTileHidden"},
        {"wood", "ObjectWood"},
        {"moving-platform", "MovingPlatform"},
        {"moving-platform-keyed", "ObjectActiveElevatorPath"},
        {"elevator-path", "ObjectElevatorPath"},
        {"saw", "ObjectSaw"},
        {"pillar", "ObjecPillar"},
        {"flax", "ObjectFlax"},
        {"teleport", "ObjectTeleport"},
        {"teleport-mask", "ObjectTeleportMask"},
        {"moving-platform-by-key", "MovingPlatformByKey"},
        {"elevator", "ObjectElevator"},
        {"cloud", "ObjectCloud"},
        {"box", "ObjectBox"},
        {"box-push", "ObjectBox"},
        {"island", "ObjectIsland"},
        {"rotate", "ObjectRotate"},
        {"mace", "ObjectMace"},
        {"laser", "ObjectLaser"},
        {"flax-fall", "ObjectFlaxFall"},
        {"fan", "ObjectFan"},
        {"springs", "ObjectSprings"},
        {"transfer-port", "ObjectTransferPort"},
        {"teleport-gate-key", "ObjectTeleportGateWithKey"},
        {"platform-catcher", "PlatformCatcher"},
    };
    for (const auto& [address, type] : prefabs) {
        SCOPED_TRACE(address);
        // The capture opens before the prefab is built and lives for one row, so errors from
        // building and from the first two frames are counted against that address alone.
        engine::LogCapture log;
        std::string error;
        engine::GameObject* object = engine::AssetCatalog::Main().Instantiate(address, nullptr, &error);
        ASSERT_NE(object, nullptr) << error;
        bool found = false;
        for (engine::Component* c : object->GetAllComponents()) found = found || c->TypeName() == type;
        EXPECT_TRUE(found);
        // The true argument takes in inactive children as well, so a sprite that is hidden at the
        // start must also be in the table.
        for (auto* sprite : object->GetComponentsInChildren<engine::SpriteRenderer>(true)) {
            EXPECT_TRUE(engine::SpriteTable::Find(sprite->sprite()) != nullptr) << sprite->sprite();
        }
        Frames(2);
        EXPECT_EQ(log.Count(engine::LogType::Error), 0);
        // The frame after Destroy lets the object go, so the next prefab does not meet it at the
        // origin.
        engine::Destroy(object);
        Frames(1);
    }
}

TEST_F(PrefabsTest, PlateAndDoorPrefabsWorkTogetherOnThePlayersWeight) {
    engine::GameObject* plate = engine::AssetCatalog::Main().Instantiate("object-switch-press");
    engine::GameObject* door = engine::AssetCatalog::Main().Instantiate("object-door");
    ASSERT_TRUE(plate && door);
    // The shared key is the only link between plate and door, and it is set on both before the
    // first frame runs. The door is then moved to x = 6, clear of the player on the plate.
    plate->GetComponent<ObjectSwitchPress>()->m_key = "door-1";
    door->GetComponent<ObjectDoor>()->m_key = "door-1";
    door->transform().SetPosition({6, 0});
    Frames(1);
    PlacePlayer({0, 0.5f});
    Frames(2);
    Step(1.1);
    EXPECT_FALSE(door->GetComponent<engine::BoxCollider2D>()->enabled()) << "the door is open and lets him pass";
}

TEST_F(PrefabsTest, LeverArmSwingsOnItsHingeBetweenItsEndZones) {
    engine::GameObject* lever = engine::AssetCatalog::Main().Instantiate("object-switch");
    ASSERT_TRUE(lever);
    auto* device = lever->GetComponent<ObjectSwitch>();
    device->m_keys = {"gate"};
    PlacePlayer({0, 0.5f});
    Frames(2);
    ASSERT_TRUE(device->m_master);
    auto* arm = device->m_switchJoin->GetComponent<engine::Rigidbody2D>();
    for (int i = 0; i < 50; ++i) {
        // The speed is set again on every frame, so the arm keeps pressing against its stop and
        // the angle read afterwards is the hinge's limit.
        arm->SetAngularVelocity(300);  // the player pushes it over
        Frames(1);
    }
    // Repeat brings the angle into 0 to 360, so that -320 would also read as 40. An end at 40
    // after a swing of 80 degrees means the arm started at -40, which reads as 320.
    const float pushed = engine::Mathf::Repeat(device->m_switchJoin->transform().localRotationZ(), 360.0f);
    EXPECT_NEAR(pushed, 40.0f, 2.0f) << "80 degrees from its start, held by the hinge";
    // The whole list is compared: 50 frames of pushing must send one trigger, not one per frame.
    EXPECT_EQ(hub.triggers, (std::vector<std::pair<std::string, bool>>{{"gate", true}}));
    for (int i = 0; i < 50; ++i) {
        arm->SetAngularVelocity(-300);
        Frames(1);
    }
    EXPECT_EQ(hub.triggers.back(), (std::pair<std::string, bool>{"gate", false}));
}

}  // namespace

namespace {

TEST_F(PrefabsTest, SawAndSpikeBedPrefabsHurtThePlayerThroughTheirChildren) {
    MainModel::health = 100;
    // He starts far from both hazards, so no harm is done before they are in place.
    Player& player = PlacePlayer({30, 0});
    auto& catalog = engine::AssetCatalog::Main();
    engine::GameObject* saw = catalog.Instantiate("saw", nullptr);
    engine::GameObject* flax = catalog.Instantiate("flax", nullptr);
    ASSERT_TRUE(saw && flax);
    saw->transform().SetPosition({0, 0});
    flax->transform().SetPosition({10, 0});
    Frames(2);
    MoveTo(player.gameObject(), {0, 0});
    Step(1.0);
    // One second on the blade costs 20 health in all, so repeated hits within that time would fail
    // here. The bed below takes the same amount, from 80 to 60.
    EXPECT_EQ(MainModel::health, 80) << "the blade sits at the saw's origin without a path";
    MoveTo(player.gameObject(), {11.25f, 0});
    Step(1.0);
    EXPECT_EQ(MainModel::health, 60) << "the right half of the bed";
}

TEST_F(PrefabsTest, KeyedPlatformPrefabRisesOnItsKeyAndSinksBack) {
    engine::GameObject* lift = engine::AssetCatalog::Main().Instantiate("moving-platform-keyed", nullptr);
    ASSERT_NE(lift, nullptr);
    lift->GetComponent<ObjectActiveElevatorPath>()->m_key = "lift-1";
    Frames(2);
    // The trigger is sent straight through GameController, so no switch is needed. True raises the
    // lift from 0 to 4 within the 2.5 s, and false brings it back.
    GameController::DoTrigger("lift-1", true);
    Step(2.5);
    EXPECT_NEAR(lift->transform().position().y, 4.0f, 0.1f);
    GameController::DoTrigger("lift-1", false);
    Step(2.5);
    EXPECT_NEAR(lift->transform().position().y, 0.0f, 0.1f);
}

}  // namespace

namespace {

TEST_F(PrefabsTest, TwoPortalPrefabsPairedByTheirKeysSendThePlayerAcross) {
    auto& catalog = engine::AssetCatalog::Main();
    engine::GameObject* a = catalog.Instantiate("teleport", nullptr);
    engine::GameObject* b = catalog.Instantiate("teleport", nullptr);
    ASSERT_TRUE(a && b);
    // The keys cross over: the public key of each portal is the private key of the other, so the
    // pair works in both directions.
    a->GetComponent<ObjectTeleport>()->m_privateKey = "tp-a";
    a->GetComponent<ObjectTeleport>()->m_publicKey = "tp-b";
    b->GetComponent<ObjectTeleport>()->m_privateKey = "tp-b";
    b->GetComponent<ObjectTeleport>()->m_publicKey = "tp-a";
    b->transform().SetPosition({15, 3});
    Player& player = PlacePlayer({-5, 0});
    Frames(2);
    MoveTo(player.gameObject(), {0, 0});
    Step(0.3);
    // He comes out 1.6 to the right of the second portal, at x = 16.6 and at its height of 3.
    // Ending there also shows that the arrival did not send him straight back to the first one.
    EXPECT_NEAR(player.transform().position().x, 15 + 1.2f + 0.4f, 0.2f);
    EXPECT_NEAR(player.transform().position().y, 3.0f, 0.2f);
    EXPECT_FLOAT_EQ(player.transform().localScale().y, 1.0f);
}

// The shipped pet with the Magnet skill, on the shipped layers: its zone pulls a coin in to the
// pet's own body, which collects it by touch; the pet sets off no trigger zone or save point it
// flies through (those react to the player).
TEST_F(PrefabsTest, AMagnetPetCollectsTheCoinsItPullsAndSetsOffNoZone) {
    auto& catalog = engine::AssetCatalog::Main();
    MainModel::currentPetSkill = PetSkill::Magnet;
    PlacePlayer({-40, 20});  // far off: only the pet can take the coin
    engine::GameObject* pet = catalog.Instantiate("pet", nullptr);
    engine::GameObject* zone = catalog.Instantiate("object-trigger", nullptr);
    engine::GameObject* save = catalog.Instantiate("save-point", nullptr);
    ASSERT_TRUE(pet && zone && save);
    zone->GetComponent<ObjectTrigger>()->m_key = "pet-zone";
    Frames(1);
    auto* component = pet->GetComponent<ObjectPet>();
    ASSERT_TRUE(component && component->isMagnet());
    component->m_target.Reset();  // it holds still instead of flying off to the player
    engine::Collider2D* body = pet->GetComponent<engine::Collider2D>();
    ASSERT_NE(body, nullptr);
    // The collider may sit off the pet's origin, so the zones are laid over the centre of its
    // body.
    const engine::Vector2 at = body->bounds().center;
    zone->transform().SetPosition({at.x, at.y});
    save->transform().SetPosition({at.x, at.y});

    engine::GameObject* coin = catalog.Instantiate("object-coin", nullptr);
    ASSERT_NE(coin, nullptr);
    // The coin lies about 2.16 units from the body's centre (1.8 across, 1.2 down), so it has to
    // be pulled in before the body can touch it.
    coin->transform().SetPosition({at.x + 1.8f, at.y - 1.2f});
    engine::Ref<engine::GameObject> alive(*coin);
    GameController::ReadyPlay();
    Step(1.0);
    EXPECT_FALSE(alive) << "the pulled coin reached the pet and was collected";
    EXPECT_EQ(hub.coins.size(), 1u);
    // The streamed message is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(hub.triggers.empty()) << hub.triggers.front().first;
}

// The shipped captive on the shipped layers is freed by whatever reaches it, the player, his
// bullets, a monster or its shots, but not by the pet that follows the player, whether its body
// or its magnet zone flies through.
TEST_F(PrefabsTest, ACaptiveIsFreedByAnythingThatReachesItButThePet) {
    auto& catalog = engine::AssetCatalog::Main();
    // Makes a placing function for one layer. These bodies differ in their layer, which is what
    // decides whether they free the captive.
    auto body = [](const char* layer) {
        return [layer](Vector2 at) {
            PlaceBody(layer, "", at, {0.3f, 0.3f}).layer = engine::Layers::NameToLayer(layer);
        };
    };
    auto pet = [this, &catalog](PetSkill skill) {
        return [this, &catalog, skill](Vector2 at) {
            // The skill is set when the case runs, not when the table is built. Otherwise the last
            // pet in the table would set the skill for both.
            MainModel::currentPetSkill = skill;
            engine::GameObject* pet = catalog.Instantiate("pet", nullptr);
            // A failed ASSERT in here leaves only this lambda; the test itself goes on.
            ASSERT_NE(pet, nullptr);
            Frames(1);
            auto* component = pet->GetComponent<ObjectPet>();
            component->m_target.Reset();  // it holds still instead of flying off to the player
            // Its body (and the magnet zone on it) over the captive.
            const engine::Vector2 offset =
                pet->GetComponent<engine::Collider2D>()->bounds().center - engine::Vector2(pet->transform().position());
            // Subtracting the offset puts the body's centre on the captive: with an offset of {0,
            // 0.5} and a target of {100, 0}, the pet goes to {100, -0.5}.
            MoveTo(*pet, at - offset);
            EXPECT_EQ(component->isMagnet(), skill == PetSkill::Magnet);
        };
    };
    struct Case {
        const char* what;
        std::function<void(Vector2)> place;
        bool frees;
    };
    const Case cases[] = {
        {"the player", [](Vector2 at) { PlacePlayer(at); }, true},
        {"a player's bullet", body("player-bullet"), true},
        {"a monster", body("monster"), true},
        {"a monster's shot", body("monster-bullet"), true},
        {"the pet", pet(PetSkill::Default), false},
        {"the pet with its magnet zone", pet(PetSkill::Magnet), false},
    };
    float x = 0.0f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Nothing is destroyed between cases, so the distance keeps an earlier player, bullet or
        // pet from reaching the next captive.
        x += 20.0f;  // each case far from the others
        engine::GameObject* ball = catalog.Instantiate("ball", nullptr);
        ASSERT_NE(ball, nullptr);
        ball->transform().SetPosition({x, 0});
        engine::Ref<engine::GameObject> alive(*ball);
        Frames(1);
        c.place({x, 0});
        Frames(5);
        // A freed captive may already be gone or still be playing its hit, and both count. The
        // test for a live reference comes first, so a destroyed ball is not looked into.
        const bool freed = !alive || alive->GetComponent<ObjectBall>()->m_dead;
        EXPECT_EQ(freed, c.frees);
    }
}

}  // namespace
