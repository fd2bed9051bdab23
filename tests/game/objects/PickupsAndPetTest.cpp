/*
 * Drives the coin, pet, star, ball, health pick-up, spin token and supply station through
 * simulated frames and checks what each one does on contact. The objects are put together by hand
 * from colliders and components, not from prefabs. A test moves the player or another body, lets
 * frames run so that the contact is noticed, then reads the shared hub lists, the static MainModel
 * state and references that turn false once an object is destroyed. Coins ignore touches until
 * GameController::ReadyPlay, so that call has to come before the contact under test.
 */
#include "ObjectTestSupport.h"
#include "engine/physics/Collider2D.h"
#include "engine/platform/LogCapture.h"
#include "engine/render/TextMesh.h"
#include "game/frame/LevelResult.h"
#include "game/objects/ObjectBall.h"
#include "game/objects/ObjectCoin.h"
#include "game/objects/ObjectPet.h"
#include "game/objects/ObjectRecoverHp.h"
#include "game/objects/ObjectSpin.h"
#include "game/objects/ObjectStar.h"
#include "game/objects/ObjectSupplyStation.h"

using namespace game;
using namespace objects_test;

namespace {

class PickupsAndPetTest : public ObjectTest {
public:
    // The coin is inactive while its component and label are attached, so m_quantity and m_text
    // are already filled when SetActive(true) brings it to life. The label itself starts hidden.
    ObjectCoin& Coin(Vector2 at, int quantity = 1) {
        auto& coin = Zone("coin", at, {0.5f, 0.5f});
        coin.tag = "coin";
        coin.SetActive(false);
        auto& label = engine::GameObject::Create("label", &coin.transform());
        label.AddComponent<engine::TextMesh>();
        label.SetActive(false);
        auto* component = coin.AddComponent<ObjectCoin>();
        component->m_quantity = quantity;
        component->m_text = label;
        coin.SetActive(true);
        return *component;
    }
    /// A zone that moves on a kinematic body (a magnet zone, the pet).
    static engine::GameObject& MovingZone(const std::string& name, const std::string& tag, Vector2 at, float size) {
        auto& go = Zone(name, at, {size, size});
        go.tag = tag;
        go.AddComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Kinematic);
        return go;
    }
    // The skill is written to MainModel first and the pet is wired while inactive, so it wakes
    // with its skill, magnet zone and spine in place. The parented magnet then travels with it.
    ObjectPet& Pet(Vector2 at, PetSkill skill) {
        MainModel::currentPetSkill = skill;
        auto& pet = MovingZone("pet", "pet", at, 0.6f);
        pet.SetActive(false);
        auto& magnet = MovingZone("pet-magnet", "magnet", at, 4.0f);
        magnet.transform().SetParent(&pet.transform(), true);
        auto* component = pet.AddComponent<ObjectPet>();
        component->m_magnet = magnet;
        component->m_spine = Spine(pet, "pet");
        pet.SetActive(true);
        return *component;
    }
};

TEST_F(PickupsAndPetTest, CoinIsLiveOnlyOncePlayStartsAndCreditsItsQuantity) {
    ObjectCoin& coin = Coin({0, 0}, 3);
    engine::Ref<engine::GameObject> alive(coin.gameObject());
    engine::Ref<engine::GameObject> label(coin.m_text);
    auto& player = PlacePlayer({0, 0});
    Frames(2);
    EXPECT_TRUE(alive) << "a coin touched before play starts stays";
    // The player steps off and comes back after ReadyPlay, so that the second touch is a fresh
    // contact in play.
    MoveTo(player.gameObject(), {5, 0});
    Frames(2);
    GameController::ReadyPlay();
    MoveTo(player.gameObject(), {0, 0});
    Frames(2);
    EXPECT_FALSE(alive);
    // A quantity of 3 reaches levelCoin unchanged, while the hub and the label both carry 15, five
    // for each.
    EXPECT_EQ(hub.coins, std::vector<int>{15});
    EXPECT_EQ(MainModel::levelCoin, 3);
    ASSERT_TRUE(label);
    EXPECT_EQ(label->GetComponent<engine::TextMesh>()->text(), "+15");
    Step(1.1);
    EXPECT_FALSE(label) << "the label rises, fades and goes";
}

TEST_F(PickupsAndPetTest, MagnetPullsACoinAFifthOfTheWayEachFrameUntilItIsGone) {
    ObjectCoin& coin = Coin({0, 0});
    GameController::ReadyPlay();
    auto& magnet = MovingZone("magnet", "magnet", {1.5f, 0}, 3.0f);
    Frames(2);
    ASSERT_EQ(coin.m_target.Get(), &magnet.transform());
    const float before = coin.transform().position().x;
    Frames(1);
    const float after = coin.transform().position().x;
    // The step is a fifth of the gap still left, so it shrinks: with the magnet at 1.5, a coin at
    // 0 moves 0.3, and the next step is (1.5 - 0.3) * 0.2 = 0.24.
    EXPECT_NEAR(after - before, (1.5f - before) * 0.2f, 1e-3f);
    engine::Destroy(&magnet);
    Frames(1);
    const float stopped = coin.transform().position().x;
    Frames(3);
    EXPECT_FLOAT_EQ(coin.transform().position().x, stopped) << "with the zone gone the coin stays where it is";
}

TEST_F(PickupsAndPetTest, OnlyAMagnetPetCollectsCoins) {
    for (PetSkill skill : {PetSkill::Default, PetSkill::Heart, PetSkill::Magnet}) {
        SCOPED_TRACE(static_cast<int>(skill));
        hub.coins.clear();
        Player& player = PlacePlayer({-20, 0});
        ObjectPet& pet = Pet({30, 0}, skill);
        Frames(1);
        EXPECT_EQ(pet.isMagnet(), skill == PetSkill::Magnet);
        ObjectCoin& coin = Coin({30, 0});
        engine::Ref<engine::GameObject> alive(coin.gameObject());
        GameController::ReadyPlay();
        // The pet flies off towards the player; put it back on the coin, its magnet zone far away.
        pet.m_magnet->transform().SetParent(nullptr, true);
        MoveTo(*pet.m_magnet, {100, 100});
        pet.m_target.Reset();
        // One unit off, the 0.6 pet and the 0.5 coin do not meet, since their halves add up to
        // 0.55. The move to 30 then begins a new contact.
        MoveTo(pet.gameObject(), {29, 0});
        Frames(1);
        MoveTo(pet.gameObject(), {30, 0});
        Frames(2);
        EXPECT_EQ(!alive, skill == PetSkill::Magnet);
        // The magnet was unparented above, so it no longer goes with the pet and needs its own
        // call. The last frame clears the scene for the next skill.
        engine::Destroy(&pet.gameObject());
        engine::Destroy(pet.m_magnet.Get());
        engine::Destroy(&player.gameObject());
        if (alive) engine::Destroy(alive.Get());
        Frames(1);
    }
}

TEST_F(PickupsAndPetTest, PetTrailsThePlayerAndHoldsItsXWhileTheyFaceEachOther) {
    MainModel::health = 100;
    Player& player = PlacePlayer({5, 0});
    ObjectPet& pet = Pet({0, 3}, PetSkill::Default);
    Frames(1);
    EXPECT_FLOAT_EQ(pet.m_targetY, 0.0f);
    Step(0.1);
    const float trailing = pet.transform().position().x;
    EXPECT_GT(trailing, 0.1f);
    EXPECT_LT(trailing, 4.0f) << "smoothed over 0.3 s";
    Step(1.5);
    EXPECT_NEAR(pet.transform().position().x, 5.0f, 0.05f);

    // The player is now about 3 units ahead, which would draw the pet on if he were not facing it.
    // Only x is held: the height still follows the camera target, here 2.
    MoveTo(player.gameObject(), {8, 0});
    player.transform().SetLocalScale({-1, 1, 1});  // turns to face the pet, which faces him
    GameController::UpdateTargetYCamera(2.0f);
    const float held = pet.transform().position().x;
    Step(1.0);
    EXPECT_NEAR(pet.transform().position().x, held, 0.01f) << "only its carried velocity settles";
    EXPECT_NEAR(pet.transform().position().y, 2.0f, 0.05f);
    EXPECT_GT(pet.transform().localScale().x, 0.0f) << "it faces the player on its right";

    // The result has to exist before the flight starts, because the pet writes its position into
    // it on the way to the revival point.
    MainModel::levelResult = LevelResult{};
    GameController::updateRevivalCameraEvent.Invoke({-4, 6, 0});
    Frames(5);
    EXPECT_NE(MainModel::levelResult->petPosition, Vector2(0, 0)) << "written on every step of the flight";
    Step(0.5);
    EXPECT_EQ(MainModel::levelResult->petPosition, Vector2(-4, 6));
    EXPECT_FLOAT_EQ(pet.m_targetY, 6.0f);
}

TEST_F(PickupsAndPetTest, StarAnnouncesItsGoalAndOnlyThePlayerTakesIt) {
    auto& star = Zone("star", {0, 0}, {1, 1});
    star.tag = "star";
    star.AddComponent<ObjectStar>();
    engine::Ref<engine::GameObject> alive(star);
    Frames(1);
    EXPECT_EQ(hub.targets, std::vector<TargetType>{TargetType::Star});
    PlaceBody("box", "object-box", {0, 0});
    Frames(2);
    EXPECT_TRUE(alive);
    PlacePlayer({0, 0});
    Frames(2);
    EXPECT_FALSE(alive);
}

TEST_F(PickupsAndPetTest, BallIsFreedByAnyColliderAndGoesWhenHitEnds) {
    auto& ball = Zone("ball", {0, 0}, {1, 1});
    auto& body = engine::GameObject::Create("ball-body", &ball.transform());
    auto* component = ball.AddComponent<ObjectBall>();
    component->m_body = body.AddComponent<engine::BoxCollider2D>();
    component->m_spine = Spine(ball, "object-ball");
    engine::Ref<engine::GameObject> alive(ball);
    Frames(1);
    EXPECT_EQ(hub.targets, std::vector<TargetType>{TargetType::Ball});
    PlaceBody("bullet", "player-bullet", {0, 0}, {0.2f, 0.2f});
    Frames(2);
    // The ball is marked dead and loses its body at once, but the object itself stays until the
    // hit animation is over, which the 0.55 s below covers.
    EXPECT_TRUE(component->m_dead);
    EXPECT_FALSE(body.activeSelf());
    Step(0.55);
    EXPECT_FALSE(alive);
}

TEST_F(PickupsAndPetTest, HealthPickUpHealsOnceOnSolidContactAndSpinTokenCounts) {
    MainModel::health = 40;
    auto& heal = engine::GameObject::Create("heal");
    // This collider is solid, unlike the zones used elsewhere, so the player is sent down onto it
    // at 5 units a second to make a real collision.
    heal.AddComponent<engine::BoxCollider2D>();
    heal.AddComponent<ObjectRecoverHp>()->m_health = 25;
    auto& spin = Zone("spin", {10, 0}, {1, 1});
    spin.AddComponent<ObjectSpin>();
    engine::Ref<engine::GameObject> healAlive(heal), spinAlive(spin);
    auto& player = PlacePlayer({0, 0.9f});
    player.GetComponent<engine::Rigidbody2D>()->SetVelocity({0, -5});
    Frames(5);
    // 40 + 25 = 65; a second heal during the same contact would give 90.
    EXPECT_EQ(MainModel::health, 65);
    EXPECT_FALSE(healAlive);
    MoveTo(player.gameObject(), {10, 0});
    Frames(2);
    EXPECT_EQ(MainModel::spinQuantityIngame, 1);
    EXPECT_FALSE(spinAlive);
}

TEST_F(PickupsAndPetTest, SupplyStationOffersOnceAndAnswersOnlyItsOwnNames) {
    auto& station = Zone("station", {0, 0}, {1, 1});
    auto& display = engine::GameObject::Create("supply", &station.transform());
    auto* component = station.AddComponent<ObjectSupplyStation>();
    component->m_startCollider = station.GetComponent<engine::BoxCollider2D>();
    component->m_endSupply = display;
    component->m_spine = Spine(station, "object-supply-station");
    Frames(1);
    auto& player = PlacePlayer({0, 0});
    Frames(2);
    EXPECT_EQ(component->m_state, ObjectSupplyStation::GetSupplyState::Hello);
    EXPECT_FALSE(component->m_startCollider->enabled());
    {
        engine::LogCapture log;
        EXPECT_FALSE(station.SendMessage("DestroyLevel"));
        EXPECT_TRUE(log.Contains("DestroyLevel")) << "an unknown name from level data is logged";
    }
    // The message makes the offer while the greeting is still playing. The greeting's end would
    // offer too, so the step of one second below shows that the first offer blocks it.
    EXPECT_TRUE(station.SendMessage("ReachToLimit"));
    EXPECT_EQ(hub.supply, std::vector<bool>{true});
    EXPECT_FALSE(display.activeSelf());
    Step(1.0);
    EXPECT_EQ(hub.supply, std::vector<bool>{true}) << "the end of the greeting offers no second time";
    // Walking off and back would greet again if the start collider had not been switched off by
    // the first touch.
    MoveTo(player.gameObject(), {5, 0});
    Frames(2);
    MoveTo(player.gameObject(), {0, 0});
    Frames(2);
    EXPECT_EQ(hub.supply.size(), 1u);
}

}  // namespace
