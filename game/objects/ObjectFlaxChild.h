#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

class ObjectFlax;

/// The hurting zone of a spike bed; its spike bed is the parent object's.
class ObjectFlaxChild final : public engine::Behaviour {
    ENGINE_COMPONENT(ObjectFlaxChild)

    void Awake() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

private:
    engine::Ref<ObjectFlax> m_flax;
};

}  // namespace game
