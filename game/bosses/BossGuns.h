#pragma once

#include <vector>

#include "engine/anim/BoneRef.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace engine {
class GameObject;
class SkeletonAnimation;
class Transform;
}  // namespace engine

namespace game {

/// The gun handling the two-gun bosses share (bosses 5 and 6 and their challenge copies): an aim
/// bone pointed at a world position, a bone's world position, a gun target swept along a path
/// with its bone following, and a bullet fired from a gun head.
class BossGuns {
public:
    BossGuns() = delete;

    /// Points an aim bone of `skeleton` at a world position.
    static void Aim(const engine::SkeletonAnimation* skeleton, const engine::BoneRef& bone, engine::Vector2 at);
    /// The world position of a bone of `skeleton`; `fallback` without one.
    static engine::Vector2 BonePosition(const engine::SkeletonAnimation* skeleton, const engine::BoneRef& bone,
                                        engine::Vector2 fallback);
    /// Moves `target` along `path` (its first point, then the rest as waypoints, linear) over
    /// `seconds`, aiming `bone` at it on every update. Any sweep of the target before is killed.
    static void Sweep(engine::Transform& target, const engine::Ref<engine::SkeletonAnimation>& skeleton,
                      const engine::BoneRef& bone, std::vector<engine::Vector3> path, float seconds);
    /// Kills the sweeps of the targets.
    static void StopSweeps(std::initializer_list<engine::Transform*> targets);

    /// What a shot needs besides where it leaves from.
    struct Shot {
        int damage = 1;
        float speed = 50.0f;
        /// How far along the aim the bullet starts from the gun head.
        float ahead = 0.5f;
        /// Radius of the random scatter of its start (its sign follows the boss's facing).
        float spread = 0.5f;
    };
    /// Fires a copy of `prefab` (an ObjectMonsterBullet) under `parent` from `head` along
    /// `direction`; a direction of length 0 fires a bullet that stands still.
    static void Fire(const engine::GameObject* prefab, engine::Transform* parent, engine::Vector2 head,
                     engine::Vector2 direction, const Shot& shot);
};

}  // namespace game
