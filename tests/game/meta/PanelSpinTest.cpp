#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MetaFixture.h"
#include "engine/assets/SceneLoader.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/GameController.h"
#include "game/core/GamePlayScene.h"
#include "game/frame/GameConstant.h"
#include "game/meta/ItemSpin.h"
#include "game/meta/PanelSpin.h"
#include "game/meta/WheelSpin.h"

using game::GameController;
using game::MainModel;
using game::PanelSpin;
using game::WheelSpin;
using G = game::GameConstant;

namespace {

constexpr const char* HUD = "level-root/mode-normal/canvas/";
constexpr const char* PANEL = "level-root/mode-normal/canvas/panel-spin/panel/";

/// The shipped level scene of the first level, entered from the home screen.
class PanelSpinTest : public game_tests::MetaFixture {
protected:
    void SetUp() override {
        MetaFixture::SetUp();
        Own({1});
        ASSERT_TRUE(engine::SceneLoader::LoadSceneNow("Level"));
        for (int frame = 0; frame < 900 && !Ready(); ++frame) m_harness->Frames(1);
        ASSERT_TRUE(Ready()) << "the level did not open";
    }
    static bool Ready() {
        auto* scene = engine::GameObject::FindObjectOfType<game::GamePlayScene>();
        return scene && scene->ready();
    }
    static PanelSpin* Wheel() { return engine::GameObject::FindObjectOfType<PanelSpin>(); }
    static std::string At(const std::string& path) { return std::string(PANEL) + path; }
    /// A spin picked up, and the HUD's button pressed: the panel opens over the paused level.
    void OpenWheel(int spins = 1) {
        for (int i = 0; i < spins; ++i) GameController::UpdateSpinQuantityIngame(1, std::nullopt);
        m_harness->Step(1.1);
        ASSERT_EQ(Press(std::string(HUD) + "button-spin"), engine::PressResult::Clicked);
        m_harness->Step(0.4);
    }
    /// Turns the wheel so that its next (seeded) spin stops on segment `segment`.
    void Aim(int segment, uint32_t seed) {
        engine::Random::InitState(seed);
        const int steps = WheelSpin::DrawSteps();
        engine::Random::InitState(seed);
        Wheel()->m_spin->SetLocalRotationZ(WheelSpin::STEP_DEGREES * static_cast<float>(segment - 1 + steps));
    }
    std::vector<int> Weapons() const {
        std::vector<int> weapons;
        for (const auto& segment : Wheel()->m_rewards)
            weapons.push_back(segment->GetComponent<game::ItemSpin>()->config);
        return weapons;
    }
    game::ItemSpin* Segment(int segment) const {
        return Wheel()->m_rewards[static_cast<size_t>(segment - 1)]->GetComponent<game::ItemSpin>();
    }
};

// The level's spin: the panel pauses the level and runs on real time; a spin takes the level's
// spin (never below 0, a video spin takes none), its pieces are stored, doubled after a video;
// closing resumes the level and the HUD's button goes with the last spin.
TEST_F(PanelSpinTest, TheLevelsSpinsTurnThePausedWheelForPieces) {
    ReadyAds();
    OpenWheel();
    ASSERT_TRUE(Active(At("button-spin")));
    EXPECT_EQ(engine::Time::timeScale, 0.0f) << "the level is paused";
    const std::vector<int> weapons = Weapons();
    for (int weapon : weapons) EXPECT_NE(weapon, 1) << "drawn among the weapons not owned";

    Aim(4, 5);
    game::ItemSpin* won = Segment(4);
    const int pieces = won->pieceWeapon, weapon = won->config;
    const int before = MainModel::GetCollectionPieceSkin(weapon);
    Press(At("button-spin"));
    m_harness->Step(WheelSpin::TURN_SECONDS + 0.1);
    EXPECT_EQ(Wheel()->reward(), won);
    EXPECT_EQ(MainModel::spinQuantityIngame, 0);
    EXPECT_EQ(TextOf(At("result/text-result")), "X" + std::to_string(pieces));
    EXPECT_EQ(SentWith("FREE_SPIN_INGAME").size(), 1u);
    ASSERT_EQ(Press(At("result/button-no-thanks")), engine::PressResult::Clicked);
    Wheel()->GotOnclick();
    EXPECT_EQ(MainModel::GetCollectionPieceSkin(weapon), before + pieces) << "taken once";
    EXPECT_NE(Stored(G::PLAYER_PREF_COLLECTION_PIECE_SKIN)
                  .find(std::to_string(weapon) + ":" + std::to_string(before + pieces)),
              std::string::npos);
    m_harness->Step(2.0);
    EXPECT_FALSE(Active(At("result")));
    EXPECT_TRUE(Active(At("button-back")));
    EXPECT_TRUE(Active(At("button-spin-ads"))) << "the level's spins are used";
    EXPECT_EQ(Wheel()->m_textPieceWeapon->text(),
              std::to_string(before + pieces) + "/" + std::to_string(MainModel::GetPieceCollectionWeapon(weapon)));

    // A spin by video leaves the count at 0; its pieces double after the second video.
    Aim(7, 6);
    won = Segment(7);
    const int more = MainModel::GetCollectionPieceSkin(won->config);
    Press(At("button-spin-ads"));
    WatchVideo();
    m_harness->Step(WheelSpin::TURN_SECONDS + 0.1);
    EXPECT_EQ(MainModel::spinQuantityIngame, 0);
    EXPECT_EQ(Wheel()->reward(), won);
    ASSERT_EQ(Press(At("result/button-x2")), engine::PressResult::Clicked);
    WatchVideo();
    EXPECT_EQ(MainModel::GetCollectionPieceSkin(won->config), more + 2 * won->pieceWeapon);
    EXPECT_EQ(SentWith("WATCH_AD_"),
              (std::vector<std::string>{"WATCH_AD_LUCKY_SPIN_INGAME", "WATCH_AD_LUCKY_SPIN_X2_INGAME"}));
    m_harness->Step(2.5);

    ASSERT_EQ(Press(At("button-back")), engine::PressResult::Clicked);
    m_harness->Step(0.4);
    EXPECT_FALSE(Active("level-root/mode-normal/canvas/panel-spin"));
    EXPECT_EQ(engine::Time::timeScale, 1.0f) << "closing resumes the level";
    m_harness->Step(0.6);  // the HUD's button shrinks away on the level's time
    EXPECT_NEAR(Object(std::string(HUD) + "button-spin")->transform().localScale().x, 0.0f, 1e-3f);

    // The next opening draws the weapons again.
    std::vector<std::vector<int>> draws;
    for (int opening = 0; opening < 3; ++opening) {
        OpenWheel();
        draws.push_back(Weapons());
        Press(At("button-back"));
        m_harness->Step(0.4);
    }
    EXPECT_TRUE(draws[0] != draws[1] || draws[1] != draws[2]);
}

// With every coin weapon owned the segments still fill: the last draw of each is kept.
TEST_F(PanelSpinTest, EveryCoinWeaponOwnedStillFillsTheWheel) {
    OwnEveryCoinWeapon({1});
    OpenWheel();
    for (int weapon : Weapons()) EXPECT_GT(weapon, 1);
    EXPECT_EQ(Wheel()->weaponPieces().size(), Wheel()->m_rewards.size());
}

}  // namespace
