#pragma once

#include <string>

#include "engine/core/Routine.h"

namespace engine {
class Behaviour;
class Collider2D;
class Collision2D;
class GameObject;
class SkeletonAnimation;
}  // namespace engine

namespace game {

/// What the monsters' and bosses' shots have in common when they meet something: the player
/// (hurt), the terrain that stops them (floor, wall, box) or anything else they fly past, and how
/// a spent shot goes off (its picture and collider off, its explosion part shown, the shot
/// removed when the explosion has played).
class ShotImpact {
public:
    ShotImpact() = delete;

    enum class Hit { Nothing, Player, Terrain };

    /// The floor, a wall or a box.
    static bool IsTerrain(const std::string& tag);
    /// What the shot's body met.
    static Hit Of(const engine::Collision2D& collision);
    /// Hides the shot's skeleton picture (and its mesh too when `mesh`).
    static void HideSkeleton(engine::SkeletonAnimation* skeleton, bool mesh);
    /// The collider touches nothing more.
    static void SwitchOff(engine::Collider2D* collider);
    /// The rockets' impact sound and how far it is heard.
    static constexpr const char* ROCKET_IMPACT = "rocket_impact";
    static constexpr float ROCKET_IMPACT_HEARING = 200.0f;

    /// Run on the shot: plays `sound` (none for nullptr) where the shot is, shows the explosion
    /// part, then removes the shot `seconds` later.
    static engine::Routine IExplode(engine::Behaviour& shot, engine::GameObject* explosion, double seconds,
                                    const char* sound = nullptr, float hearing = 0.0f);
};

}  // namespace game
