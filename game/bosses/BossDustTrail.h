#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

class ObjectBoss;
class ObjectBossChallenge;

/// A boss's landing dust trail: when enabled its dusts rise one after another, 0.1 s apart;
/// 1 s after the last the trail switches itself off, and every dust goes with it. A player
/// touching a dust (BossDust) while the boss lives is hurt by the boss's damage, with the
/// trail's name as the source. Each boss with such trails names its own kind, which says whose
/// trail it is.
class BossDustTrail : public engine::Behaviour {
public:
    static constexpr double DUST_GAP = 0.1;
    static constexpr double LINGER = 1.0;

    // Editor fields.
    /// The dust clouds, shown in this order DUST_GAP (0.1 s) apart and hidden with the trail.
    std::vector<engine::Ref<engine::GameObject>> _dusts;

    void Fields(engine::FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;

    /// A dust of this trail was touched by `other`.
    void OnCollision(engine::GameObject& other);

protected:
    /// What a trail needs of the boss whose landing raised it (a main or a challenge boss).
    struct Owner {
        /// There is a boss and it lives (not dead, its death not begun).
        bool alive = false;
        /// The damage of its dust.
        int damage = 0;
    };
    static Owner Of(const ObjectBoss* boss);
    static Owner Of(const ObjectBossChallenge* boss);

    /// The boss whose landing raised the trail.
    virtual Owner owner() const = 0;

private:
    engine::Routine IRise();
};

}  // namespace game
