#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class BoxCollider2D;
class Tween;
}  // namespace engine

namespace game {

/// Pans the level camera to a point of interest: a marker travels from the zone to the point
/// while the camera follows it, then the zone's virtual camera (standing at the point) takes
/// over. Started by the player entering the zone or by its trigger key; the camera goes back
/// to the player when the player leaves, the key turns off, or by itself after a delay. In
/// Counter mode the zone locks after its allowed number of pans.
class ObjectTriggerVirtualCamera final : public engine::Behaviour {
    ENGINE_COMPONENT(ObjectTriggerVirtualCamera)

    enum class VirtualState { Area = 0, Trigger = 1 };
    friend engine::EnumNameTable EnumNamesOf(VirtualState) {
        static constexpr engine::EnumName names[] = {{"Area", VirtualState::Area}, {"Trigger", VirtualState::Trigger}};
        return {names};
    }
    enum class StateActive { Loop = 0, Counter = 1 };
    friend engine::EnumNameTable EnumNamesOf(StateActive) {
        static constexpr engine::EnumName names[] = {{"Loop", StateActive::Loop}, {"Counter", StateActive::Counter}};
        return {names};
    }

    /// Started by its zone (Area) or by its trigger key only.
    VirtualState m_virtualState = VirtualState::Area;
    /// The zone, on only in the Area state.
    engine::Ref<engine::BoxCollider2D> m_boxCollider2D;
    /// The trigger key that starts the camera move (empty: none).
    std::string m_keyTrigger;
    /// Seconds of the pan to the point.
    float m_timeMove = 1.0f;
    /// Where the camera moves to (world point).
    engine::Vector3 m_positionCamera;
    /// Starts every time (Loop) or only `m_loopCounter` times.
    StateActive m_activeState = StateActive::Loop;
    /// Times it may start in the Counter state.
    int m_loopCounter = 1;
    /// The main camera takes over again after the delay.
    bool m_isRevertCameraMain = false;
    /// Seconds before the main camera takes over again.
    float m_timeDelayRevertCameraMain = 1.0f;
    /// The virtual camera moved and shown.
    engine::Ref<engine::GameObject> m_objectVirtualCamera;
    /// The marker the level camera follows during the pan.
    engine::Ref<engine::Transform> m_target;
    /// Played on arrival when set; looping with m_loop.
    std::string m_audioClip;
    /// Its sound loops while the camera move lasts.
    bool m_loop = false;

    engine::Ref<engine::GameObject> m_player;
    engine::Ref<engine::Tween> m_tweener;
    engine::CoroutineHandle m_revertRoutine;
    /// Pans left in Counter mode; -1 and falling in Loop mode.
    int m_loopCount = -1;
    /// A pan started by the player's entering is under way.
    bool m_movingCamera = false;

    /// Counter mode with no pan left: the zone ignores the player and its key.
    bool m_hasLockActive() const { return m_activeState == StateActive::Counter && m_loopCount <= 0; }
    engine::Vector3 PositionCamera() const { return m_positionCamera; }
    /// The looping arrival sound now playing, if any.
    engine::GameObject* loopSound() const { return m_loopSound.Get(); }

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

    void OnKeyTrigger(const std::string& key, bool state);
    /// Editor tools: stores the point and moves the virtual camera there; switches the box by mode.
    void UpdatePositionCamera(engine::Vector3 position);
    void UpdateVirtualState();

private:
    void MoveCamera();
    void OnArrived();
    void BackToPlayer();
    void ResetTarget();
    void StopLoopSound();
    engine::GameObject* PlayerObject();
    engine::Routine IWaitRevertCameraMain();

    engine::Ref<engine::GameObject> m_loopSound;
};

}  // namespace game
