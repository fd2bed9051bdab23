#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

class ObjectMonsterFly1;

/// A part of the small path flyer that knows its flyer (taken from the parent object on creation);
/// touching the part does nothing by itself.
class ObjectMonsterFly1Child final : public engine::Behaviour {
    ENGINE_COMPONENT(ObjectMonsterFly1Child)

    engine::Ref<ObjectMonsterFly1> m_monster;

    void Awake() override;
};

}  // namespace game
