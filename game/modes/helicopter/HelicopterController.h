#pragma once

#include "engine/core/Event.h"
#include "engine/core/Vector3.h"

namespace game {

/// The helicopter mode's event hub: the flight's moments between the helicopter, the player
/// riding in its door, the mode's scene, the laser line and the monsters. Each event is a static
/// list of handlers; raising one with no handler does nothing. Main thread only.
class HelicopterController {
public:
    HelicopterController() = delete;

    /// The helicopter found the player: the player stops, the flight time is shown.
    static inline engine::Event<> onInitHelicopterEvent;
    /// The approach started: the door opens.
    static inline engine::Event<> onBeginEvent;
    /// The door is open: the flight begins and the player may fire.
    static inline engine::Event<> onReadyEvent;
    /// The helicopter reached the finish point.
    static inline engine::Event<> onFinishEvent;
    static inline engine::Event<> onKillMonsterEvent;
    static inline engine::Event<> onKillBulletEvent;
    static inline engine::Event<> onStopAllMonsterEvent;
    /// Seconds of flight to show.
    static inline engine::Event<float> onUpdateTimePlayEvent;
    /// The player's aim root (world position) and the laser angle in degrees.
    static inline engine::Event<engine::Vector3, float> onUpdateLaserGunEvent;
    /// The tap hint is shown (true) or tapped away (false).
    static inline engine::Event<bool> onHandTutorialUIEvent;
    /// The flight countdown pauses (true) or goes on (false).
    static inline engine::Event<bool> onPauseTimePlay;

    static void Init();
    static void Begin();
    static void Ready();
    /// Raises onKillMonsterEvent, onKillBulletEvent, then onFinishEvent.
    static void Finish();
    /// Raises onKillMonsterEvent, then onKillBulletEvent.
    static void KillAllMonsterAndBullet();
    /// Raises onStopAllMonsterEvent, then onKillBulletEvent.
    static void StopAllMonster();
    static void UpdateTimeUI(float time);
    static void UpdateLaserGun(engine::Vector3 worldPos, float angle);
    static void HandTutorialUI(bool active);
    static void PauseTimePlay(bool pause);
};

}  // namespace game
