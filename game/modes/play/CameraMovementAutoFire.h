#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "game/core/CameraMovementNormal.h"
#include "game/frame/GameplayTypes.h"
#include "game/modes/autofire/CameraZoomRoomType.h"

namespace engine {
class Transform;
}

namespace game {

/// The camera of an auto-fire room: it frames the player and every live auto-fire monster,
/// following the centre of them all and widening the view as they spread apart (half-height 8
/// together, up to 15 at 70 units apart, 12 in a boss room), inside the room's border colliders.
/// How softly it follows depends on the room's phase: quick while changing rooms, slow while
/// fighting. Its strong shake moves and turns the view at once.
class CameraMovementAutoFire final : public CameraMovementNormal {
    ENGINE_COMPONENT(CameraMovementAutoFire)

public:
    /// Half-height of the view when every target stands together.
    static constexpr float MAX_CAMERA_ZOOM = 8.0f;
    /// The widest half-height of a normal room.
    static constexpr float MIN_CAMERA_ZOOM = 15.0f;
    /// The widest half-height of a boss room.
    static constexpr float MIN_CAMERA_ZOOM_BOSS_ROOM = 12.0f;
    /// Spread along x, in world units, at which the widest view is reached.
    static constexpr float CAMERA_ZOOM_LIMITER = 70.0f;
    static constexpr float SHAKE_SECONDS = 0.5f;
    static constexpr float SHAKE_STRENGTH = 0.3f;
    static constexpr int SHAKE_VIBRATO = 30;
    static constexpr float SHAKE_RANDOMNESS = 45.0f;

    /// The follow's smoothing time of a room phase.
    static float SmoothTimeOf(CameraSmoothTimeState state);
    /// The half-height wanted for targets spread `spread` units apart along x.
    static float WantedHalfHeight(float spread, CameraZoomRoomType type);

    void Awake() override;
    void OnDestroy() override;

    // Hub handlers.
    void OnShake() override;
    void AddMonsterToCameraTargetList(engine::Transform* target);
    void RemoveMonsterFromCameraTargetList(engine::Transform* target);
    void ChangeCameraZoomRoomType(CameraZoomRoomType type);
    void ChangeCameraSmoothTime(CameraSmoothTimeState state);

    const std::vector<engine::Ref<engine::Transform>>& targets() const { return m_targetsList; }
    CameraSmoothTimeState smoothTimeState() const { return m_smoothTimeState; }
    float smoothTimeNow() const { return m_smoothTime; }

protected:
    bool TargetPoint(engine::GameObject& player, engine::Vector3& point) override;
    void ZoomStep() override;
    float FollowSmoothTime() const override { return m_smoothTime; }

private:
    /// The centre of the box around every live target; destroyed ones leave the list.
    engine::Vector3 CenterOfTargets();
    /// Width along x of the live targets.
    float SpreadOfTargets() const;

    std::vector<engine::Ref<engine::Transform>> m_targetsList;
    engine::Ref<engine::GameObject> m_player;
    float m_smoothTime = 0.3f;
    CameraSmoothTimeState m_smoothTimeState = CameraSmoothTimeState::ChangeRoom;
    CameraZoomRoomType m_zoomRoomType = CameraZoomRoomType::Normal;
    float m_baseLocalRotation = 0.0f;
};

}  // namespace game
