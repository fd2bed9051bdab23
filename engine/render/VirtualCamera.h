#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/CameraState.h"

namespace engine {

class Transform;

/// A camera placement the camera brain can make live: while active it offers a view — its own
/// position, or its follow target's position plus an offset (damped when damping is set) —
/// with a lens size. The active virtual camera of highest priority is live (on a tie, the one
/// switched on last). A confiner and an impulse listener on the same object shape its view.
class VirtualCamera final : public Component {
    ENGINE_COMPONENT(VirtualCamera)

    int priority() const { return m_priority; }
    void SetPriority(int priority) { m_priority = priority; }
    /// What the camera follows, or nullptr (it stays where its object is).
    Transform* follow() const { return m_follow.Get(); }
    void SetFollow(Transform* target);
    /// Half the view height in world units.
    float lensOrthographicSize() const { return m_lensOrthographicSize; }
    void SetLensOrthographicSize(float size);
    /// Added to the follow target's position.
    Vector3 followOffset() const { return m_followOffset; }
    void SetFollowOffset(Vector3 offset) { m_followOffset = offset; }
    /// Seconds to catch up with the follow target, per axis (0: at once).
    Vector2 damping() const { return m_damping; }
    void SetDamping(Vector2 damping) { m_damping = damping; }
    /// The next update goes straight to the target, without damping.
    void SnapToTarget() { m_hasPrevious = false; }

    /// The view computed by the last update.
    const CameraState& state() const { return m_state; }
    /// Computes this frame's view for a screen of the given aspect (width / height).
    void UpdateState(float deltaTime, float aspect);
    /// Order in which virtual cameras were switched on (ties of priority go to the latest).
    uint64_t activationSequence() const { return m_sequence; }

    /// Active virtual cameras, in the order they were switched on.
    static std::vector<VirtualCamera*> allActive();
    /// Fills `out` (cleared first) with what allActive returns; allocates nothing once it has room.
    static void GetAllActive(std::vector<VirtualCamera*>& out);

    void Fields(FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    int m_priority = 10;
    Ref<Transform> m_follow;
    float m_lensOrthographicSize = 5.0f;
    Vector3 m_followOffset;
    Vector2 m_damping;
    CameraState m_state;
    Vector3 m_lastBody;
    bool m_hasPrevious = false;
    uint64_t m_sequence = 0;
};

}  // namespace engine
