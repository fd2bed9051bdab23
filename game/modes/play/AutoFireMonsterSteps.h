#pragma once

#include <string>
#include <vector>

#include "engine/anim/Tween.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector3.h"

namespace engine {
class SkeletonAnimation;
struct SkeletonEvent;
class TrackEntry;
class Transform;
}  // namespace engine

namespace game {

class PlayerCharacter;

/// Steps the auto-fire monster kinds share: the back-and-forth path, animations on track 0,
/// the aim at the player, and the explosion a third into the death animation.
class AutoFireMonsterSteps {
public:
    AutoFireMonsterSteps() = delete;

    static constexpr const char* ANIM_ATTACK = "attack";
    static constexpr const char* EVENT_ATTACK = "attack";
    static constexpr const char* ANIM_DEAD = "dead";
    static constexpr int PATH_RESOLUTION = 10;
    /// Below this time scale a path counts as stopped.
    static constexpr float MOVING_TIME_SCALE = 0.01f;
    static constexpr float DIE_DISTANCE = 50.0f;
    static constexpr float EXPLODE_DISTANCE = 100.0f;
    /// The shooters aim this far above the player's feet.
    static constexpr float AIM_RAISE = 1.0f;

    /// Moves `transform` to the first point and loops it along the points and back, one pass in
    /// `moveTime` seconds (linear, endless), held in `tween`; the loop `tween` held before ends
    /// (a monster enabled again walks one path). Nothing without points.
    static void StartPath(engine::Ref<engine::Tween>& tween, engine::Transform& transform,
                          const std::vector<engine::Vector3>& path, float moveTime);
    /// The path runs at a time scale of at least MOVING_TIME_SCALE.
    static bool Moving(const engine::Tween* path);
    /// Plays an animation on track 0 and gives its end time (0 without a skeleton or animation).
    static float Play(engine::SkeletonAnimation* skeleton, const std::string& name, bool loop);
    /// The attack animation's "attack" event.
    static bool IsAttackEvent(const engine::TrackEntry& entry, const engine::SkeletonEvent& event);
    /// The unflipped scale a kind keeps: `baseScale`, or its local scale when that was never set
    /// (the zero vector).
    static engine::Vector3 BaseScaleOf(engine::Vector3 baseScale, const engine::Transform& transform);
    /// Degrees from `from` toward a point AIM_RAISE above `target` (0 when they meet).
    static float AimAngle(engine::Vector3 from, engine::Vector3 target);
    /// The shooters' facing (drawn facing left at a positive x scale): toward `target` while
    /// `lookAtPlayer`, else the way a moving path took it since `lastPosX`; sets the x scale
    /// from `baseScale` and gives true when the facing was set, false when it stays.
    static bool FaceTarget(engine::Transform& transform, engine::Vector3 baseScale, int& direction, float& lastPosX,
                           bool lookAtPlayer, const PlayerCharacter* target, const engine::Tween* path);
    /// Waits `delay`, then a random explosion sound at `at` and the weak camera shake.
    static engine::Routine IOnDead(float delay, engine::Vector3 at);
};

}  // namespace game
