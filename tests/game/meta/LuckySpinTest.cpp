#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "MetaFixture.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/frame/GameConstant.h"
#include "game/meta/ItemSpin.h"
#include "game/meta/PopupLuckySpin.h"
#include "game/meta/WheelSpin.h"

using game::MainController;
using game::MainModel;
using game::PopupLuckySpin;
using game::PopupType;
using game::WheelSpin;
using G = game::GameConstant;

namespace {

constexpr const char* PANEL = "canvas/popups/popup-lucky-spin/panel/";

class LuckySpinTest : public game_tests::MetaFixture {
protected:
    void SetUp() override {
        MetaFixture::SetUp();
        m_unlockToken = MainController::buyCoinWeaponEvent.AddCallback(
            static_cast<engine::Object*>(nullptr), std::function<void(int)>([this](int w) { unlocks.push_back(w); }));
        Own({1});
    }
    void TearDown() override {
        MainController::buyCoinWeaponEvent.RemoveCallback(m_unlockToken);
        MetaFixture::TearDown();
    }
    PopupLuckySpin* Wheel() const { return Popup<PopupLuckySpin>(PopupType::LuckySpin); }
    void OpenWheel() {
        MainController::OpenPopup(PopupType::LuckySpin);
        m_harness->Step(0.6);
    }
    static std::string At(const std::string& path) { return std::string(PANEL) + path; }
    /// Sets the seeded stream and turns the wheel so that the spin it draws next stops on
    /// `segment` (the segments sit 36 degrees apart, "1" on top at 0, clockwise).
    void Aim(int segment, uint32_t seed) {
        engine::Random::InitState(seed);
        const int steps = WheelSpin::DrawSteps();
        engine::Random::InitState(seed);
        Wheel()->m_spin->SetLocalRotationZ(WheelSpin::STEP_DEGREES * static_cast<float>(segment - 1 + steps));
    }
    /// Presses a control of the popup (by its path under the panel) and expects it to react.
    void Tap(const std::string& path) { ASSERT_EQ(Press(At(path)), engine::PressResult::Clicked) << path; }
    /// Presses a spin control (which locks itself as it starts the spin) and waits for the
    /// wheel to stop.
    void SpinAndWait(const std::string& control = "board/button-spin") {
        ASSERT_TRUE(Wheel()->m_buttonSpin->interactable());
        Press(At(control));
        EXPECT_TRUE(Wheel()->spinning());
        m_harness->Step(WheelSpin::TURN_SECONDS + 0.1);
        EXPECT_FALSE(Wheel()->spinning());
    }
    std::string Result() const { return TextOf(At("result/text-result")); }
    bool MegaUp() const { return Wheel()->isMegaSpin(); }

    /// The weapons whose unlock the hub reported.
    std::vector<int> unlocks;
    int m_unlockToken = 0;
};

// The eleven draws of a spin against the wheel as laid out: the segment on top before the
// spin is reached by two of them (60 and 70 steps), every other segment by one.
TEST_F(LuckySpinTest, ElevenDrawsReachTheSegmentsWithTheirWeights) {
    OpenWheel();
    for (int start : {0, 3}) {
        SCOPED_TRACE(start);
        std::map<std::string, int> reached;
        for (int steps = WheelSpin::MIN_STEPS; steps <= WheelSpin::MAX_STEPS; ++steps) {
            Wheel()->m_spin->SetLocalRotationZ(WheelSpin::STEP_DEGREES * static_cast<float>(start - steps));
            const int winner = WheelSpin::FindWinner(*Wheel()->m_arrow, Wheel()->m_rewards);
            ASSERT_GE(winner, 0) << steps;
            ++reached[Wheel()->m_rewards[static_cast<size_t>(winner)]->gameObject().name];
        }
        ASSERT_EQ(reached.size(), 10u);
        // Turned on by `start` steps first, the segment `start` places after "1" is on top.
        const std::string top = std::to_string(1 + start);
        for (const auto& [name, count] : reached) EXPECT_EQ(count, name == top ? 2 : 1) << name;
    }
    // The seeded stream draws from 60 to 70, both included.
    engine::Random::InitState(7);
    std::map<int, int> drawn;
    for (int i = 0; i < 1100; ++i) ++drawn[WheelSpin::DrawSteps()];
    EXPECT_EQ(drawn.begin()->first, 60);
    EXPECT_EQ(drawn.rbegin()->first, 70);
    EXPECT_EQ(drawn.size(), 11u);
}

// Touching counts, and of two segments under the pointer the first listed wins.
TEST(WheelSpinWinner, TheFirstSegmentTouchingThePointerWins) {
    engine::Harness harness;
    auto box = [](float x, float w) {
        auto& object = engine::GameObject::Create("box");
        auto* rect = object.AddComponent<engine::RectTransform>();
        rect->SetSizeDelta({w, 10.0f});
        rect->SetAnchoredPosition({x, 0.0f});
        return engine::Ref<engine::RectTransform>(*rect);
    };
    auto pointer = box(0.0f, 10.0f);
    const std::vector<engine::Ref<engine::RectTransform>> apart = {box(30.0f, 10.0f), box(-30.0f, 10.0f)};
    EXPECT_EQ(WheelSpin::FindWinner(*pointer, apart), -1);
    const std::vector<engine::Ref<engine::RectTransform>> both = {box(30.0f, 10.0f), box(10.0f, 10.0f),
                                                                  box(-10.0f, 10.0f)};
    EXPECT_EQ(WheelSpin::FindWinner(*pointer, both), 1) << "the edge at x = 5 touches";
}

// A spin paid with a stored spin, then one paid with a video: each result taken, the mega
// progress counted, the free first mega spin, and the pieces it gives doubled; the stored keys
// after each step.
TEST_F(LuckySpinTest, TwoSpinsBringTheFreeMegaSpinWhosePiecesDouble) {
    ReadyAds();
    MainModel::spinQuatity = 1;
    OpenWheel();
    EXPECT_EQ(TextOf(At("hub/text-value-spin")), "0/2");
    EXPECT_TRUE(Active(At("board/button-spin")));
    const int coins = MainModel::totalCoin, hearts = MainModel::totalHeart;

    Aim(7, 11);
    SpinAndWait();
    EXPECT_EQ(Result(), "YOU GOT\n+500 COINS");
    EXPECT_EQ(StoredInt(G::PLAYER_PREF_SPIN_QUANTITY), 0);
    EXPECT_EQ(StoredInt(G::PLAYER_PREF_CURRENT_MEGA_SPIN), 1);
    EXPECT_FALSE(Active(At("board/button-back"))) << "until the result is taken";
    Tap("result/button-no-thanks");
    EXPECT_EQ(MainModel::totalCoin, coins + 500);
    EXPECT_EQ(StoredInt(G::PLAYER_PREF_USER_COIN), coins + 500);
    EXPECT_TRUE(Active(At("board/button-back")));
    EXPECT_EQ(TextOf(At("hub/text-value-spin")), "1/2");
    EXPECT_TRUE(Active(At("board/button-spin-ads"))) << "no spin left";

    Aim(4, 12);
    Press(At("board/button-spin-ads"));
    WatchVideo();
    m_harness->Step(WheelSpin::TURN_SECONDS + 0.1);
    EXPECT_EQ(Result(), "YOU GOT\n+2 HEARTS");
    EXPECT_EQ(StoredInt(G::PLAYER_PREF_SPIN_QUANTITY), 0) << "never below 0";
    EXPECT_EQ(StoredInt(G::PLAYER_PREF_CURRENT_MEGA_SPIN), 2);
    Tap("result/button-x2");
    WatchVideo();
    EXPECT_EQ(MainModel::totalHeart, hearts + 4);
    EXPECT_TRUE(MegaUp());
    EXPECT_EQ(StoredInt(G::PLAYER_PREF_IS_FIRST_OPEN_MEGA_SPIN), 1);
    EXPECT_TRUE(Active(At("board/button-spin"))) << "the first mega spin is free";
    m_harness->Step(0.6);
    EXPECT_FLOAT_EQ(Object(At("wheel/mega-5"))->transform().localScale().x, 1.0f);
    EXPECT_FLOAT_EQ(Object(At("wheel/5"))->transform().localScale().x, 0.0f);

    // The mega face's weapons: distinct coin weapons the player does not own.
    std::vector<int> weapons;
    for (const auto& segment : Wheel()->m_megaRewards)
        weapons.push_back(segment->GetComponent<game::ItemSpin>()->config);
    std::vector<int> sorted = weapons;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(std::unique(sorted.begin(), sorted.end()), sorted.end());
    for (int weapon : weapons) EXPECT_NE(weapon, 1);

    Aim(3, 13);
    SpinAndWait();
    EXPECT_EQ(SentWith("IMPRESSION_BTN_MEGA_SPIN").size(), 1u);
    game::ItemSpin* won = Wheel()->itemSpin();
    ASSERT_EQ(won, Wheel()->m_megaRewards[2]->GetComponent<game::ItemSpin>());
    EXPECT_EQ(TextOf(At("result/icon-puzzle/text-piece")), "X" + std::to_string(won->pieceWeapon));
    const int pieces = MainModel::GetCollectionPieceSkin(won->config);
    Tap("result/button-x2");
    WatchVideo();
    EXPECT_EQ(MainModel::GetCollectionPieceSkin(won->config), pieces + 2 * won->pieceWeapon);
    EXPECT_NE(Stored(G::PLAYER_PREF_COLLECTION_PIECE_SKIN)
                  .find(std::to_string(won->config) + ":" + std::to_string(pieces + 2 * won->pieceWeapon)),
              std::string::npos);
    EXPECT_EQ(StoredInt(G::PLAYER_PREF_CURRENT_MEGA_SPIN), 0);
    EXPECT_FALSE(MegaUp());
    m_harness->Step(4.0);
    EXPECT_FALSE(Active(At("piece-weapon")));
    EXPECT_TRUE(Active(At("board/button-back")));
    EXPECT_EQ(Wheel()->m_textPieceWeapon->text(), std::to_string(pieces + 2 * won->pieceWeapon) + "/" +
                                                      std::to_string(MainModel::GetPieceCollectionWeapon(won->config)));
    EXPECT_EQ(SentWith("WATCH_AD_"),
              (std::vector<std::string>{"WATCH_AD_LUCKY_SPIN", "WATCH_AD_LUCKY_SPIN_X2", "WATCH_AD_MEGA_SPIN_X2"}));
}

// Leaving with the mega face up after a spin of this opening loses the mega spin: the next
// opening starts on the normal face at 0/2.
TEST_F(LuckySpinTest, ClosingWithTheMegaFaceUpLosesIt) {
    MainModel::spinQuatity = 3;
    MainModel::currentMegaSpin = 1;
    MainModel::isFirstMegaSpin = true;
    OpenWheel();
    Aim(1, 21);
    SpinAndWait();
    Tap("result/button-no-thanks");
    ASSERT_TRUE(MegaUp());
    Tap("board/button-back");
    m_harness->Step(0.4);
    EXPECT_FALSE(Showing(PopupType::LuckySpin));
    EXPECT_EQ(StoredInt(G::PLAYER_PREF_CURRENT_MEGA_SPIN), 0);
    OpenWheel();
    EXPECT_FALSE(MegaUp());
    EXPECT_EQ(TextOf(At("hub/text-value-spin")), "0/2");
    EXPECT_FLOAT_EQ(Object(At("wheel/1"))->transform().localScale().x, 1.0f);
}

// A result pays once: taken twice, or its doubling video answering after it was taken. The
// weapon segment with every prize weapon owned shows weapon 17 and grants nothing twice.
TEST_F(LuckySpinTest, AResultPaysOnceAndAnOwnedPrizeIsNotGrantedAgain) {
    ReadyAds();
    MainModel::spinQuatity = 3;
    MainModel::isFirstMegaSpin = true;
    OpenWheel();
    const int coins = MainModel::totalCoin, hearts = MainModel::totalHeart;
    Aim(6, 31);
    SpinAndWait();
    ASSERT_EQ(Result(), "YOU GOT\n+500 COINS\n+2 HEARTS");
    Tap("result/button-x2");
    Wheel()->GotOnclick();
    Wheel()->GotOnclick();
    WatchVideo();
    EXPECT_EQ(MainModel::totalCoin, coins + 500);
    EXPECT_EQ(MainModel::totalHeart, hearts + 2);
    EXPECT_TRUE(SentWith("WATCH_AD_").empty()) << "the late doubling paid nothing";

    Own({1, 17, 5, 11, 13, 4, 12});
    const std::vector<int> owned = MainModel::unlockWeapons;
    MainModel::currentMegaSpin = 0;
    Aim(10, 32);
    SpinAndWait();
    EXPECT_TRUE(Active(At("result/button-got")));
    EXPECT_FALSE(Active(At("result/button-x2")));
    EXPECT_EQ(SpriteOf(At("result/skin/icon-skin")), "weapon-17");
    EXPECT_EQ(MainModel::unlockWeapons, owned);
    EXPECT_EQ(Stored(G::PLAYER_PREF_UNLOCK_WEAPONS), "1,17,5,11,13,4,12");
    EXPECT_TRUE(unlocks.empty());
    Tap("result/button-got");

    // Not owned, the prize weapon is granted and reported once.
    Own({1});
    MainModel::currentMegaSpin = 0;
    Aim(10, 33);
    SpinAndWait();
    ASSERT_EQ(unlocks.size(), 1u);
    EXPECT_EQ(MainModel::unlockWeapons.size(), 2u);
    EXPECT_EQ(MainModel::unlockWeapons.back(), unlocks[0]);
}

// Without coin weapons the mega face has nothing to draw: its segments are empty, and the
// result of a mega spin gives nothing and makes way.
TEST_F(LuckySpinTest, AMegaFaceWithoutCoinWeaponsGivesNothing) {
    MainModel::storeConfig.coin_weapons.clear();
    MainModel::spinQuatity = 2;
    MainModel::currentMegaSpin = 1;
    MainModel::isFirstMegaSpin = true;
    OpenWheel();
    Aim(1, 41);
    SpinAndWait();
    Tap("result/button-no-thanks");
    ASSERT_TRUE(MegaUp());
    EXPECT_TRUE(Wheel()->weaponPieces().empty());
    EXPECT_FALSE(Active(At("wheel/mega-1/icon")));
    const std::string pieces = Stored(G::PLAYER_PREF_COLLECTION_PIECE_SKIN);
    m_harness->Step(0.6);
    Aim(1, 42);
    SpinAndWait();
    Tap("result/button-no-thanks");
    EXPECT_EQ(Stored(G::PLAYER_PREF_COLLECTION_PIECE_SKIN), pieces);
    EXPECT_FALSE(Active(At("result")));
    EXPECT_TRUE(Active(At("board/button-back")));
}

}  // namespace
