/*
 * Gives the auto-fire monsters stateless helpers: the caller owns the tween, base scale, direction
 * and last x, and passes them in on each call. StartPath makes the loop that FaceTarget later
 * reads through Moving to decide whether the walk may turn the monster.
 */
#include "game/modes/play/AutoFireMonsterSteps.h"

#include <cmath>

#include "engine/anim/AnimationState.h"
#include "engine/anim/PathTweener.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonEvent.h"
#include "engine/anim/TrackEntry.h"
#include "engine/anim/TransformTweens.h"
#include "engine/core/Mathf.h"
#include "engine/core/Transform.h"
#include "engine/core/Wait.h"
#include "game/core/GameController.h"
#include "game/enemies/MonsterDeathSounds.h"
#include "game/frame/PlayerCharacter.h"

namespace game {

namespace {
// Shorter aims give no direction.
constexpr float MIN_DIRECTION = 0.00001f;
}  // namespace

void AutoFireMonsterSteps::StartPath(engine::Ref<engine::Tween>& tween, engine::Transform& transform,
                                     const std::vector<engine::Vector3>& path, float moveTime) {
    // The old loop ends before the checks below, so an empty path or a zero time still leaves
    // `tween` null and no earlier walk running.
    if (engine::Tween* previous = tween.Get()) previous->Kill();
    tween = nullptr;
    if (path.empty()) return;
    // Done before the time check, so a monster with points but no positive move time stands at its
    // first point.
    transform.SetPosition(path.front());
    // A pass of no time would loop forever within one frame.
    if (!(moveTime > 0.0f)) return;
    auto& loop = engine::TransformTweens::DOPath(transform, path, moveTime, engine::PathType::Linear, PATH_RESOLUTION);
    loop.SetEase(engine::Ease::Linear).SetLoops(-1, engine::LoopType::Yoyo);
    tween = &loop;
}

bool AutoFireMonsterSteps::Moving(const engine::Tween* path) { return path && path->timeScale >= MOVING_TIME_SCALE; }

float AutoFireMonsterSteps::Play(engine::SkeletonAnimation* skeleton, const std::string& name, bool loop) {
    engine::AnimationState* state = skeleton ? skeleton->state() : nullptr;
    engine::TrackEntry* entry = state ? state->SetAnimation(0, name, loop) : nullptr;
    return entry ? entry->animationEnd : 0.0f;
}

bool AutoFireMonsterSteps::IsAttackEvent(const engine::TrackEntry& entry, const engine::SkeletonEvent& event) {
    return entry.animationName() == ANIM_ATTACK && event.name == EVENT_ATTACK;
}

engine::Vector3 AutoFireMonsterSteps::BaseScaleOf(engine::Vector3 baseScale, const engine::Transform& transform) {
    // Only a vector with all three parts exactly zero counts as unset; (0, 1, 1) is kept as given.
    const bool unset = baseScale.x == 0.0f && baseScale.y == 0.0f && baseScale.z == 0.0f;
    return unset ? transform.localScale() : baseScale;
}

float AutoFireMonsterSteps::AimAngle(engine::Vector3 from, engine::Vector3 target) {
    // From (0, 0) to a target at (3, 2) the raise of 1 gives dx 3 and dy 3, so the angle is 45
    // degrees.
    const float dx = target.x - from.x;
    const float dy = target.y + AIM_RAISE - from.y;
    if (std::sqrt(dx * dx + dy * dy) <= MIN_DIRECTION) return 0.0f;
    return std::atan2(dy, dx) * engine::Mathf::RAD_2_DEG;
}

bool AutoFireMonsterSteps::FaceTarget(engine::Transform& transform, engine::Vector3 baseScale, int& direction,
                                      float& lastPosX, bool lookAtPlayer, const PlayerCharacter* target,
                                      const engine::Tween* path) {
    const float x = transform.position().x;
    // With `lookAtPlayer` set but no target, the path decides the facing instead.
    if (lookAtPlayer && target) {
        // A monster at x 5 with its target at x 2 gets 1 and faces left; at equal x it gets -1.
        direction = x - target->transform().position().x > 0.0f ? 1 : -1;
    } else if (Moving(path) && x != lastPosX) {
        // `lastPosX` is updated only here, so it holds the x of the last turn taken from the path,
        // not of the last call.
        direction = x < lastPosX ? 1 : -1;
        lastPosX = x;
    } else {
        return false;
    }
    // The sign comes from `direction` alone: a base x of -0.8 with direction 1 gives 0.8. Scaling
    // from the base, not the current scale, keeps repeated turns from adding up.
    transform.SetLocalScale({std::abs(baseScale.x) * static_cast<float>(direction), baseScale.y, baseScale.z});
    return true;
}

// `at` is taken by value, so the routine keeps its own copy across the wait and needs nothing from
// the monster afterwards.
engine::Routine AutoFireMonsterSteps::IOnDead(float delay, engine::Vector3 at) {
    co_await engine::WaitSeconds(delay);
    MonsterDeathSounds::PlayExplode(EXPLODE_DISTANCE, at);
    GameController::ShakeCameraWeak();
}

}  // namespace game
