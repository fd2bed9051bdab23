#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

class ObjectMonsterFlyBomb;

/// The kamikaze flyer's blast: shown at the explosion, it hurts the first live player inside
/// it, once, and is gone half a second later.
class ObjectMonsterFlyBombExplosion final : public engine::Behaviour {
    ENGINE_COMPONENT(ObjectMonsterFlyBombExplosion)

    static constexpr const char* DAMAGE_SOURCE = "object-monster-fly-bomb";
    static constexpr float BLAST_SECONDS = 0.5f;
    static constexpr float BLAST_SCALE = 2.0f;
    static constexpr float BLAST_HEARING = 200.0f;

    /// The flyer this blast belongs to (loaded, read by nothing yet).
    engine::Ref<ObjectMonsterFlyBomb> m_monster;
    /// The blast's picture.
    engine::Ref<engine::GameObject> m_effectExplosion;
    /// The blast has hurt the player.
    bool m_isBomb = false;
    int m_damage = 0;

    void Fields(engine::FieldVisitor& v) override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    /// Arms the blast with its damage and shows it.
    void Init(int damage);
};

}  // namespace game
