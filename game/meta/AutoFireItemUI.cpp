/*
 * Drives the card of one auto-fire world: its look follows the player's level and today's plays,
 * and its button starts a run. Init stores the world's data and UpdateUI draws it, so Init has to
 * come before the first enabling. The first run of the day starts directly; a replay costs coins,
 * a rewarded video or nothing, depending on the remote price. Replays go through StartRun, which
 * logs the kind of payment before starting the mode.
 */
#include "game/meta/AutoFireItemUI.h"

#include "engine/anim/TransformTweens.h"
#include "engine/anim/Tweens.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/frame/GameConstant.h"
#include "game/frame/GameExtension.h"
#include "game/frame/MainController.h"
#include "game/frame/MainModel.h"
#include "game/frame/PopupType.h"
#include "game/frame/RemoteConfig.h"
#include "game/frame/SoundManager.h"
#include "game/home/MainScene.h"
#include "game/meta/RewardedVideo.h"
#include "game/modes/autofire/AutoFireController.h"
#include "game/modes/autofire/AutoFireModel.h"
#include "game/services/TrackingManager.h"

namespace game {

namespace {

std::string WithValue(std::string format, const std::string& value) {
    // Replaces the first "{0}" alone: "x{0}" with "5" becomes "x5". A format without the mark is
    // returned unchanged.
    if (const size_t at = format.find("{0}"); at != std::string::npos) format.replace(at, 3, value);
    return format;
}

/// The home screen is already on its way to a level: a further start must not pay or count.
bool HomeLeaving() {
    const MainScene* home = engine::GameObject::FindObjectOfType<MainScene>();
    // Without a MainScene the answer is false, so the card can still start a run.
    return home && home->stopped();
}

}  // namespace

void AutoFireItemUI::Fields(engine::FieldVisitor& v) {
    v.Field("m_bg", m_bg);
    v.Field("m_lineSelect", m_lineSelect);
    v.Field("m_textName", m_textName);
    v.Field("m_textWaves", m_textWaves);
    v.Field("m_buttonPlay", m_buttonPlay);
    v.Field("m_textButtonPlay", m_textButtonPlay);
    v.Field("m_lockMaterial", m_lockMaterial);
    v.Field("m_spritesButton", m_spritesButton);
}

void AutoFireItemUI::Awake() {
    Messages("PlayOnclick", &AutoFireItemUI::PlayOnclick);
    Messages("InfoOnclick", &AutoFireItemUI::InfoOnclick);
}

// Redrawn on each enabling, so a level gained or a run played while the card was off shows up.
void AutoFireItemUI::OnEnable() { UpdateUI(); }

// Stores the data without drawing it; a card that is already enabled needs an UpdateUI call
// afterwards.
void AutoFireItemUI::Init(int worldIndex) {
    m_worldIndex = worldIndex;
    m_data = AutoFireModel::GetWorldData(worldIndex);
}

void AutoFireItemUI::UpdateUI() {
    // The level must be passed, not just reached: with levelUnlock 10 the world is locked at level
    // 10 and opens at 11.
    m_isUnlocked = MainModel::mapLevel > m_data.levelUnlock;
    m_isReplay = AutoFireModel::GetTimesPlayedToday(m_worldIndex) > 0;
    // Assigned on every refresh, so a card drawn as locked gives up the lock material once the
    // world opens.
    const std::string material = m_isUnlocked ? std::string() : m_lockMaterial;
    if (engine::Image* bg = m_bg.Get()) {
        bg->SetSprite(m_data.theme);
        bg->SetNativeSize();
        bg->SetMaterial(material);
    }
    if (engine::Text* name = m_textName.Get()) name->SetText(m_data.name);
    if (engine::Text* waves = m_textWaves.Get()) {
        waves->SetText(m_isUnlocked ? WithValue(FORMAT_WAVES, std::to_string(m_data.levelPaths.size()))
                                    : WithValue(FORMAT_LOCKED, std::to_string(m_data.levelUnlock)));
    }
    if (engine::Button* play = m_buttonPlay.Get()) {
        if (auto* image = play->GetComponent<engine::Image>()) {
            // Picture 0 is for a replay and 1 for the first run of the day. A list that is too
            // short leaves the present sprite.
            const size_t picture = m_isReplay ? 0 : 1;
            if (picture < m_spritesButton.size()) image->SetSprite(m_spritesButton[picture]);
            image->SetMaterial(material);
        }
    }
    std::string label;
    if (m_isReplay) {
        const int price = RemoteConfig::costCoinAutoFire;
        // The sign of the price picks the label, matching PlayOnclick: 50 asks for coins, 0 for a
        // video, and -1 reads "Replay" and is free.
        label = price > 0    ? WithValue(FORMAT_COIN_REPLAY, std::to_string(price))
                : price == 0 ? TEXT_AD_REPLAY
                             : "Replay";
    } else {
        label = m_isUnlocked ? "Play" : "Locked";
    }
    if (engine::Text* text = m_textButtonPlay.Get()) text->SetText(label);
}

void AutoFireItemUI::PlayOnclick() {
    SoundManager::PlaySound(GameConstant::AUDIO_CLICK);
    // m_isUnlocked dates from the last UpdateUI, while today's plays and the price are read afresh
    // below.
    if (!m_isUnlocked || HomeLeaving()) return;
    if (AutoFireModel::GetTimesPlayedToday(m_worldIndex) == 0) {
        AutoFireController::PlayMode(m_worldIndex);
        TrackingManager::ButtonImpression("PLAY_AUTOFIRE");
        return;
    }
    const int price = RemoteConfig::costCoinAutoFire;
    if (price == 0) {
        ReplayByVideo();
        return;
    }
    if (price > 0) {
        // At price 100, a player with 60 coins gets the popup and pays nothing; one with exactly
        // 100 pays and starts.
        if (MainModel::totalCoin < price) {
            MainController::OpenPopup(PopupType::WatchAds, std::string(WATCH_ADS_DATA));
            return;
        }
        MainController::UpdateCoin(-price);
        StartRun("coin");
        return;
    }
    StartRun("free");
}

void AutoFireItemUI::StartRun(const std::string& type) {
    // Today's count is read before PlayMode is called, so a change made there is not part of the
    // logged number.
    TrackingManager::ImpressionButtonReplayAutoFire(m_worldIndex, AutoFireModel::GetTimesPlayedToday(m_worldIndex),
                                                    type);
    AutoFireController::PlayMode(m_worldIndex);
}

void AutoFireItemUI::ReplayByVideo() {
    // The callback captures nothing and works on the card handed to it.
    RewardedVideo::Show<AutoFireItemUI>(*this, REPLAY_PLACEMENT, [](AutoFireItemUI& card) {
        // The video may close after another start has begun to leave the home screen.
        if (HomeLeaving()) return;
        card.StartRun("ads");
        TrackingManager::WatchAd(REPLAY_PLACEMENT);
    });
}

void AutoFireItemUI::InfoOnclick() {
    SoundManager::PlaySound(GameConstant::AUDIO_CLICK);
    // Needs no unlocked world, so the reward of a locked one can be looked at too.
    AutoFireController::ShowRewardInfo(m_data.reward);
}

void AutoFireItemUI::OnPointerEnter(const engine::PointerEventData&) { Hover(true); }

void AutoFireItemUI::OnPointerExit(const engine::PointerEventData&) { Hover(false); }

void AutoFireItemUI::Hover(bool on) {
    GameExtension::SetActive(m_lineSelect, on);
    engine::Transform& card = transform();
    // Ends the previous hover tween first, or two tweens would pull the scale in different
    // directions when the pointer enters and leaves quickly.
    engine::TransformTweens::DOKill(card);
    // Jumps to the starting end of the movement, so it runs the full way between 1 and HOVER_SCALE
    // even if the last one was cut off midway.
    card.SetLocalScale(engine::Vector3::one() * (on ? 1.0f : HOVER_SCALE));
    engine::TransformTweens::DOScale(card, on ? HOVER_SCALE : 1.0f, HOVER_TIME).SetUpdate(true);
}

}  // namespace game
