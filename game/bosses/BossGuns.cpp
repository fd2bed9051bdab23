/*
 * Helpers that keep no state of their own: they turn world points into bone positions, move gun
 * targets and launch bullets. Sweep puts the target on its first point and aims at once, then
 * leaves the rest to a tween that calls Aim on each update, so the bone follows the target. Fire
 * is independent of the sweeps and needs only a head position and a direction.
 */
#include "game/bosses/BossGuns.h"

#include "engine/anim/Easing.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/TransformTweens.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "game/enemies/ObjectMonsterBullet.h"

namespace game {

namespace {

// Fire treats a direction of this length or less as zero, so it never divides by a vanishing
// length.
constexpr float DIRECTION_EPSILON = 1e-5f;

engine::Vector2 Flat(engine::Vector3 v) { return {v.x, v.y}; }

}  // namespace

void BossGuns::Aim(const engine::SkeletonAnimation* skeleton, const engine::BoneRef& bone, engine::Vector2 at) {
    engine::Bone* aim = bone.Get();
    if (!aim || !skeleton || !skeleton->skeleton()) return;
    const engine::Vector3 q = skeleton->transform().InverseTransformPoint({at.x, at.y, 0.0f});
    // The skeleton's own scale is applied on top of the transform: with scaleX = -1, a local x of
    // 3 becomes -3 for the bone.
    aim->SetLocalPosition({q.x * skeleton->skeleton()->scaleX, q.y * skeleton->skeleton()->scaleY});
}

engine::Vector2 BossGuns::BonePosition(const engine::SkeletonAnimation* skeleton, const engine::BoneRef& bone,
                                       engine::Vector2 fallback) {
    const engine::Bone* found = bone.Get();
    return found && skeleton ? Flat(found->GetWorldPosition(skeleton->transform())) : fallback;
}

void BossGuns::Sweep(engine::Transform& target, const engine::Ref<engine::SkeletonAnimation>& skeleton,
                     const engine::BoneRef& bone, std::vector<engine::Vector3> path, float seconds) {
    engine::TransformTweens::DOKill(target);
    if (path.empty()) return;
    target.SetPosition(path.front());
    Aim(skeleton.Get(), bone, Flat(path.front()));
    // A single point needs no tween: the target is placed and the bone aimed.
    if (path.size() < 2) return;
    path.erase(path.begin());
    // The tween dies with its target, so the update may hold the target by address.
    engine::Transform* moved = &target;
    // The callback copies both references because it runs after this call's arguments are gone,
    // and it resolves the skeleton anew each time.
    engine::TransformTweens::DOPath(target, std::move(path), seconds, engine::PathType::Linear, 10)
        .SetEase(engine::Ease::Linear)
        .OnUpdate([moved, skeleton, bone] { Aim(skeleton.Get(), bone, Flat(moved->position())); });
}

void BossGuns::StopSweeps(std::initializer_list<engine::Transform*> targets) {
    for (engine::Transform* target : targets)
        if (target) engine::TransformTweens::DOKill(*target);
}

void BossGuns::Fire(const engine::GameObject* prefab, engine::Transform* parent, engine::Vector2 head,
                    engine::Vector2 direction, const Shot& shot) {
    if (!prefab) return;
    const float length = direction.magnitude();
    const engine::Vector2 d = length > DIRECTION_EPSILON ? direction * (1.0f / length) : engine::Vector2{0.0f, 0.0f};
    engine::GameObject* copy = engine::Instantiate(*prefab, parent, false);
    if (!copy) return;
    copy->SetActive(true);
    // With head (2, 1), direction (0, 3) and ahead 0.5, d is (0, 1) and the bullet starts around
    // (2, 1.5). A zero d also drops the forward shift.
    const engine::Vector2 from = head + d * shot.ahead + engine::Random::insideUnitCircle() * shot.spread;
    copy->transform().SetPosition({from.x, from.y, 0.0f});
    if (auto* bullet = copy->GetComponent<ObjectMonsterBullet>()) bullet->Init(shot.damage, d, shot.speed);
}

}  // namespace game
