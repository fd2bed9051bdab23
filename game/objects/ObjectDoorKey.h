#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class BoxCollider2D;
}

namespace game {

/// A locked door of two halves. When the player stands at it holding its key, the player is
/// posed, the key is used (it flies in from the HUD and raises the door's key) and the halves
/// part. Any raise of its key on the bus opens it too; once opening it never closes.
class ObjectDoorKey final : public engine::Behaviour {
    ENGINE_COMPONENT(ObjectDoorKey)

    /// Local y the halves move to, and the seconds they take.
    static constexpr float HALF_OPEN_Y = 2.5f;
    static constexpr float HALF_OPEN_TIME = 0.5f;

    /// The key that opens the door (held key name and trigger key).
    std::string m_key;
    /// The door's top half, slid up as it opens.
    engine::Ref<engine::GameObject> m_top;
    /// The door's bottom half, slid down as it opens.
    engine::Ref<engine::GameObject> m_bot;
    /// The top half's box, switched off once open.
    engine::Ref<engine::BoxCollider2D> m_topCollider;
    /// The bottom half's box, switched off once open.
    engine::Ref<engine::BoxCollider2D> m_botCollider;
    /// Opening or open.
    bool m_stop = false;
    /// The player has been sent into the opening pose.
    bool m_trigger = false;
    /// The door's own box collider.
    engine::Ref<engine::BoxCollider2D> m_collider;
    engine::Ref<engine::GameObject> m_sound;

    void Fields(engine::FieldVisitor& v) override;
    void Start() override;
    void OnDestroy() override;
    void OnTriggerStay2D(engine::Collider2D& other) override;

    void OnOpen(const std::string& key, bool state);
    engine::Routine WaitingOpen(float time);
};

}  // namespace game
