#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/CoroutineHandle.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"

namespace game {

/// The baby pool of a summoning slime, on the slime's object. At its slime's first summon it
/// makes maximum x m_quantity small inactive copies of the slime (at m_scale of its size and
/// m_powerRatio of its power); every summon in the level then releases up to m_quantity of them
/// from every pool, one per frame, around the summoner's spawn point.
class ObjectMonsterSummon final : public engine::Behaviour {
    ENGINE_COMPONENT(ObjectMonsterSummon)

    static constexpr float SPREAD = 0.5f;
    static constexpr float EFFECT_SCALE = 1.25f;
    static constexpr float EFFECT_SECONDS = 1.5f;

    /// The pool is switched off.
    bool stop = false;
    /// Babies per group.
    int m_quantity = 0;
    /// Baby size relative to the slime's local scale.
    float m_scale = 0.5f;
    /// Health and touch damage of a summoned copy, as a fraction of this one's (0 to 1).
    float m_powerRatio = 0.5f;
    /// Played by each released baby; empty for none.
    std::string m_rebornAnimation;
    /// The effect shown where a copy is summoned.
    engine::Ref<engine::GameObject> m_effectSummon;
    std::vector<engine::Ref<engine::GameObject>> m_monsters;
    engine::Vector3 m_scaleValue;
    bool m_init = false;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void OnInitSummon(int maximum, engine::GameObject* sender);
    void OnSummon(engine::Vector3 position);

private:
    static engine::Routine IRelease(std::vector<engine::Ref<engine::GameObject>> group, engine::Vector3 position,
                                    engine::Vector3 spineScale, std::string animation,
                                    engine::Ref<engine::GameObject> effect, std::string poolName);
    engine::CoroutineHandle m_release;
};

}  // namespace game
