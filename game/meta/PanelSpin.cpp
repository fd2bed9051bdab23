/*
 * Runs one opening of the in-level wheel from enable to close. Enabling subscribes to the
 * controller's events, resets the wheel, fills the counters and draws the segments. A free click
 * or the spin event leads to Spin, whose end callback picks the segment and offers it as a result.
 * The no-thanks click or a finished video then takes that result, and whichever comes first wins,
 * because LuckyWheel hands it out once. Taking it starts the coroutine that flies the pieces in.
 * Disabling undoes the subscriptions and stops whatever still runs.
 */
#include "game/meta/PanelSpin.h"

#include "engine/anim/LegacyAnimation.h"
#include "engine/anim/Tween.h"
#include "engine/core/Engine.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/GameController.h"
#include "game/frame/ConfigLoader.h"
#include "game/frame/GameExtension.h"
#include "game/frame/GameUtils.h"
#include "game/frame/MainController.h"
#include "game/frame/MainModel.h"
#include "game/frame/SoundManager.h"
#include "game/meta/ItemSpin.h"
#include "game/meta/MetaUi.h"
#include "game/meta/WeaponPrize.h"
#include "game/meta/WheelSpin.h"
#include "game/services/AdsManager.h"
#include "game/services/TrackingManager.h"

namespace game {

namespace {

constexpr const char* SOUND_WIN = "spin-win";
constexpr const char* SKIN_FRAME = "skin";
constexpr const char* SKIN_ICON = "skin/icon-skin";

// A missing parent, child or component gives null, which MetaUi::SetIcon skips.
engine::Image* ImageAt(const engine::Ref<engine::GameObject>& parent, const char* path) {
    engine::GameObject* p = parent.Get();
    engine::Transform* child = p ? p->transform().Find(path) : nullptr;
    return child ? child->GetComponent<engine::Image>() : nullptr;
}

engine::LegacyAnimation* AnimationOf(const engine::Ref<engine::Button>& button) {
    engine::Button* b = button.Get();
    return b ? b->GetComponent<engine::LegacyAnimation>() : nullptr;
}

}  // namespace

void PanelSpin::Fields(engine::FieldVisitor& v) {
    v.Field("m_animation", m_animation);
    v.Field("m_spin", m_spin);
    v.Field("m_buttonSpin", m_buttonSpin);
    v.Field("m_buttonSpinAds", m_buttonSpinAds);
    v.Field("m_arrow", m_arrow);
    v.Field("m_rewards", m_rewards);
    v.Field("m_result", m_result);
    v.Field("m_textResult", m_textResult);
    v.Field("m_buttonX2Reward", m_buttonX2Reward);
    v.Field("m_buttonNoThanks", m_buttonNoThanks);
    v.Field("m_buttonBack", m_buttonBack);
    v.Field("m_pieceWeapon", m_pieceWeapon);
    v.Field("m_itemPuzzleWeapon", m_itemPuzzleWeapon);
    v.Field("m_completePuzzleWeapon", m_completePuzzleWeapon);
    v.Field("m_textCoin", m_textCoin);
    v.Field("m_textHeart", m_textHeart);
    v.Field("m_textPieceWeapon", m_textPieceWeapon);
}

void PanelSpin::Awake() {
    Messages("SpinOnclick", &PanelSpin::SpinOnclick);
    Messages("SpinAdsOnclick", &PanelSpin::SpinAdsOnclick);
    Messages("X2RewardOnclick", &PanelSpin::X2RewardOnclick);
    Messages("GotOnclick", &PanelSpin::GotOnclick);
    Messages("CloseOnclick", &PanelSpin::CloseOnclick);
    Messages("Close", &PanelSpin::Close);
    // The braces fill LuckyWheel::Parts by position, so the order must match its declaration.
    // Several neighbours share a type (result, back, x2 and no-thanks are all game objects), so
    // swapping two still compiles but wires the wrong control.
    m_wheel.Attach({m_spin, m_arrow, m_buttonSpin, m_buttonSpinAds, m_result, m_buttonBack, m_buttonX2Reward,
                    m_buttonNoThanks, m_pieceWeapon, m_itemPuzzleWeapon, m_completePuzzleWeapon, m_textPieceWeapon},
                   true);
}

// ---- Opening and closing ---------------------------------------------------------------------

void PanelSpin::OnEnable() {
    MainController::updateSpinEvent.Add(this, &PanelSpin::OnUpdateSpin);
    MainController::doLuckySpinEvent.Add(this, &PanelSpin::OnSpin);
    MainController::updateCoinEvent.Add(this, &PanelSpin::OnUpdateCoin);
    MainController::updateHeartEvent.Add(this, &PanelSpin::OnUpdateHeart);
    // The panel is hidden, not destroyed, on closing, so the flags left by the last opening must
    // be reset here.
    m_buttonSpinActive = true;
    m_closing = false;
    m_wheel.Open();
    // The handlers are called by hand once, so the buttons and counters show the model's present
    // values without waiting for an event.
    OnUpdateSpin();
    OnUpdateCoin(MainModel::totalCoin);
    OnUpdateHeart(MainModel::totalHeart, std::nullopt);
    InitializedPieceSkin();
}

void PanelSpin::OnDisable() {
    MainController::updateSpinEvent.Remove(this, &PanelSpin::OnUpdateSpin);
    MainController::doLuckySpinEvent.Remove(this, &PanelSpin::OnSpin);
    MainController::updateCoinEvent.Remove(this, &PanelSpin::OnUpdateCoin);
    MainController::updateHeartEvent.Remove(this, &PanelSpin::OnUpdateHeart);
    m_wheel.Halt();
    StopAllCoroutines();
    // The handles belong to coroutines just stopped; the next opening starts with an empty list.
    m_clips.clear();
}

void PanelSpin::CloseOnclick() {
    MetaUi::Click();
    // A second click while the closing clip runs would restart it, so it gets only the click
    // sound.
    if (m_closing) return;
    m_closing = true;
    m_wheel.Stop();
    engine::LegacyAnimation* animation = m_animation.Get();
    // Play returns without calling its callback when the clip is missing. Closing directly here
    // keeps the level from staying paused in that case.
    if (!animation || !MetaUi::HasClip(*animation, CLIP_CLOSE)) {
        Close();
        return;
    }
    // The callback runs later, so it holds a Ref and looks the panel up again instead of keeping a
    // raw pointer.
    engine::Ref<PanelSpin> self(this);
    Play(animation, CLIP_CLOSE, [self] {
        if (PanelSpin* panel = self.Get()) panel->Close();
    });
    // The flag turns false at the first accepted click on either spin control and true only at the
    // next opening, so the button's exit clip plays only if neither was used.
    if (!m_wheel.spinning() && m_buttonSpinActive)
        Play(AnimationOf(m_wheel.spinShown() ? m_buttonSpin : m_buttonSpinAds), CLIP_BUTTON_DOWN);
}

void PanelSpin::Close() {
    gameObject().SetActive(false);
    GameController::PauseAllProcessGame(false);
}

// ---- Spinning --------------------------------------------------------------------------------

void PanelSpin::OnUpdateSpin() {
    Play(m_animation.Get(), CLIP_OPEN);
    Play(AnimationOf(m_buttonSpin), CLIP_BUTTON_IDLE);
    Play(AnimationOf(m_buttonSpinAds), CLIP_BUTTON_IDLE);
    ShowSpinControl();
}

void PanelSpin::InitializedPieceSkin() { m_weaponPieces = LuckyWheel::FillPieceSegments(m_rewards); }

void PanelSpin::RandomWeaponPiece() {
    m_weaponPieces = WheelSpin::RandomWeaponPieces(static_cast<int>(m_rewards.size()));
}

void PanelSpin::SpinOnclick() {
    if (!m_wheel.ClickSpin()) return;
    // Cleared before Spin, so CloseOnclick leaves out the button's exit clip for the rest of this
    // opening.
    m_buttonSpinActive = false;
    Spin();
    TrackingManager::FreeSpinInGame();
}

void PanelSpin::SpinAdsOnclick() {
    if (!m_wheel.ClickSpin()) return;
    m_buttonSpinActive = false;
    LuckyWheel::SpinByVideo(PLACEMENT_SPIN, "PanelSpin");
}

void PanelSpin::OnSpin() { Spin(); }

void PanelSpin::Spin() {
    // Checked again here because OnSpin arrives without ClickSpin. A spin during closing would
    // also replace the closing clip on the same animation, and with it the callback that hides the
    // panel.
    if (m_closing || !m_wheel.CanSpin()) return;
    Play(m_animation.Get(), CLIP_SPIN);
    engine::Ref<PanelSpin> self(this);
    m_wheel.Start([self] {
        if (PanelSpin* panel = self.Get()) panel->SpinComplete();
    });
}

void PanelSpin::SpinComplete() {
    const int winner = m_wheel.Stopped(m_rewards);
    // A spin by video finds the count at 0 already: it never goes below.
    GameController::UpdateSpinQuantityIngame(MainModel::spinQuantityIngame > 0 ? -1 : 0, std::nullopt);
    // The index refers to m_rewards, the list passed to Stopped; -1 means no segment was found and
    // must not be used as an index.
    ItemSpin* segment = winner >= 0 ? m_rewards[static_cast<size_t>(winner)]->GetComponent<ItemSpin>() : nullptr;
    if (!segment) {
        engine::Log::Warning("PanelSpin: no segment under the pointer");
        // Starting the spin hid the back button, and with no result to take nothing else would
        // bring it back.
        MetaUi::Show(m_buttonBack, true);
        return;
    }
    // Kept for the later click, which reads the weapon and the piece count from the segment
    // itself.
    m_reward = segment;
    ShowResult(*segment);
}

void PanelSpin::ShowResult(ItemSpin& segment) {
    SoundManager::PlaySound(SOUND_WIN);
    MetaUi::Show(m_result, true);
    if (engine::GameObject* result = m_result.Get())
        if (engine::Transform* frame = result->transform().Find(SKIN_FRAME)) frame->gameObject().SetActive(true);
    MetaUi::Show(m_buttonX2Reward, true);
    MetaUi::Show(m_buttonNoThanks, true);
    MetaUi::SetIcon(ImageAt(m_result, SKIN_ICON), WeaponPrize::Avatar(segment.config));
    MetaUi::SetText(m_textResult, "X" + std::to_string(segment.pieceWeapon));
    // From here GotOnclick or the video callback can take the result; m_reward alone is not
    // enough, as it stays set after the pieces are taken.
    m_wheel.Offer();
}

void PanelSpin::GotOnclick() {
    MetaUi::Click();
    ItemSpin* segment = m_reward.Get();
    // The segment is tested first, so a missing one does not use up the waiting result.
    if (!segment || !m_wheel.Take()) return;
    ActiveButtonSpin();
    StartCoroutine(CollectPieceWeapon(segment->config, segment->pieceWeapon));
}

void PanelSpin::X2RewardOnclick() {
    MetaUi::Click();
    AdsManager* ads = AdsManager::api.Get();
    if (!ads) {
        // The result is still waiting after this return, so the no-thanks button can take the
        // single amount.
        engine::Log::Error("PanelSpin: no ad service for the doubled pieces");
        return;
    }
    engine::Ref<PanelSpin> self(this);
    ads->ShowVideoReward(PLACEMENT_X2, [self] {
        PanelSpin* panel = self.Get();
        ItemSpin* segment = panel ? panel->m_reward.Get() : nullptr;
        // The pieces taken meanwhile (or the panel closed) leave nothing to double.
        if (!segment || !panel->m_wheel.Take()) return;
        // A segment of 3 pieces gives 6 here, against 3 through GotOnclick.
        panel->StartCoroutine(panel->CollectPieceWeapon(segment->config, 2 * segment->pieceWeapon));
        panel->ActiveButtonSpin();
        TrackingManager::WatchAd(PLACEMENT_X2);
    });
}

void PanelSpin::ActiveButtonSpin() {
    Play(m_animation.Get(), CLIP_COMPLETE);
    ShowSpinControl();
}

engine::Routine PanelSpin::CollectPieceWeapon(int weapon, int pieces) {
    if (engine::GameObject* panel = m_pieceWeapon.Get())
        Play(panel->GetComponent<engine::LegacyAnimation>(), CLIP_PIECES);
    const engine::CoroutineHandle flight = m_wheel.CollectPieces(*this, weapon, pieces);
    // An empty handle means there was nothing to give and CollectPieces has already cleared the
    // result, so EndPieces is not needed.
    if (!flight.valid()) co_return;
    // For 3 pieces the flight takes 0.2 + 3 × 0.1 + 1.0 = 1.5 s; the piece panel stays up until
    // then.
    co_await flight;
    m_wheel.EndPieces();
}

void PanelSpin::OnUpdateCoin(int total) { MetaUi::SetText(m_textCoin, GameUtils::CoinToString(total)); }

void PanelSpin::OnUpdateHeart(int total, std::optional<engine::Vector3>) {
    MetaUi::SetText(m_textHeart, std::to_string(total));
}

void PanelSpin::OnUpdatePieceWeaponAnimation(int value, int total) { m_wheel.CountPieces(value, total); }

// ---- Controls --------------------------------------------------------------------------------

void PanelSpin::Play(engine::LegacyAnimation* animation, const char* clip, std::function<void()> onComplete) {
    // In each of these cases onComplete is dropped, not called, so a caller that depends on it
    // must check for the clip first.
    if (!animation || !gameObject().activeInHierarchy() || !MetaUi::HasClip(*animation, clip)) return;
    // One entry per animation: a new clip stops the old one on the same animation, whose callback
    // then does not run, while clips on other animations go on.
    for (auto& [held, handle] : m_clips) {
        if (held.Get() != animation) continue;
        StopCoroutine(handle);
        handle = StartCoroutine(GameExtension::Play(*animation, clip, false, std::move(onComplete)));
        return;
    }
    m_clips.emplace_back(*animation,
                         StartCoroutine(GameExtension::Play(*animation, clip, false, std::move(onComplete))));
}

// With 2 spins left the free button shows; at 0 the video button takes its place.
void PanelSpin::ShowSpinControl() { m_wheel.ShowSpinControl(MainModel::spinQuantityIngame > 0); }

}  // namespace game
