/*
 * Exercises the two buttons that trade the playing character for a team member, first on a panel
 * built by hand and finally on the shipped input panel. The fixture loads the shipped
 * configuration, and its panel helper picks a team, wires both buttons and wakes the panel, so a
 * test has to set the map level before calling it. A tap on a button announces the member it holds
 * through the character change event, which the fixture records as skin and weapon pairs, and the
 * button then keeps the character that was playing. Much of the state involved is static in
 * MainModel, which is why setup gives it known values.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/AnimationModule.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/RenderModule.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiModule.h"
#include "game/core/ChangePlayer.h"
#include "game/core/GameController.h"
#include "game/core/PlatformerCore.h"
#include "game/core/Team.h"
#include "game/frame/ConfigLoader.h"
#include "game/frame/GameComponents.h"
#include "game/frame/GameFrame.h"
#include "game/frame/MainController.h"
#include "game/frame/MainModel.h"

using namespace game;

namespace {

// The two swap buttons of the shipped team records on a panel, the player's character
// changes recorded.
class TeamSwapTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::UiModule::RegisterComponents();
        // A fatal failure inside a helper only returns from that helper; the wrapper makes setup
        // stop as well, before config is used.
        ASSERT_NO_FATAL_FAILURE(game_tests::MakeShippedConfig(config));
        MainController::changeCharacterEvent.AddCallback(&config->gameObject(),
                                                         [this](int s, int w) { changes.emplace_back(s, w); });
        // Skin 7 with weapon 3 is the character being played, chosen apart from the members of
        // team 1 so that a swapped pair can be told from the original. Health above zero is needed
        // because the dead cannot swap, and level 3 keeps the panel visible, unlike level 0.
        MainModel::defaultSkin = 7;
        MainModel::defaultWeapon = 3;
        MainModel::health = 100;
        MainModel::mapLevel = 3;
    }

    // Parents the button to the panel, so panel must already point to a live object; Panel()
    // creates it before calling this.
    ChangePlayer& Button(SwapButton type) {
        auto& object = engine::GameObject::Create(type == SwapButton::p1 ? "p1" : "p2", &panel->transform());
        object.AddComponent<engine::Image>();
        auto& fill = engine::GameObject::Create("countdown", &object.transform());
        auto* button = object.AddComponent<ChangePlayer>();
        button->type = type;
        button->countdownImage = engine::Ref<engine::Image>(fill.AddComponent<engine::Image>());
        return *button;
    }
    Team& Panel(int team) {
        MainModel::m_currentTeam = team;
        // Created dormant so that Team and the buttons do not start until p1 and p2 are wired.
        // Waking it before those assignments would start Team without its buttons.
        panel = &engine::GameObject::CreateDormant("team");
        ChangePlayer& a = Button(SwapButton::p1);
        ChangePlayer& b = Button(SwapButton::p2);
        Team* t = panel->AddComponent<Team>();
        t->p1 = engine::Ref<ChangePlayer>(&a);
        t->p2 = engine::Ref<ChangePlayer>(&b);
        panel->WakeDormant();
        harness.Frames(1);
        return *t;
    }

    engine::Harness harness;
    ConfigLoader* config = nullptr;
    engine::GameObject* panel = nullptr;
    std::vector<std::pair<int, int>> changes;
};

}  // namespace

// Team 999 has no record in the shipped configuration, so there are no members to offer.
TEST_F(TeamSwapTest, WithoutATeamRecordBothButtonsHideAndNoSwapFlagIsSet) {
    Team& team = Panel(999);
    EXPECT_FALSE(MainModel::buttonSwap1);
    EXPECT_FALSE(MainModel::buttonSwap2);
    EXPECT_FALSE(team.p1->gameObject().activeSelf());
    EXPECT_FALSE(team.p2->gameObject().activeSelf());
}

TEST_F(TeamSwapTest, TapsRotateTheCharactersAndTheButtonLocksForItsCountdown) {
    Team& team = Panel(1);  // members: skin 2 with weapon 5, skin 3 with weapon 2
    ASSERT_TRUE(MainModel::buttonSwap1 && MainModel::buttonSwap2);
    // The ammunition table is indexed by weapon id. Weapon 2 belongs to the second member, who has
    // not been played yet, so its full load must come from setting up the panel.
    EXPECT_EQ(MainModel::currentAmmoWeapon[2], config->games.GetWeapon(2)->totalAmmo);
    ChangePlayer& p1 = *team.p1;
    p1.SwapOnClick();
    ASSERT_EQ(changes.size(), 1u);
    // The tap is a trade: the event carries the member (2, 5), and the button takes over (7, 3),
    // the character that was playing.
    EXPECT_EQ(changes[0], std::make_pair(2, 5));
    EXPECT_EQ(p1.currentSkin, 7);
    EXPECT_EQ(p1.currentWeapon, 3);
    p1.SwapOnClick();  // locked
    EXPECT_EQ(changes.size(), 1u);
    // Outlasts the countdown, after which the button unlocks and its fill is back at zero.
    harness.Step(1.6);
    EXPECT_TRUE(p1.canSwap);
    EXPECT_FLOAT_EQ(p1.countdownImage->fillAmount(), 0.0f);
    p1.SwapOnClick();
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_EQ(changes[1], std::make_pair(7, 3)) << "two swaps through one button bring the first back";

    // Waits out the countdown again, so that a refusal below comes from the stop or the death and
    // not from a lock.
    harness.Step(1.6);
    GameController::StopPlayer(false);
    team.p2->SwapOnClick();
    // Resumed before health drops to zero, so the second tap is refused for death alone.
    GameController::ResumePlayer();
    MainModel::health = 0;
    team.p2->SwapOnClick();
    EXPECT_EQ(changes.size(), 2u) << "no swap while stopped or dead";
}

// Each button says whom it swaps to: the held member's portrait and the name of its weapon,
// which follow the member through swaps. And every shipped team is two characters besides the
// one a new player starts with, so that the three rotate and no button swaps the player with
// himself.
TEST_F(TeamSwapTest, EachButtonNamesTheMemberItSwapsTo) {
    Team& team = Panel(1);
    for (ChangePlayer* button : {team.p1.Get(), team.p2.Get()}) {
        auto& label = engine::GameObject::Create("name", &button->transform());
        button->nameText = engine::Ref<engine::Text>(label.AddComponent<engine::Text>());
        auto& portrait = engine::GameObject::Create("avatar", &button->transform());
        button->avatar = engine::Ref<engine::Image>(portrait.AddComponent<engine::Image>());
        // The labels were attached after Panel() had woken the buttons, so Init has to run again
        // to fill them in.
        button->Init(1);
    }
    auto shown = [&](ChangePlayer& b) { return b.avatar->sprite() + " " + b.nameText->text(); };
    const GameConfigObject& games = config->games;
    // Builds the expected text from the same configuration the buttons read, so changed names or
    // portraits in the content do not break the test.
    auto named = [&](int skin, int weapon) {
        return games.GetPlayerAvatar(skin) + " " + games.GetWeapon(weapon)->name;
    };
    EXPECT_EQ(shown(*team.p1), named(2, 5));
    EXPECT_EQ(shown(*team.p2), named(3, 2));
    team.p2->SwapOnClick();
    EXPECT_EQ(shown(*team.p2), named(7, 3)) << "the button now swaps back to the character that was playing";
    EXPECT_EQ(shown(*team.p1), named(2, 5));

    // Setup replaced the default skin and weapon, so the state is reset before the new player's
    // character is read.
    MainModel::ResetState();
    const std::pair<int, int> start{MainModel::currentSkin(), MainModel::currentWeapon()};
    for (const TeamInfo& t : games.teams) {
        SCOPED_TRACE("team " + std::to_string(t.id));
        // Skin and weapon are compared as a pair: two members may share a skin as long as their
        // weapons differ.
        const std::pair<int, int> one{t.skin1, t.weapon1}, two{t.skin2, t.weapon2};
        EXPECT_NE(one, two);
        EXPECT_NE(one, start);
        EXPECT_NE(two, start);
    }
}

TEST_F(TeamSwapTest, TheFirstLevelHidesThePanelUntilATeamIsTriedThere) {
    // Replaces the level 3 from setup, and must come before Panel(), which wakes the team and lets
    // it decide whether to show itself.
    MainModel::mapLevel = 0;
    Team& team = Panel(1);
    EXPECT_FALSE(panel->activeSelf());
    auto& hand = engine::GameObject::Create("hand");
    hand.SetActive(false);
    team.hand = engine::Ref<engine::GameObject>(&hand);
    team.OnSwapTeam(2);  // team 2: skin 3 with weapon 10, skin 4 with weapon 14
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_TRUE(hand.activeSelf());
    EXPECT_EQ(team.p1->currentWeapon, 10);
    EXPECT_EQ(team.p2->currentWeapon, 14);
}

TEST_F(TeamSwapTest, AButtonMovedWithTheEffectStartsSeeThroughAndFadesInOnItsWay) {
    Team& team = Panel(1);
    ChangePlayer& p1 = *team.p1;
    auto& portrait = engine::GameObject::Create("avatar", &p1.transform());
    p1.avatar = engine::Ref<engine::Image>(portrait.AddComponent<engine::Image>());
    // The first vector is the starting place, taken at once without waiting for a frame, and the
    // second is the destination.
    p1.MoveLocalWithEffect({-200, 0, 0}, {0, 100, 0});
    EXPECT_EQ(p1.transform().localPosition(), engine::Vector3(-200, 0, 0));
    EXPECT_FLOAT_EQ(p1.buttonImage->color().a, 0.0f);
    EXPECT_FLOAT_EQ(p1.avatar->color().a, 0.0f);
    EXPECT_FLOAT_EQ(p1.countdownImage->color().a, 0.0f);
    // After 0.25 s the button is still on its way, so x lies strictly between -200 and 0; the next
    // 0.35 s bring it to 0.6 s, by when it has arrived.
    harness.Step(0.25);
    const engine::Vector3 halfway = p1.transform().localPosition();
    EXPECT_GT(halfway.x, -200.0f);
    EXPECT_LT(halfway.x, 0.0f);
    harness.Step(0.35);
    EXPECT_EQ(p1.transform().localPosition(), engine::Vector3(0, 100, 0));
    EXPECT_FLOAT_EQ(p1.buttonImage->color().a, 1.0f);
    EXPECT_FLOAT_EQ(p1.avatar->color().a, 1.0f);
    // The countdown image fades in only to half opacity, unlike the button and the portrait.
    EXPECT_FLOAT_EQ(p1.countdownImage->color().a, 0.5f);
    // Takes only a destination; the move begins wherever the button stands.
    p1.MoveLocal({50, 50, 0});
    harness.Step(0.6);
    EXPECT_EQ(p1.transform().localPosition(), engine::Vector3(50, 50, 0));
}

// The fixture wires its buttons by hand, so it cannot show whether the shipped panel has its
// references. This test therefore runs outside it, with its own harness and registrations, and
// looks only at the wiring, without a tap.
TEST(ShippedTeamPanelTest, TheControlsCarryBothSwapButtonsOfTheTeam) {
    engine::Harness harness;
    engine::UiModule::RegisterComponents();
    engine::RenderModule::RegisterComponents();
    engine::AnimationModule::RegisterComponents();
    GameFrame::RegisterComponents();
    PlatformerCore::RegisterComponents();
    const std::string root = std::getenv("GAME_SOURCE_DIR");
    ASSERT_TRUE(engine::AssetCatalog::Main().Load(root + "/content/catalog.json"));
    engine::GameObject* input = engine::AssetCatalog::Main().Instantiate("panel-input");
    ASSERT_NE(input, nullptr);
    auto* team = input->GetComponentInChildren<Team>(true);
    ASSERT_NE(team, nullptr);
    ASSERT_TRUE(team->p1 && team->p2);
    EXPECT_EQ(team->p1->type, SwapButton::p1);
    EXPECT_EQ(team->p2->type, SwapButton::p2);
    for (ChangePlayer* button : {team->p1.Get(), team->p2.Get()}) {
        EXPECT_TRUE(button->avatar && button->countdownImage && button->nameText) << button->name();
        EXPECT_NE(button->GetComponent<engine::Button>(), nullptr) << button->name();
    }
    engine::Destroy(input);
}
