#pragma once

#include <array>
#include <span>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Collider2D;
}

namespace game {

class ObjectBase;
class Player;

/// The player's target finder: a circle trigger travelling with the character that picks the
/// nearest live damageable object in front of the character with a clear line of sight, and
/// hands it to the player as its aim target.
class PlayerTarget final : public engine::Behaviour {
    ENGINE_COMPONENT(PlayerTarget)

    static constexpr float M_MAX_DISTANCE = 10000.0f;
    static constexpr int LL_MAX_SIZE = 100;
    static constexpr const char* TAG_GROUND_HIDDEN = "ground-hidden";

    /// The player whose target this is (the nearest one above when not set).
    engine::Ref<Player> player;
    /// What blocks the line of sight.
    int m_groundLayer = 0;
    /// What the search looks for.
    int m_checkLayer = 0;
    engine::Ref<ObjectBase> m_target;
    float m_radius = 0.0f;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnTriggerStay2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

    /// One search of the circle; a clear, new candidate becomes the target.
    void CheckMonster();
    /// Some collider of the query carries a damageable object.
    static bool IsMonster(std::span<const engine::Ref<engine::Collider2D>> colliders);
    /// The nearest live damageable object in front of the player, or nullptr; ties keep the
    /// earlier collider.
    ObjectBase* GetObjectMonsterNear(std::span<const engine::Ref<engine::Collider2D>> colliders) const;

private:
    bool LineOfSight(const ObjectBase& candidate) const;
    void Drop();
    /// The query's colliders in its own order, filled when that order decides the search.
    std::array<engine::Ref<engine::Collider2D>, LL_MAX_SIZE> m_arrayCollider2D;
    int m_count = 0;
    /// The physics step of the last search: every staying collider asks for one, a single
    /// search per step gives the same answer.
    float m_lastSearch = -1.0f;
};

}  // namespace game
