#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"

namespace engine {
class Transform;
}

namespace game {

/// A saw blade running along a path forever: around it when closed, back and forth otherwise.
/// Its child zones (`ObjectSawChild`) hurt the player.
class ObjectSaw final : public engine::Behaviour {
    ENGINE_COMPONENT(ObjectSaw)

    /// World points of the blade's path.
    std::vector<engine::Vector3> m_path;
    bool m_isLoop = false;
    /// Seconds for one run of the path.
    float m_moveTime = 4.0f;
    int m_healthReduce = 20;
    engine::Ref<engine::Transform> m_saw;

    void Fields(engine::FieldVisitor& v) override;
    void Start() override;
    void OnDestroy() override;

    int GetDamage() const { return m_healthReduce; }
    const std::vector<engine::Vector3>& GetPath() const { return m_path; }
    void UpdatePath(engine::Vector3 point, int index);
};

}  // namespace game
