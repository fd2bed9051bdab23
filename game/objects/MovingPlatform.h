#pragma once

#include <vector>

#include "engine/anim/Sequence.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"

namespace game {

/// A platform that runs through its nodes as one timed sequence: back and forth (starting at
/// its last node), around a closed loop, or on command.
class MovingPlatform final : public engine::Behaviour {
    ENGINE_COMPONENT(MovingPlatform)

    enum class MovingPlatformType { PingPong = 0, Elevator = 1, Loop = 2 };

    /// Starts moving at once (false: when its key or a rider starts it).
    bool autoPlay = false;
    /// World units per second.
    float speed = 1.0f;
    /// How it goes through its nodes: back and forth, as an elevator, or round a loop.
    MovingPlatformType platformType = MovingPlatformType::PingPong;
    /// Nodes relative to the platform.
    std::vector<engine::Vector3> localNodes{engine::Vector3::zero()};
    /// Pause before leaving each node, seconds.
    std::vector<float> waitTimes{0.0f};

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void MoveForward();
    void MoveBackward();
    void StopMove();
    void ResumeMove();

    const std::vector<engine::Vector3>& worldNode() const { return m_worldNode; }
    /// The movement, once built at the first frame.
    engine::Sequence* sequence() const { return m_sequence.Get(); }

private:
    void Init();
    float WaitAt(size_t index) const;

    std::vector<engine::Vector3> m_worldNode;
    engine::Ref<engine::Sequence> m_sequence;
};

}  // namespace game
