#pragma once

#include "engine/core/Ref.h"
#include "game/core/ObjectBase.h"

namespace game {

class ObjectMonsterMoveUpDown;

/// The hanging monster's body: it hurts the player it enters while the hanging monster lives,
/// reported under its own name, and dies through its health bar: coins as a floating text, the
/// thread stopped and faded, "dead", a blast when it ends, and the whole hanging monster gone.
class ObjectMonsterMoveUpDownChild final : public ObjectBase {
    ENGINE_COMPONENT(ObjectMonsterMoveUpDownChild)

    /// The hanging monster on the parent, found on creation.
    engine::Ref<ObjectMonsterMoveUpDown> m_monster;
    /// Hidden at death.
    engine::Ref<engine::GameObject> m_body;
    /// The death explosion's template.
    engine::Ref<engine::GameObject> m_effectDead;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    void Dead() override;

private:
    engine::Routine IBlastAfter(float delay);
    bool m_deathRun = false;
};

}  // namespace game
