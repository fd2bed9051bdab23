/*
 * Runs the level's pause menu, whose active state is itself the pause: OnEnable freezes the time
 * scale and raises MainModel::paused, and OnDisable undoes both, so buttons that leave resume play
 * through Hide. Awake binds the handlers by name, and Start copies stored settings onto the
 * controls. Restart, home and skip then hand over to GameController.
 */
#include "game/core/PanelPause.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/platform/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "game/core/GameController.h"
#include "game/frame/GameConstant.h"
#include "game/frame/MainModel.h"
#include "game/frame/SoundManager.h"
#include "game/services/AdsManager.h"
#include "game/services/TrackingManager.h"

namespace game {

void PanelPause::Fields(engine::FieldVisitor& v) {
    v.Field("m_music", m_music);
    v.Field("m_sound", m_sound);
    v.Field("m_vibration", m_vibration);
    v.Field("m_buttonSkip", m_buttonSkip);
}

// The strings are the names the scene data calls, so renaming a handler must leave its string as
// it is or change the data too.
void PanelPause::Awake() {
    Messages("RestartOnclick", &PanelPause::RestartOnclick);
    Messages("HomeOnclick", &PanelPause::HomeOnclick);
    Messages("CloseOnclick", &PanelPause::CloseOnclick);
    Messages("SkipLevelOnclick", &PanelPause::SkipLevelOnclick);
    Messages("MusicOnclick", &PanelPause::MusicOnclick);
    Messages("SoundOnclick", &PanelPause::SoundOnclick);
    Messages("VibrationOnclick", &PanelPause::VibrationOnclick);
}

void PanelPause::Start() {
    // Without notifying: showing the stored switches must not store them again (or click).
    if (engine::Toggle* music = m_music.Get()) music->SetIsOnWithoutNotify(SoundManager::IsMusicOn());
    if (engine::Toggle* sound = m_sound.Get()) sound->SetIsOnWithoutNotify(SoundManager::IsSoundOn());
    if (engine::Button* skip = m_buttonSkip.Get()) skip->gameObject().SetActive(MainModel::IsNormal());
}

void PanelPause::OnEnable() {
    engine::Time::timeScale = 0.0f;
    MainModel::paused = true;
}

void PanelPause::OnDisable() {
    // Sets the scale to 1 outright; a different scale in force before the menu opened is not
    // brought back.
    engine::Time::timeScale = 1.0f;
    MainModel::paused = false;
}

void PanelPause::Hide() { gameObject().SetActive(false); }

void PanelPause::CloseOnclick() {
    SoundManager::PlayClick();
    Hide();
}

void PanelPause::RestartOnclick() {
    SoundManager::PlayClick();
    // Hiding comes first so that OnDisable has restored the time scale and the paused flag before
    // the level restarts.
    Hide();
    const int level = MainModel::mapLevel;
    // In normal mode level 27 or 44 reports a replay and level 26 reports nothing.
    if (MainModel::IsNormal() && (level == REPLAY_LEVEL_A || level == REPLAY_LEVEL_B)) TrackingManager::Replay(level);
    if (MainModel::IsHelicopter()) TrackingManager::RestartLevelHelicopter(level);
    // Despite its name, the flag blocks the revive offer while it is true.
    MainModel::canRivive = true;
    GameController::RestartGame();
}

void PanelPause::HomeOnclick() {
    SoundManager::PlayClick();
    Hide();
    if (MainModel::IsChallenge()) MainModel::levelResult.reset();
    MainModel::canRivive = true;
    MainModel::CompleteLevelTryWeapon();
    MainModel::CompleteLevelTryTeam();
    GameController::QuitLevel();
}

void PanelPause::SkipLevelOnclick() {
    SoundManager::PlayClick();
    AdsManager* ads = AdsManager::api.Get();
    if (!ads) {
        engine::Log::Warning("PanelPause: no ad service; the skip video cannot be offered");
        // The menu stays open and the level stays paused.
        return;
    }
    // The callback runs later, when the panel may be gone; the skip is still granted then, and
    // only the hiding is left out.
    engine::Ref<PanelPause> self(this);
    // The no-revive flag is raised only once the skip is granted: raised before the video, an
    // unwatched video would leave it set and a later death would open no revive offer at all.
    ads->ShowVideoReward(SKIP_PLACEMENT, [self] {
        TrackingManager::WatchAd(SKIP_PLACEMENT);
        MainModel::canRivive = true;
        GameController::SkipLevel();
        if (PanelPause* panel = self.Get()) panel->Hide();
    });
}

void PanelPause::MusicOnclick() {
    SoundManager::PlayClick();
    // The mute flag is the opposite of the toggle: switched on gives MuteMusic(false, true).
    if (engine::Toggle* music = m_music.Get()) SoundManager::MuteMusic(!music->isOn(), true);
}

void PanelPause::SoundOnclick() {
    SoundManager::PlayClick();
    if (engine::Toggle* sound = m_sound.Get()) SoundManager::MuteSound(!sound->isOn(), true);
}

void PanelPause::VibrationOnclick() { SoundManager::PlayClick(); }

}  // namespace game
