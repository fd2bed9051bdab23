#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

class ObjectSaw;

/// The hurting zone of a saw blade; the damage is reported under this object's name.
class ObjectSawChild final : public engine::Behaviour {
    ENGINE_COMPONENT(ObjectSawChild)

    /// The saw this part belongs to.
    engine::Ref<ObjectSaw> m_object;

    void Fields(engine::FieldVisitor& v) override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
};

}  // namespace game
