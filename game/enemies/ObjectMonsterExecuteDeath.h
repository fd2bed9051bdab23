#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

class ObjectBase;

/// Kills its monster with one full-health hit when its key arrives on the trigger bus (either
/// state); the key works once.
class ObjectMonsterExecuteDeath final : public engine::Behaviour {
    ENGINE_COMPONENT(ObjectMonsterExecuteDeath)

    /// The trigger key that kills the monster (empty: none does).
    std::string keyExplosion = "key_explosion";
    bool m_opened = false;
    engine::Ref<ObjectBase> m_objMonster;

    void Fields(engine::FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    void OnTrigger(const std::string& key, bool state);
};

}  // namespace game
