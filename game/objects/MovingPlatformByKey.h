#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace engine {
class Rigidbody2D;
}

namespace game {

/// A platform moved by its body towards the node whose key was raised; nodes with an empty key
/// are passed through without a stop.
class MovingPlatformByKey final : public engine::Behaviour {
    ENGINE_COMPONENT(MovingPlatformByKey)

    /// Only PingPong differs: it starts moving by itself.
    enum class MovingPlatformType { PingPong = 0, Elevator = 1, Loop = 2 };

    /// Speed along the nodes (the body advances a tenth of it, in units per second).
    float speed = 1.0f;
    /// How it goes through its nodes: back and forth (from the start) or on its keys.
    MovingPlatformType platformType = MovingPlatformType::PingPong;
    /// The nodes, in the platform's own space, first to last.
    std::vector<engine::Vector3> localNodes{engine::Vector3::zero()};
    /// Seconds of the stop at each node, by node.
    std::vector<float> waitTimes{0.0f};
    /// keys[i] sends the platform to node i; an empty key marks a pass-through node.
    std::vector<std::string> keys{std::string()};

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void FixedUpdate() override;

    void OnTrigger(const std::string& key, bool state);
    void StartMoving() { m_started = true; }
    void StopMoving() { m_started = false; }
    void ResetPlatform();
    void MoveForward();
    void MoveBackward();
    void UpdateVelocity(float ratio) { m_slowSpeedRatio = ratio; }

    engine::Vector2 velocity() const { return m_velocity; }
    const std::vector<engine::Vector3>& worldNode() const { return m_worldNode; }
    int current() const { return m_current; }
    int next() const { return m_next; }
    bool started() const { return m_started; }

private:
    void Init();
    float WaitAt(int index) const;
    const std::string& KeyAt(int index) const;
    engine::Vector2 Position() const;

    std::vector<engine::Vector3> m_worldNode;
    engine::Ref<engine::Rigidbody2D> m_rigibody;
    int m_current = 0;
    int m_next = 0;
    float m_waitTime = -1.0f;
    engine::Vector2 m_velocity;
    bool m_started = false;
    float m_slowSpeedRatio = 1.0f;
    bool m_reportedShortLists = false;
};

}  // namespace game
