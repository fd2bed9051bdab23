#pragma once

#include <optional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/render/VirtualCamera.h"

namespace engine {
class CameraBrain;
class CameraConfiner2D;
class Collider2D;
class GameObject;
class ImpulseSource;
class Transform;
class Tween;

}  // namespace engine

namespace game {

class BackgroundParallax;

/// The level camera of the main-map levels, on the main camera next to the camera brain. It
/// moves a follow point after the player (the rider in a motorbike level), smoothly and with a vertical dead zone; the
/// player's virtual camera tracks that point inside the border of the level area the player is in. It zooms and shakes
/// on request, lets level zones hand the view to other virtual cameras and back, moves the background layers, and sends
/// the revival heart once it has reached the save point.
class CameraMovement : public engine::Behaviour {
    ENGINE_COMPONENT(CameraMovement)

public:
    /// Rise of the character above the last ground height that moves the view up.
    static constexpr float DEAD_ZONE = 4.0f;
    /// Seconds between the revival camera event and the heart's flight.
    static constexpr float REVIVE_DELAY = 0.5f;
    /// Frames before the confiner is switched to another border, and after.
    static constexpr int BORDER_SWITCH_FRAMES = 3;

    /// The level's zoom: the camera's starting size is its lens size times this (1: as set).
    float m_scale = 1.0f;
    /// Follow smoothing time at the base lens size, seconds.
    float m_smoothTime = 0.2f;
    /// The point the player's virtual camera follows.
    engine::Ref<engine::Transform> m_cameraFollowTarget;
    /// The player's virtual camera.
    engine::Ref<engine::VirtualCamera> m_camera;
    /// Makes the shakes; its default velocity is the unit of shake strength.
    engine::Ref<engine::ImpulseSource> m_shaker;
    /// Key points (time 0..1, value) of the loop shake.
    std::vector<engine::Vector2> m_shakeLoopCurve;
    /// Background layers; layer 0 is the reference layer.
    std::vector<engine::Ref<BackgroundParallax>> m_parallax;
    /// Border shape template of the border tools.
    engine::Ref<engine::GameObject> m_objectBoder;
    /// Border shapes of the level's camera areas.
    std::vector<engine::Ref<engine::Collider2D>> borders;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

    // Hub handlers.
    void OnVirtualCameraActive(engine::VirtualCamera* to, engine::VirtualCamera* from);
    void OnFinish(engine::Vector2 startFinishPoint, engine::Vector2 finishPoint);
    /// The motorbike ride is over: the view stays where it is.
    void OnFinishRide();
    void OnUpdateTargetY(float y);
    void OnUpdateTarget(engine::Vector3 targetPos);
    void OnZoom(float ratio, float time);
    void OnUpdateBlendTime(float time);
    void OnLoadSavePoint(std::optional<engine::Vector2> savePoint);
    void OnMaskTeleClosed(engine::Vector3 destination);
    void OnUpdateTargetVirtualCamera(engine::GameObject* target);
    void OnShake();
    void OnShakeWeak();
    void OnShakeLoop(float time);
    void OnShakeCustomLoop(float force, float time);
    void OnVibrate(float force);
    void OnVibrateY();

    /// Switches the confiner to the border of the area that holds destination (the base border
    /// outside every area), a few frames later.
    void UpdateBorder(engine::Vector2 destination);
    /// Border tools: a new border from m_objectBoder named "Boder-" + index, and its removal.
    void AddBoder(int index);
    void DeleteBoder(int index);

    bool stopped() const { return m_stop; }
    float targetY() const { return m_targetY; }
    float targetSize() const { return m_targetSize; }
    float baseSize() const { return m_baseSize; }
    engine::GameObject* target() const { return m_target.Get(); }
    engine::VirtualCamera* liveCamera() const { return m_virtualLiveCamera.Get(); }

private:
    engine::Routine IStart();
    engine::Routine DelayRevive();
    engine::Routine IDelayActiveConfiner(engine::Ref<engine::Collider2D> border);
    void FollowStep(float deltaTime);
    void UpdateParallax(float size);
    void ScaleParallax(float size);
    void Shake(float duration, int shape, float strength);
    void KillTweener();
    engine::GameObject* FindPlayer() const;

    bool m_stop = false;
    bool m_firstTime = false;
    float m_targetY = 0.0f;
    float m_baseSize = 5.0f;
    float m_startSize = 5.0f;
    float m_targetSize = 5.0f;
    float m_currentParallaxSize = 5.0f;
    engine::Vector3 m_velocity;
    engine::Ref<engine::Tween> m_tweener;
    engine::Ref<engine::Tween> m_lensTweener;
    engine::Ref<engine::GameObject> m_target;
    engine::Ref<engine::CameraBrain> m_brain;
    engine::Ref<engine::VirtualCamera> m_virtualLiveCamera;
    engine::Ref<engine::CameraConfiner2D> m_playerCameraConfiner;
    engine::Ref<engine::Collider2D> m_baseBorder;
};

}  // namespace game
