/*
 * Plays the treasure board from opening to closing: a test sets the stored keys, opens the popup,
 * taps chests by scene path, steps the harness clock, then compares what the board shows with the
 * model and the stored settings. The checks depend on time, since a tap is followed by a block on
 * further taps and a chest needs a while to finish its reveal. The fixture records vibrations and
 * weapon unlocks, so a test can also prove that nothing happened.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "MetaFixture.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "game/frame/ConfigLoader.h"
#include "game/frame/GameConstant.h"
#include "game/frame/RemoteConfig.h"
#include "game/meta/PopupTreasure.h"
#include "sdk/android/RecordingVibrator.h"

using game::MainController;
using game::MainModel;
using game::PopupTreasure;
using game::PopupType;
using G = game::GameConstant;

namespace {

constexpr const char* PANEL = "canvas/popups/popup-treasure/panel/";

class TreasureTest : public game_tests::MetaFixture {
protected:
    void SetUp() override {
        MetaFixture::SetUp();
        sdk::Vibrator::Set(vibrator);
        // With a null owner the token is the handle for taking this callback off again. The event
        // is static and the lambda captures the fixture, so TearDown has to remove it before the
        // fixture is destroyed.
        m_unlockToken = MainController::buyCoinWeaponEvent.AddCallback(
            static_cast<engine::Object*>(nullptr), std::function<void(int)>([this](int w) { unlocks.push_back(w); }));
        Own({1});
    }
    void TearDown() override {
        MainController::buyCoinWeaponEvent.RemoveCallback(m_unlockToken);
        MetaFixture::TearDown();
    }
    PopupTreasure* Board() const { return Popup<PopupTreasure>(PopupType::Treasure); }
    /// Opens the board with `keys` stored keys (and `perVisit` keys a visit).
    void OpenBoard(int keys, int perVisit = 3) {
        MainModel::keyQuantity = keys;
        // The limit is set on the closed popup, before Open, so that the first layout of the board
        // already reflects it.
        Board()->m_maxKeyPerPlay = perVisit;
        Open(PopupType::Treasure);
    }
    // Tests count chests from 0 and the scene counts from 1: Chest(0, "fx") ends in
    // "chests/chest-1/fx". Without a child the slash is dropped too, and the path names the chest
    // itself.
    static std::string Chest(int i, const char* child = "") {
        return std::string(PANEL) + "chests/chest-" + std::to_string(i + 1) + (*child ? "/" : "") + child;
    }
    /// Taps a chest and waits out the tap block.
    engine::PressResult Tap(int i) {
        const engine::PressResult result = Press(Chest(i));
        // The extra 0.05 s puts the clock clearly past the block; otherwise the next tap in a loop
        // could be swallowed. The returned result tells whether the press landed, not whether a
        // chest opened: a tap without a key is also Clicked.
        m_harness->Step(PopupTreasure::TAP_BLOCK + 0.05);
        return result;
    }
    // Both halves matter, as the effect must be showing and the cover gone. Ask only after
    // stepping the clock past the reveal, which outlasts the wait in Tap.
    bool Opened(int i) const { return Active(Chest(i, "fx")) && !Active(Chest(i, "cover")); }
    std::vector<std::string> KeySprites() const {
        std::vector<std::string> sprites;
        for (int k = 1; k <= 3; ++k) sprites.push_back(SpriteOf(std::string(PANEL) + "keys/key-" + std::to_string(k)));
        return sprites;
    }
    // gifts() holds what is still to be drawn, so the prize has been won as soon as it is missing
    // from the list.
    bool HasPrize() const {
        const auto& gifts = Board()->gifts();
        return std::find(gifts.begin(), gifts.end(), PopupTreasure::Reward::Weapon) != gifts.end();
    }
    float BoardX() const {
        return Object(std::string(PANEL) + "keys")->GetComponent<engine::RectTransform>()->anchoredPosition().x;
    }

    // Shared with sdk::Vibrator, so the test can read the recorded pulses while the game code
    // writes to the same object.
    std::shared_ptr<sdk::RecordingVibrator> vibrator = std::make_shared<sdk::RecordingVibrator>();
    std::vector<int> unlocks;
    int m_unlockToken = 0;
};

// A visit: three chests for three stored keys (stored after each), their gifts granted; then
// the way back and the key video, which refills three keys once.
TEST_F(TreasureTest, AVisitOpensThreeChestsThenOffersTheKeyVideo) {
    ReadyAds();
    OpenBoard(3);
    EXPECT_EQ(KeySprites(), (std::vector<std::string>{"icon-key", "icon-key", "icon-key"}));
    EXPECT_FALSE(Active(std::string(PANEL) + "button-back"));
    // Taken before the first tap, because the checks below compare the growth of the totals with
    // the sum of the gifts shown.
    const int coins = MainModel::totalCoin, hearts = MainModel::totalHeart;
    for (int i = 0; i < 3; ++i) {
        ASSERT_EQ(Tap(i), engine::PressResult::Clicked);
        // Checked after each tap and not once at the end: the stored count goes 2, 1, 0, so a key
        // is already spent in storage when its chest starts to open.
        EXPECT_EQ(StoredInt(G::PLAYER_PREF_KEY_QUANTITY), 2 - i);
        const auto* chest = Object(Chest(i))->GetComponentInParent<engine::Selectable>();
        ASSERT_NE(chest, nullptr);
        EXPECT_FALSE(chest->IsInteractable()) << "the chest locks as it opens";
    }
    // Lets the last reveal finish; the texts and icons are read after it.
    m_harness->Step(2.5);
    int coinGifts = 0, heartGifts = 0;
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(Opened(i)) << i;
        const std::string text = TextOf(Chest(i, "fx/text"));
        const std::string sprite = SpriteOf(Chest(i, "fx/icon"));
        // The text looks like "+5", and substr(1) drops the sign. The sprite is tested first
        // because a weapon prize has an empty text, on which substr(1) would throw.
        if (sprite == "reward-coins") coinGifts += std::stoi(text.substr(1));
        if (sprite == "icon-heart" || sprite == "reward-hearts") heartGifts += std::stoi(text.substr(1));
    }
    EXPECT_EQ(MainModel::totalCoin - coins, coinGifts);
    EXPECT_EQ(MainModel::totalHeart - hearts, heartGifts);
    // Nine gifts less the three drawn.
    EXPECT_EQ(Board()->gifts().size(), 6u);
    EXPECT_TRUE(Active(std::string(PANEL) + "button-back"));
    EXPECT_TRUE(Active(std::string(PANEL) + "button-get"));
    EXPECT_FLOAT_EQ(BoardX(), -140.0f) << "the keys make room for the video";
    EXPECT_EQ(KeySprites(), (std::vector<std::string>{"key-empty", "key-empty", "key-empty"}));

    // Without a key a tap shakes and blinks and changes nothing.
    EXPECT_EQ(Tap(3), engine::PressResult::Clicked);
    // A single pulse in the whole recording also shows that the three taps that did open a chest
    // did not vibrate.
    EXPECT_EQ(vibrator->vibrations, std::vector<int64_t>{50});
    m_harness->Step(2.0);
    EXPECT_FALSE(Opened(3));
    EXPECT_EQ(Board()->gifts().size(), 6u);

    ASSERT_EQ(Press(std::string(PANEL) + "button-get"), engine::PressResult::Clicked);
    WatchVideo();
    EXPECT_EQ(StoredInt(G::PLAYER_PREF_KEY_QUANTITY), 3);
    // The video refills the uses left in this visit as well as the stored keys; without the former
    // the new keys could not be spent on the open board.
    EXPECT_EQ(Board()->keyUseRemaining(), 3);
    EXPECT_FALSE(Active(std::string(PANEL) + "button-back"));
    m_harness->Step(0.6);
    EXPECT_FALSE(Active(std::string(PANEL) + "button-get"));
    EXPECT_FLOAT_EQ(BoardX(), 0.0f);
    EXPECT_EQ(KeySprites(), (std::vector<std::string>{"icon-key", "icon-key", "icon-key"}));
    // A second key video while the keys are there pays nothing.
    Board()->GetKeyOnclick();
    // The handler is called directly above because the button is hidden by now. The exact list of
    // events below shows that this second video is not reported either.
    WatchVideo();
    EXPECT_EQ(StoredInt(G::PLAYER_PREF_KEY_QUANTITY), 3);
    EXPECT_EQ(SentWith("WATCH_AD_"), (std::vector<std::string>{"WATCH_AD_TREASURE_KEY"}));

    Tap(4);
    MainController::ClosePopup(PopupType::Treasure);
    m_harness->Step(0.3);
    EXPECT_EQ(StoredInt(G::PLAYER_PREF_KEY_QUANTITY), 2);
    // The refill continues the same visit, so the opening is reported once even though four chests
    // were opened.
    EXPECT_EQ(SentWith("TREASURE_OPEN").size(), 1u);
}

// The best prize is withheld from the first CHEST_HAVE_BEST_PRIZE openings; a count past the
// chests is held to the last one. Every gift shows its sprite; hearts come a fifth of the time.
TEST_F(TreasureTest, TheBestPrizeIsWithheldFromTheFirstOpeningsAndClampedToTheLast) {
    struct Case {
        int withheld;
        // First and last tap, counted from 1, at which the prize may appear. With 2 withheld it
        // can come from tap 3 on; with 100 it is held back to tap 9.
        int earliest, latest;
    };
    const Case cases[] = {{0, 1, 9}, {2, 3, 9}, {100, 9, 9}};
    int coinGifts = 0, heartGifts = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.withheld);
        game::RemoteConfig::chestHaveBestPrize = c.withheld;
        // Starting values outside 1 to 9, so the first board replaces both.
        int earliest = 10, latest = 0;
        for (uint32_t seed = 1; seed <= 15; ++seed) {
            // Seeded before the board opens, so any draw made while opening is repeatable too and
            // the 15 boards are the same on every run.
            engine::Random::InitState(seed);
            // Nine keys and nine uses let one visit empty the whole board.
            OpenBoard(9, 9);
            int at = 0;
            for (int i = 0; i < 9; ++i) {
                Tap(i);
                // Keeps the first tap after which the prize is gone. If it never left the list,
                // "at" would stay 0 and the check on the earliest tap would fail.
                if (!at && !HasPrize()) at = i + 1;
            }
            EXPECT_FALSE(Active(std::string(PANEL) + "button-get")) << "no gift left to open";
            earliest = std::min(earliest, at);
            latest = std::max(latest, at);
            m_harness->Step(3.0);
            for (int i = 0; i < 9; ++i) {
                ASSERT_TRUE(Opened(i));
                const std::string sprite = SpriteOf(Chest(i, "fx/icon"));
                if (i + 1 == at) {
                    // The expected icon comes from the board's own weapon, so the check does not
                    // depend on which weapon is on offer.
                    EXPECT_EQ(sprite, game::ConfigLoader::Games()->GetWeaponAvatar(Board()->weapon()));
                    EXPECT_EQ(TextOf(Chest(i, "fx/text")), "");
                    continue;
                }
                const std::string text = TextOf(Chest(i, "fx/text"));
                if (sprite == "reward-coins") {
                    ++coinGifts;
                } else {
                    ++heartGifts;
                    EXPECT_EQ(sprite, text == "+1" ? "icon-heart" : "reward-hearts") << text;
                }
            }
            MainController::ClosePopup(PopupType::Treasure);
            m_harness->Step(0.3);
        }
        // The earliest tap must be hit exactly by at least one of the 15 seeds, while the latest
        // is just an upper bound.
        EXPECT_EQ(earliest, c.earliest);
        EXPECT_LE(latest, c.latest);
    }
    const double hearts = static_cast<double>(heartGifts) / (coinGifts + heartGifts);
    // The sample is 3 cases x 15 seeds x 8 gifts besides the prize = 360. A fifth of that is 72
    // hearts, and the limits accept 44 to 100.
    EXPECT_GT(hearts, 0.12);
    EXPECT_LT(hearts, 0.28);
}

// With every prize weapon owned the prize is weapon 17, shown but not added or reported again.
TEST_F(TreasureTest, AnOwnedPrizeIsShownButNotGrantedAgain) {
    Own({1, 17, 5, 11, 13, 4, 12});
    // A copy, so that it keeps the list as it was before the prize is drawn.
    const std::vector<int> owned = MainModel::unlockWeapons;
    OpenBoard(9, 9);
    EXPECT_EQ(Board()->weapon(), 17);
    for (int i = 0; i < 9; ++i) Tap(i);
    m_harness->Step(3.0);
    int shown = 0;
    // Each comparison adds 0 or 1, giving the number of chests that show the weapon.
    for (int i = 0; i < 9; ++i) shown += SpriteOf(Chest(i, "fx/icon")) == "weapon-17";
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(MainModel::unlockWeapons, owned);
    EXPECT_EQ(Stored(G::PLAYER_PREF_UNLOCK_WEAPONS), "1,17,5,11,13,4,12");
    EXPECT_TRUE(unlocks.empty());
}

// A board opened with fewer stored keys than a visit has a way back once none is left to use.
TEST_F(TreasureTest, ABoardWithoutKeysToUseHasAWayBack) {
    OpenBoard(0);
    // With nothing to spend the way back is there at once, otherwise the player would be stuck on
    // the board.
    EXPECT_TRUE(Active(std::string(PANEL) + "button-back"));
    EXPECT_EQ(KeySprites(), (std::vector<std::string>{"key-empty", "key-empty", "key-empty"}));
    EXPECT_EQ(Tap(0), engine::PressResult::Clicked);
    EXPECT_EQ(vibrator->vibrations, std::vector<int64_t>{50});
    m_harness->Step(2.0);
    EXPECT_FALSE(Opened(0));
    ASSERT_EQ(Press(std::string(PANEL) + "button-back"), engine::PressResult::Clicked);
    m_harness->Step(0.3);
    EXPECT_FALSE(Showing(PopupType::Treasure));

    OpenBoard(1);
    // One usable key is enough to hide the way back, even though the visit would allow three.
    EXPECT_FALSE(Active(std::string(PANEL) + "button-back"));
    EXPECT_EQ(KeySprites(), (std::vector<std::string>{"icon-key", "key-empty", "key-empty"}));
    Tap(0);
    // The button comes back with a delay after the last key is used, so the clock is stepped
    // before looking.
    m_harness->Step(1.3);
    EXPECT_TRUE(Active(std::string(PANEL) + "button-back"));
    EXPECT_EQ(StoredInt(G::PLAYER_PREF_KEY_QUANTITY), 0);
}

}  // namespace
