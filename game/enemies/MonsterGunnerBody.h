#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

class MonsterGunnerFlyer;

/// A gunner flyer's body: a live player touching it loses the flyer's contact damage, with the
/// body's own name as the damage source, while the flyer lives.
class MonsterGunnerBody : public engine::Behaviour {
public:
    /// The flyer this body belongs to (a touch hurts the player by its damage).
    engine::Ref<MonsterGunnerFlyer> m_monster;

    void Fields(engine::FieldVisitor& v) override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
};

}  // namespace game
