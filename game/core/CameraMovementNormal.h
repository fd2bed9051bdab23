#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace engine {
class Camera;
class Component;
class GameObject;
class Tween;
}  // namespace engine

namespace game {

class BackgroundParallax;

/// The camera of the challenge mode's level: it moves the main camera object itself, smoothly,
/// towards the player, a boss, the level's finish or a point of interest after a wave, and
/// keeps the view inside the level by casting rays to border colliders every frame
/// (CameraBorders). It also drives the background layers under m_background.
class CameraMovementNormal : public engine::Behaviour {
    ENGINE_COMPONENT(CameraMovementNormal)

public:
    enum class State { Player = 0, Boss = 1, Finish = 2, Wave = 3 };

    static constexpr float DEAD_ZONE = 4.0f;
    /// The view's centre sits this far above the followed height.
    static constexpr float VIEW_ABOVE = 1.0f;
    static constexpr float WAVE_HOLD = 2.0f;
    static constexpr float REVIVE_DELAY = 0.5f;
    static constexpr float UNLIMITED = 3.4028235e38f;

    /// Layers of the border colliders (a bit per layer).
    int m_borderLayerMask = 0;
    /// Holds the background layers as children.
    engine::Ref<engine::GameObject> m_background;
    /// Smoothing time at the base size, seconds.
    float smoothTime = 0.3f;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

    // Hub handlers.
    void OnFinish(engine::Vector2 startFinishPoint, engine::Vector2 finishPoint);
    void OnUpdateTargetY(float y);
    void OnUpdateTarget(engine::Vector3 targetPos);
    void OnZoom(float ratio, float time);
    virtual void OnShake();
    void OnBeginBoss(engine::Vector3 position);
    void OnReadyPlay();
    void OnActiveBoss(engine::Component* avatar, bool activeItem);
    void OnUpdateCamera(engine::Vector3 target);

    State state() const { return m_state; }
    float targetY() const { return m_targetY; }
    engine::Vector2 lockMin() const { return {m_lockMinX, m_lockMinY}; }
    engine::Vector2 lockMax() const { return {m_lockMaxX, m_lockMaxY}; }

protected:
    /// The point to move to this frame; false keeps the camera where it is for the frame.
    virtual bool TargetPoint(engine::GameObject& player, engine::Vector3& point);
    /// Runs after the target point is known and before the borders are cast.
    virtual void ZoomStep() {}
    /// The follow's smoothing time at the base size.
    virtual float FollowSmoothTime() const { return smoothTime; }
    engine::GameObject* FindPlayer();
    engine::Camera* ViewCamera();
    /// Layer 0 is stretched to the view's height and the others follow its size.
    void ScaleParallax(float size);

    engine::Vector3 m_targetPoint;
    float m_zAxis = 0.0f;
    float m_baseSize = 5.0f;
    std::vector<engine::Ref<BackgroundParallax>> m_parallax;
    State m_state = State::Player;

private:
    engine::Routine IResetTarget(State state, float duration);
    engine::Routine DelayRevive();
    void UpdateLimits(float halfHeight, float halfWidth);

    engine::Ref<engine::GameObject> m_target;
    engine::Vector3 velocity;
    float m_targetY = 0.0f;
    float m_lockMinX = -UNLIMITED;
    float m_lockMaxX = UNLIMITED;
    float m_lockMinY = -UNLIMITED;
    float m_lockMaxY = UNLIMITED;
    engine::Ref<engine::Tween> m_tweener;
};

}  // namespace game
