#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

class MonsterGunnerFlyer;

/// A gunner flyer's range: while a live player stays inside, the flyer follows at its range
/// speed (the first time, it is told to follow: once in its life); once the player has left, at
/// its outside speed.
class MonsterGunnerRange : public engine::Behaviour {
public:
    /// The flyer this range belongs to (told when the player comes and goes).
    engine::Ref<MonsterGunnerFlyer> m_monster;
    /// The player is outside the range.
    bool m_isInRange = true;
    /// The flyer has been told to follow.
    bool m_following = false;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnTriggerStay2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;
};

}  // namespace game
