#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

class ObjectMace;

/// The hit zone of a mace head: hurts the player on every entry, under the zone's own name.
class ObjectMaceChild final : public engine::Behaviour {
    ENGINE_COMPONENT(ObjectMaceChild)

    /// The mace this part belongs to.
    engine::Ref<ObjectMace> m_parent;

    void Fields(engine::FieldVisitor& v) override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
};

}  // namespace game
