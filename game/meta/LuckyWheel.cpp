/*
 * Drives a prize wheel for a host: its buttons, its turn, its start sound and the display of
 * weapon pieces won. Attach hands over the parts and Open resets them; Start then turns the wheel
 * and runs a callback when it stops, after which Stopped must be called to free the wheel and
 * learn the winning segment. For a piece prize CollectPieces grants the pieces and animates them,
 * and EndPieces clears the panels. m_spinning and the result panel together block a second spin.
 */
#include "game/meta/LuckyWheel.h"

#include "engine/anim/Tween.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/frame/MainController.h"
#include "game/frame/SoundManager.h"
#include "game/meta/ItemSpin.h"
#include "game/meta/MetaUi.h"
#include "game/meta/PieceFlight.h"
#include "game/meta/WeaponPrize.h"
#include "game/meta/WheelSpin.h"
#include "game/services/AdsManager.h"
#include "game/services/TrackingManager.h"

namespace game {

namespace {
constexpr const char* SOUND_START = "spin-start";
constexpr float COUNT_SECONDS = 1.0f;
}  // namespace

void LuckyWheel::Attach(Parts parts, bool realTime) {
    m_parts = std::move(parts);
    m_realTime = realTime;
    m_pieceDisplay.Attach(m_parts.textPieceWeapon, nullptr, realTime);
}

void LuckyWheel::Open() {
    m_pending = false;
    m_spinning = false;
    if (engine::Transform* wheel = m_parts.wheel.Get()) {
        wheel->SetLocalRotationZ(0.0f);
        // Follows the rotation reset, so that it works from the wheel's final angle of zero.
        WheelSpin::KeepUpright(*wheel);
    }
    MetaUi::Show(m_parts.result, false);
    MetaUi::Show(m_parts.pieceWeapon, false);
    SetInteractable(true);
    MetaUi::Show(m_parts.back, true);
    m_pieceDisplay.Set(0);
}

void LuckyWheel::Halt() {
    Stop();
    m_pending = false;
    m_pieceDisplay.Stop();
}

// A shown result also blocks the next spin, so that panel has to be hidden first, as EndPieces and
// Open do.
bool LuckyWheel::CanSpin() const { return !m_spinning && m_parts.wheel && !MetaUi::Shown(m_parts.result); }

bool LuckyWheel::ClickSpin() const {
    MetaUi::Click();
    return CanSpin();
}

void LuckyWheel::SpinByVideo(const std::string& placement, const char* owner) {
    AdsManager* ads = AdsManager::api.Get();
    if (!ads) {
        engine::Log::Error(std::string(owner) + ": no ad service for a spin");
        return;
    }
    // The callback captures just the placement, not this, so it can still run after the wheel is
    // gone.
    ads->ShowVideoReward(placement, [placement] {
        MainController::DoLuckySpin();
        TrackingManager::WatchAd(placement);
    });
}

bool LuckyWheel::Start(std::function<void()> stopped) {
    engine::Transform* wheel = m_parts.wheel.Get();
    if (!CanSpin() || !wheel) return false;
    MetaUi::Show(m_parts.back, false);
    MetaUi::Show(m_parts.result, false);
    // The sound of an earlier spin may still be playing; it is destroyed before its reference is
    // overwritten, or Stop could no longer reach it.
    if (engine::GameObject* sound = m_sound.Get()) engine::Destroy(sound);
    m_sound = SoundManager::PlaySound(SOUND_START);
    SetInteractable(false);
    // Stays set until Stopped or Open, so the callback has to lead to Stopped or CanSpin keeps
    // refusing.
    m_spinning = true;
    auto& turn = WheelSpin::Turn(*wheel, WheelSpin::DrawSteps(), m_realTime);
    turn.OnComplete(std::move(stopped));
    m_turn = &turn;
    return true;
}

int LuckyWheel::Stopped(const std::vector<engine::Ref<engine::RectTransform>>& segments) {
    m_turn = nullptr;
    m_spinning = false;
    SetInteractable(true);
    const engine::RectTransform* arrow = m_parts.arrow.Get();
    // -1 tells the caller that without an arrow no winner can be read.
    return arrow ? WheelSpin::FindWinner(*arrow, segments) : -1;
}

void LuckyWheel::Stop() {
    if (engine::Tween* turn = m_turn.Get()) turn->Kill();
    m_turn = nullptr;
    if (engine::GameObject* sound = m_sound.Get()) engine::Destroy(sound);
    m_sound = nullptr;
}

void LuckyWheel::SetInteractable(bool interactable) {
    MetaUi::SetInteractable(m_parts.spin, interactable);
    MetaUi::SetInteractable(m_parts.spinAds, interactable);
}

void LuckyWheel::ShowSpinControl(bool spin) {
    if (engine::Button* button = m_parts.spin.Get()) button->gameObject().SetActive(spin);
    if (engine::Button* button = m_parts.spinAds.Get()) button->gameObject().SetActive(!spin);
}

bool LuckyWheel::spinShown() const {
    const engine::Button* spin = m_parts.spin.Get();
    return spin && spin->gameObject().activeSelf();
}

// Reads and clears m_pending in one step, so of two calls in a row the second gets false and
// cannot act twice.
bool LuckyWheel::Take() {
    if (!m_pending) return false;
    m_pending = false;
    return true;
}

std::vector<int> LuckyWheel::FillPieceSegments(const std::vector<engine::Ref<engine::RectTransform>>& segments) {
    const std::vector<int> drawn = WheelSpin::RandomWeaponPieces(static_cast<int>(segments.size()));
    for (size_t i = 0; i < segments.size(); ++i) {
        engine::RectTransform* rect = segments[i].Get();
        // A missing segment is skipped without shifting the others, so drawn[i] still belongs to
        // segments[i].
        ItemSpin* segment = rect ? rect->GetComponent<ItemSpin>() : nullptr;
        if (!segment) continue;
        // With six segments and four weapons drawn, segments 4 and 5 are cleared, which removes
        // what an earlier fill left there.
        if (i < drawn.size()) {
            segment->Initialized(WeaponPrize::CoinWeaponId(drawn[i]));
        } else {
            segment->Clear();
        }
    }
    return drawn;
}

engine::CoroutineHandle LuckyWheel::CollectPieces(engine::Behaviour& host, int weapon, int pieces) {
    if (pieces <= 0 || weapon < 0) {
        // An empty segment gives nothing; the result still makes way.
        MetaUi::Show(m_parts.result, false);
        MetaUi::Show(m_parts.back, true);
        return {};
    }
    MetaUi::Show(m_parts.pieceWeapon, true);
    MetaUi::Show(m_parts.noThanks, false);
    MetaUi::Show(m_parts.x2, false);
    if (engine::GameObject* panel = m_parts.pieceWeapon.Get())
        if (engine::Transform* icon = panel->transform().Find("icon"))
            MetaUi::SetIcon(icon->GetComponent<engine::Image>(), WeaponPrize::Avatar(weapon));
    // The pieces are credited before the flight starts, so stopping the animation does not lose
    // them.
    MainController::UpdatePieceWeapon(weapon, pieces);
    // The copies fly over the whole wheel, in its panel's units.
    engine::Transform* wheel = m_parts.wheel.Get();
    engine::Transform* over = wheel && wheel->parent() ? wheel->parent() : &host.transform();
    engine::Ref<engine::Behaviour> owner(host);
    return host.StartCoroutine(
        PieceFlight::Fly({m_parts.itemPuzzleWeapon, over, m_parts.completePuzzleWeapon, m_realTime}, weapon, pieces,
                         [this, owner](int value, int total, bool count) {
                             // The callback uses this, so it first checks that the host still
                             // exists; the wheel must therefore not be destroyed before its host.
                             if (!owner.Get()) return;
                             if (count) {
                                 CountPieces(value, total);
                             } else {
                                 m_pieceDisplay.SetTotal(total);
                                 m_pieceDisplay.Set(value);
                             }
                         }));
}

void LuckyWheel::EndPieces() {
    MetaUi::Show(m_parts.pieceWeapon, false);
    MetaUi::Show(m_parts.result, false);
    MetaUi::Show(m_parts.back, true);
}

void LuckyWheel::CountPieces(int value, int total) {
    // The total goes first because each step of the count writes it beside the value.
    m_pieceDisplay.SetTotal(total);
    m_pieceDisplay.CountTo(value, COUNT_SECONDS);
}

}  // namespace game
