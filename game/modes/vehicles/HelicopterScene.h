#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "game/modes/vehicles/VehicleScene.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

/// The controller and HUD of a helicopter level: the level scene of the normal mode with
/// "music_helicopter", keys and shards, no boss bar, spins or cutscene hiding, play that starts
/// as soon as the level's goal announces itself, and the flight time counting down from when the
/// helicopter is ready. The tap hint and the helicopter's destruction hold the countdown; at zero
/// it stops, and the level goes on.
class HelicopterScene final : public VehicleScene {
    ENGINE_COMPONENT(HelicopterScene)

    static constexpr const char* MUSIC = "music_helicopter";
    /// The countdown turns red at this many seconds left.
    static constexpr float WARNING_SECONDS = 10.0f;

    /// The tap hint (a HandTutorialUI).
    engine::Ref<engine::GameObject> m_handTutorialUI;
    /// The flight time.
    engine::Ref<engine::Text> m_textTimeCountDown;

    void Fields(engine::FieldVisitor& v) override;
    void Start() override;
    void OnTargetUpdate(TargetType type) override;

    // Helicopter hub handlers.
    void OnUpdateTimeHelicopter(float duration);
    void OnReadyStart();
    void OnHandTutorialUI(bool active);
    void OnPauseTimePlay(bool pause);

    /// The countdown's text for `seconds` left: whole seconds (two digits at least), a point and
    /// hundredths, "Time: 75.00s".
    static std::string TimeText(float seconds);
    float timePlaying() const { return m_timePlaying; }
    bool isPauseTime() const { return m_isPauseTime; }

protected:
    void AddHandlers() override;
    void RemoveHandlers() override;
    const char* Music() const override { return MUSIC; }

private:
    engine::Routine ITimePlayingHelicopterCountDown(float time);
    void ShowTime(const std::string& text);
    /// Hides the walk, jump and auto-fire buttons, which a flight does not use.
    void HideGroundControls();

    float m_timePlaying = 0.0f;
    bool m_isPauseTime = false;
};

}  // namespace game
