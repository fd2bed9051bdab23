#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

class ObjectMonsterMoveFlatSummon;

/// The summon range of a slime: once it has been enabled for LOCK_SECONDS, a player staying in
/// it makes the slime summon 2 units behind his facing and 2 units above him.
class ObjectMonsterMoveFlatSummonRange final : public engine::Behaviour {
    ENGINE_COMPONENT(ObjectMonsterMoveFlatSummonRange)

    static constexpr float LOCK_SECONDS = 2.0f;
    static constexpr float BEHIND = 2.0f;
    static constexpr float ABOVE = 2.0f;

    /// The summoner this range belongs to (told when the player comes).
    engine::Ref<ObjectMonsterMoveFlatSummon> m_monster;
    /// The range ignores the player until it has been enabled for LOCK_SECONDS.
    bool m_lock = true;

    void Fields(engine::FieldVisitor& v) override;
    void OnEnable() override;
    void OnTriggerStay2D(engine::Collider2D& other) override;

private:
    engine::Routine IUnlock();
};

}  // namespace game
