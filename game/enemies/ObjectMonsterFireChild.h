#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class ObjectMonsterFire;

/// A child part of the fire monster: while the monster lives, the player entering its trigger
/// is hurt by the monster's contact damage, reported under the part's name.
class ObjectMonsterFireChild final : public engine::Component {
    ENGINE_COMPONENT(ObjectMonsterFireChild)

    /// The fire monster on the parent object, found on creation.
    engine::Ref<ObjectMonsterFire> m_monster;

    void Awake() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
};

}  // namespace game
