#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Toggle;
}  // namespace engine

namespace game {

/// The pause menu of a level: while it is shown the level stands still (time scale 0 and
/// MainModel::paused). Its buttons restart the level, go home, skip the level for a rewarded
/// video or just close the menu; its toggles switch the music and the sound effects and store
/// the choice. The buttons reach it through data-set calls to the operations ending in Onclick.
class PanelPause : public engine::Behaviour {
    ENGINE_COMPONENT(PanelPause)

    /// Map levels whose restart is reported as a replay (normal mode only).
    static constexpr int REPLAY_LEVEL_A = 27;
    static constexpr int REPLAY_LEVEL_B = 44;
    /// Rewarded-video placement of the skip button.
    static constexpr const char* SKIP_PLACEMENT = "PAUSE_SKIP_LEVEL";

    /// Music on or off.
    engine::Ref<engine::Toggle> m_music;
    /// Sound effects on or off.
    engine::Ref<engine::Toggle> m_sound;
    /// Vibration toggle: only clicks.
    engine::Ref<engine::Toggle> m_vibration;
    /// The skip-level button, shown in normal mode only.
    engine::Ref<engine::Button> m_buttonSkip;

    /// Hides the menu and restarts the level; no revive offer opens while leaving.
    void RestartOnclick();
    /// Hides the menu, ends running weapon and team trials and abandons the level.
    void HomeOnclick();
    /// Hides the menu.
    void CloseOnclick();
    /// Offers the skip video; once it is watched to its reward the level counts as finished
    /// and the menu hides. An unwatched video changes nothing.
    void SkipLevelOnclick();
    /// Stores the music toggle's state as the music switch.
    void MusicOnclick();
    /// Stores the sound toggle's state as the sound-effects switch.
    void SoundOnclick();
    /// Only the click.
    void VibrationOnclick();

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Hide();
};

}  // namespace game
