#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/bosses/ObjectBoss3.h"

namespace engine {
class AnimationState;
class BoxCollider2D;
class SkeletonAnimation;
class TrackEntry;
}  // namespace engine

namespace game {

/// A hand of boss 3 bursting out of the floor: three frames after it shows it plays "attack",
/// hurting the player who enters its box (the boss's damage, its own name as the source) while
/// the boss is not dead or stopped; then its box goes off, it closes ("close") and is gone. A
/// skeleton that lacks an animation ends that stage at once.
class ObjectBoss3Bullet final : public engine::Behaviour {
    ENGINE_COMPONENT(ObjectBoss3Bullet)

    static constexpr const char* ANIM_ATTACK = "attack";
    static constexpr const char* ANIM_DESTROY = "close";
    static constexpr int DELAY_FRAMES = 3;

    // Editor fields.
    /// The boss whose row placed this hand; a player it touches is hurt by the boss's damage while it lives.
    engine::Ref<ObjectBoss3> m_boss;
    /// Skeleton of the hand: its attack animation, then its destroy animation, ends it.
    engine::Ref<engine::SkeletonAnimation> m_spine;
    /// Hit box of the hand, switched off when its destroy animation starts.
    engine::Ref<engine::BoxCollider2D> m_boxCollider;

    void Fields(engine::FieldVisitor& v) override;
    void Start() override;
    void OnDestroy() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    void OnComplete(engine::TrackEntry& entry);
    void StartDestroy();

private:
    engine::Routine IDelayInit();
    engine::AnimationState* State() const;

    bool m_subscribed = false;
};

}  // namespace game
