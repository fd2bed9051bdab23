#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

class ObjectMonsterFly3;

/// A part of the firing path flyer that knows its flyer (taken from the parent object on creation);
/// touching the part does nothing by itself.
class ObjectMonsterFly3Child final : public engine::Behaviour {
    ENGINE_COMPONENT(ObjectMonsterFly3Child)

    engine::Ref<ObjectMonsterFly3> m_monster;

    void Awake() override;
};

}  // namespace game
