#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "game/modes/play/ObjectMonsterBaseShot.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

class DropCoinMonster;
class PlayerCharacter;

/// The auto-fire shooting flyer: flies its path back and forth and, every m_timeShoot seconds,
/// stops on it for its attack, facing the player, and fires a fan of bullets at him at the
/// attack's "attack" event; it resumes where it stopped. Drawn facing left at a positive x
/// scale. Summoners and split-on-death components set up its copies by message.
class ObjectMonsterMonsterFlyShoot final : public ObjectMonsterBaseShot {
    ENGINE_COMPONENT(ObjectMonsterMonsterFlyShoot)

    static constexpr const char* ANIM_FLY = "fly";
    static constexpr float DESTROY_AFTER_DEAD_ANIMATION = 0.1f;

    /// Points flown back and forth, world units.
    std::vector<engine::Vector3> m_path;
    /// One pass along the path, seconds.
    float m_moveTime = 4.0f;
    /// Wait between attacks, seconds (0 or less: never attacks).
    float m_timeShoot = 2.0f;
    /// Size factor of the death effect.
    float m_scaleEffectDead = 1.0f;
    /// The death effect's template (inactive).
    engine::Ref<engine::GameObject> m_effectDead;
    /// Drops the coins at death.
    engine::Ref<DropCoinMonster> m_dropCoinMonster;
    /// What it aims at (the run's player when not set).
    engine::Ref<PlayerCharacter> m_targetPlayer;
    /// Speed held at 0 during a spawn animation, world units per second.
    float m_speed = 5.0f;
    /// Facing: 1 looks left, -1 right.
    int m_direction = 1;
    /// The unflipped local scale (zero: taken at creation).
    engine::Vector3 m_baseScale{0.0f, 0.0f, 0.0f};

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    void Dead() override;

    void Shoot() override;
    bool CheckTargetDirection();

    void InitScale(engine::Vector3 scale);
    void InitDirection(int direction);
    void InitAnimation(std::string animation);

protected:
    bool LoopsAttack() const override { return true; }
    void OnDelayStart() override;
    engine::Routine IScheduleShoot() override;

private:
    float m_lastPosX = 0.0f;
};

}  // namespace game
