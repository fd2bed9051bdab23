#pragma once

#include "engine/core/Event.h"

namespace game {

/// The motorbike mode's event hub: the moments of a ride between the pacing object, the rider,
/// the follow camera and the monsters. Each event is a static list of handlers; raising one with
/// no handler does nothing. Main thread only.
class MotoController {
public:
    MotoController() = delete;

    /// The rider has ridden in to the start line.
    static inline engine::Event<> onBeginEvent;
    static inline engine::Event<> onReadyEvent;
    /// The ride time is over.
    static inline engine::Event<> onCompletedEvent;
    /// The rider's health ran out.
    static inline engine::Event<> onFailedEvent;
    /// The ride is completed: the rider finishes, the camera stops following.
    static inline engine::Event<> onFinishEvent;
    /// Every listening monster still alive dies at once.
    static inline engine::Event<> onKillMonsterEvent;
    /// Enemy bullets in flight go.
    static inline engine::Event<> onKillBulletEvent;
    /// Every listening monster stops acting.
    static inline engine::Event<> onStopAllMonsterEvent;
    /// The camera follow offset in x the bike asks for.
    static inline engine::Event<float> onDistanceCameraEvent;

    static void Begin();
    static void Ready();
    static void CompletedMission();
    static void FailedMission();
    /// Raises onKillMonsterEvent, onKillBulletEvent, then onFinishEvent.
    static void Finish();
    /// Raises onKillMonsterEvent, then onKillBulletEvent.
    static void KillAllMonsterAndBullet();
    /// Raises onStopAllMonsterEvent, then onKillBulletEvent.
    static void StopAllMonster();
    static void DistanceCamera(float offsetX);
};

}  // namespace game
