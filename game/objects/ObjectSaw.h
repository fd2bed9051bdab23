#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

/// A saw blade running along a path forever: around it when closed, back and forth otherwise.
/// Its child zones (`ObjectSawChild`) hurt the player; its looping sound rides the blade.
class ObjectSaw final : public engine::Behaviour {
    ENGINE_COMPONENT(ObjectSaw)

    /// World points of the blade's path.
    std::vector<engine::Vector3> m_path;
    /// Runs round its path (false: back and forth).
    bool m_isLoop = false;
    /// Seconds for one run of the path.
    float m_moveTime = 4.0f;
    /// Health the player loses at a touch (points).
    int m_healthReduce = 20;
    /// Hearing distance of its sound.
    float m_distance = 10.0f;
    /// The saw blade, moved along the path.
    engine::Ref<engine::Transform> m_saw;
    /// The sound clip looped on the blade.
    std::string m_audioSaw;

    void Fields(engine::FieldVisitor& v) override;
    void Start() override;
    void OnDestroy() override;

    int GetDamage() const { return m_healthReduce; }
    const std::vector<engine::Vector3>& GetPath() const { return m_path; }
    void UpdatePath(engine::Vector3 point, int index);
    /// The looping sound's player, while it plays.
    engine::GameObject* sound() const { return m_sound.Get(); }

private:
    engine::Ref<engine::GameObject> m_sound;
};

}  // namespace game
