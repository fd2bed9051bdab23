#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "game/core/ObjectBase.h"

namespace engine {
class BoxCollider2D;
class Rigidbody2D;
}  // namespace engine

namespace game {

class DropCoinMonster;

/// The ground walker: walks left and right on a platform, turns at walls and at ledges found by
/// two short raycasts, hurts the player once per touch and dies with the typical monster death
/// (explosion, coins, "dead", destroyed when it ends). Spawners, summoners and the rebirth
/// component set up its copies by message ("InitScale", "InitPower", "InitDirection",
/// "InitSpineScale", "InitAnimation").
class ObjectMonsterMoveFlat : public ObjectBase {
    ENGINE_COMPONENT(ObjectMonsterMoveFlat)

    static constexpr const char* DAMAGE_SOURCE = "23-object-monster-move-flat";
    /// The wall ray starts this far below the collider's centre.
    static constexpr float WALL_RAY_DROP = 0.3f;
    /// Both rays reach this far past the collider.
    static constexpr float RAY_MARGIN = 0.1f;

    /// Health the player loses at a touch (points; scaled by a summon's power).
    int m_healthReduce = 20;
    /// Walking speed (units/s; halved while hurt).
    float m_speed = 5.0f;
    /// -1 walks left, 1 walks right.
    int m_direction = 1;
    /// Layers that count as wall and ground for the turns.
    int m_wallLayer = 0;
    /// Scale of the death explosion (1: as made).
    float m_scaleEffectDead = 1.0f;
    /// The walker's body.
    engine::Ref<engine::Rigidbody2D> m_rigidbody;
    /// The walker's box; a wall ahead of it turns the walker round.
    engine::Ref<engine::BoxCollider2D> m_collider;
    /// The body part hidden at death.
    engine::Ref<engine::GameObject> m_body;
    /// The death explosion's template.
    engine::Ref<engine::GameObject> m_effectDead;
    /// Drops the walker's coins at death.
    engine::Ref<DropCoinMonster> m_dropCoinMonster;
    /// Starts walking at once (false: when told to start).
    bool m_autoStart = true;
    /// The unflipped local scale; facing is applied to its x.
    engine::Vector3 m_baseScale{0.0f, 0.0f, 0.0f};
    float m_baseSpeed = 0.0f;
    bool m_startBehavior = false;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void FixedUpdate() override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;

    void Dead() override;
    void DOSlowSpeed() override;
    void DoResumeSpeed() override;

    void InitPower(float ratio);
    void InitScale(engine::Vector3 scale);
    void InitSpineScale(engine::Vector3 scale);
    void InitDirection(int direction);
    void InitAnimation(std::string animation);
    /// Template hook: a walker made with m_autoStart off starts walking.
    void StartBehavior();
    /// Template hook: faces the local x scale against the walking direction.
    void UpdateDirection();

    /// The typical monster death, shared by the walking monsters: base death, cry, coins, body
    /// off, explosion, "dead", the blast sound with a camera shake at a third of it, destroyed
    /// 0.1 s after it.
    static void TypicalDeath(ObjectBase& monster, DropCoinMonster* coins, engine::Collider2D* collider,
                             engine::Rigidbody2D* body, engine::GameObject* bodyPart, const engine::GameObject* effect,
                             float effectScale);

    /// The ground monsters' turn test for a box walking in `direction` (-1 or 1): a wall ahead
    /// (a ray from WALL_RAY_DROP below its centre) or no ground under its leading edge, on the
    /// layers of `wallLayer`. False without a box.
    static bool BlockedAhead(const engine::BoxCollider2D* box, int direction, int wallLayer);

private:
    /// The walker would turn: a wall ahead, or no ground under its leading edge.
    bool ShouldTurn() const;
    engine::Routine IReborn(std::string animation);

    /// The death ran: a second kill never runs it again.
    bool m_deathRun = false;
};

}  // namespace game
