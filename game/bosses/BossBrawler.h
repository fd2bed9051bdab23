#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "game/bosses/ObjectBoss.h"
#include "game/bosses/ObjectBossChallenge.h"

namespace engine {
class BoxCollider2D;
class Collider2D;
class GameObject;
}  // namespace engine

namespace game {

/// What the brawler boss 4 is, main or challenge copy (`Base` is the boss base it stands on): its
/// leap onto the spot its warning marker showed (a jump tween down to its ground as placed, its
/// dust trails shown at the landing), its punching hand, and its facing. The boss itself says
/// when it is stopped, how far its landing is heard and what the landing leads to.
///
/// Its front is -x: it faces the player by the sign of its x scale (see FacePlayer).
template <class Base>
class BossBrawler : public Base {
public:
    static constexpr const char* ANIM_JUMP_STEP_1 = "at2_jump1";
    static constexpr const char* ANIM_JUMP_STEP_2 = "at2_jump2";
    static constexpr const char* ANIM_JUMP_STEP_3 = "at2_jump3";
    static constexpr const char* ANIM_RUN = "run";

    static constexpr double JUMP_WAIT = 0.5;
    static constexpr float WARNING_HEIGHT = 4.0f;
    static constexpr float JUMP_POWER = 8.0f;
    static constexpr float JUMP_ANIM_SPEED = 0.7f;
    /// The leap lasts the take-off animation's length times this (its time scale plus 1).
    static constexpr float JUMP_LENGTH_SHARE = 1.7f;
    /// The run stops this far short of the player; nearer than this the boss punches at once.
    static constexpr float PUNCH_REACH = 2.0f;
    static constexpr float FACING_MARGIN = 0.2f;

    // Editor fields (each boss visits them in its own Fields).
    /// Run speed, units a second.
    float m_speed = 3.0f;
    /// Hit box of the boss, switched off at death.
    engine::Ref<engine::BoxCollider2D> m_collider;
    /// Body object of the boss, hidden at death.
    engine::Ref<engine::GameObject> m_body;
    /// The hand's box (its object carries the boss's hand component, and the fist's look); on
    /// only while a punch plays.
    engine::Ref<engine::Collider2D> m_boundingBoxHand;
    /// Landing dust trail on the boss's left, shown at each leap's landing.
    engine::Ref<engine::GameObject> m_trailLeft;
    /// Landing dust trail on the boss's right, shown at each leap's landing.
    engine::Ref<engine::GameObject> m_trailRight;
    /// Template of the landing warning marker.
    engine::Ref<engine::GameObject> m_objectWarning;

    /// The local scale as placed; facing flips the sign of its x.
    engine::Vector3 m_baseScale{1, 1, 1};
    /// The boss's height as placed: every landing comes down to it.
    float m_baseY = 0.0f;
    /// The warning marker shown now.
    engine::Ref<engine::GameObject> m_warning;
    /// Where the next leap lands; until a marker has been shown, the boss's own ground.
    engine::Vector3 m_targetPos;

    /// The leap to m_targetPos, unless stopped.
    void Jump();
    /// The leap's end: idle when stopped meanwhile; else the landing (its animation, the dust
    /// trails, its sound and a shake) and what follows it (OnLanded).
    void OnJumpComplete();

protected:
    using Base::AnimationLength;
    using Base::PlayAnimation;

    /// The chain may not go on (dead, or stopped until the revive).
    virtual bool stopped() const = 0;
    /// How far the landing is heard, units.
    virtual float landingHearing() const = 0;
    /// The landing has played its first frame: the chain goes on.
    virtual void OnLanded() = 0;

    /// Faces the player: the x scale's sign turns the -x front toward it.
    void FacePlayer();
    /// Arms the hand's box and shows the fist, or disarms and hides it.
    void ArmHand(bool armed);
};

extern template class BossBrawler<ObjectBoss>;
extern template class BossBrawler<ObjectBossChallenge>;

}  // namespace game
