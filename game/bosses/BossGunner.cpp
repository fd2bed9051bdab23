/*
 * Carries out the leap and the gunfire shared by both gunner bosses. ILeap is one long routine
 * that moves through wind-up, rise, hang, fall and shock wave, calling the boss's own hooks at the
 * turning points. It takes physics away from the body while it places the boss by hand, and gives
 * it back for the fall. Its landing wait depends on m_grounded, which it clears but does not set,
 * so ground readings have to go on while it runs. The gun methods work from the current bone and
 * target positions at each call.
 */
#include "game/bosses/BossGunner.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/Wait.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/bosses/BossGuns.h"
#include "game/core/GameController.h"
#include "game/core/Player.h"
#include "game/frame/GameConstant.h"
#include "game/frame/SoundManager.h"

namespace game {

namespace {

engine::Vector2 Flat(engine::Vector3 v) { return {v.x, v.y}; }

}  // namespace

template <class Base>
void BossGunner<Base>::Awake() {
    BossBody<Base>::Awake();
    // The shock wave's pieces call it by name through their contact relays.
    this->Messages("OnTrailTriggerEnter", &BossGunner::OnTrailTriggerEnter);
}

template <class Base>
void BossGunner<Base>::FindGunBones(engine::SkeletonAnimation& skeleton) {
    m_aimBoneLeft = skeleton.FindBoneRef(BONE_AIM_LEFT);
    m_aimBoneRight = skeleton.FindBoneRef(BONE_AIM_RIGHT);
    m_rootAimBoneLeft = skeleton.FindBoneRef(BONE_MUZZLE_LEFT);
    m_rootAimBoneRight = skeleton.FindBoneRef(BONE_MUZZLE_RIGHT);
}

// ---- Facing and the ground ---------------------------------------------------------------------

template <class Base>
void BossGunner<Base>::Steer() {
    if (const Player* hero = this->player.Get()) {
        // The margin keeps the boss from flipping when it is almost level with the player. With
        // the player at x 10, a boss at 10.5 still faces right, and it turns left only beyond 11.
        const bool playerLeft = this->transform().position().x > hero->transform().position().x + FACING_MARGIN;
        Face(playerLeft ? -1.0f : 1.0f);
    }
    GroundTest();
}

template <class Base>
float BossGunner<Base>::facing() const {
    return this->transform().localScale().x >= 0.0f ? 1.0f : -1.0f;
}

// ---- The leap ----------------------------------------------------------------------------------

template <class Base>
engine::Routine BossGunner<Base>::ILeap(double wait, float jumpHearing, float landingHearing) {
    EnterLeap();
    PlayAnimation(0, this->animIdle, true);
    co_await engine::WaitSeconds(wait);

    OnTakeOff();
    GameController::ShakeCamera();
    const engine::Vector3 from = this->transform().position();
    SoundManager::PlaySound3D("boss_jump", jumpHearing, false, {from.x, from.y});
    // Each wind-up stage gets its full length before the next starts, and the boss leaves the
    // floor only after the third.
    for (const char* stage : {ANIM_AT1_JUMP1, ANIM_AT1_JUMP2, ANIM_AT1_JUMP3}) {
        PlayAnimation(0, stage, false);
        co_await engine::WaitSeconds(AnimationLength(stage));
    }

    PlayAnimation(0, ANIM_AT1_JUMP4, false);
    engine::Rigidbody2D* body = m_rigidbody.Get();
    // Sets the whole velocity, so any sideways speed is dropped and the boss rises straight up.
    if (body) body->SetVelocity({0.0f, m_forceJump});
    const auto topped = [this] {
        const engine::Rigidbody2D* b = m_rigidbody.Get();
        // A negative vertical speed means the top has been passed. A missing body also ends the
        // wait, instead of holding it until the limit.
        return !b || b->velocity().y < 0.0f;
    };
    co_await WaitBounded(topped, RISE_LIMIT, "the top of the leap");

    // Hanging over the player: the boss follows the player's x, the marker the floor below.
    m_soundWarning = SoundManager::PlaySound("boss_alert", true);
    // With simulation off, gravity cannot pull the boss down while the loop below sets its
    // position.
    if ((body = m_rigidbody.Get())) body->SetSimulated(false);
    ShowWarning(true);
    PlayAnimation(0, ANIM_AT1_JUMP5, false);
    const double followEnd = engine::Time::timeAsDouble + HANG_FOLLOW;
    // The body runs before the time is tested, so the boss and marker are placed at least once, in
    // the same step that shows the marker.
    do {
        const engine::Vector3 at{PlayerPosition().x, this->transform().position().y, 0.0f};
        this->transform().SetPosition(at);
        const engine::RaycastHit2D floor = engine::Physics2D::Raycast(
            {at.x, at.y}, {0.0f, -1.0f}, engine::Physics2D::INFINITE_DISTANCE, static_cast<uint32_t>(m_groundLayer));
        // Without a floor under the boss the marker keeps its last place. A floor at y -2 puts it
        // at y 2.
        if (engine::Transform* marker = m_warning.Get(); marker && floor)
            marker->SetPosition({floor.point.x, floor.point.y + WARNING_HEIGHT, 0.0f});
        co_await engine::NextFrame();
    } while (engine::Time::timeAsDouble < followEnd);
    // The boss no longer follows here, so the player has this second to get out from under it.
    // Together with the follow time it hangs for about 2.5 seconds.
    co_await engine::WaitSeconds(HANG_HOLD);
    ShowWarning(false);
    if ((body = m_rigidbody.Get())) body->SetSimulated(true);

    // Cleared before the wait because a value left from before the leap could still be true and
    // would end the wait at once.
    m_grounded = false;
    const auto landed = [this] { return m_grounded; };
    co_await WaitBounded(landed, FALL_LIMIT, "the landing");

    DestroyAlert();
    const engine::Vector3 at = this->transform().position();
    SoundManager::PlaySound3D("boss_landing", landingHearing, false, {at.x, at.y});
    GameController::ShakeCamera();
    PlayAnimation(0, ANIM_AT1_JUMP6, false);
    OnTouchDown();
    co_await IShowTrail();
}

template <class Base>
void BossGunner<Base>::OnTrailTriggerEnter(engine::Collider2D* collider) {
    // Contacts with anything not tagged as the player are ignored, and so is every contact once
    // the boss is dead.
    if (dead() || !collider || !collider->CompareTag(GameConstant::TAG_PLAYER)) return;
    GameController::UpdateHealth(-this->bossDamage, damageSource(), this->name());
}

template <class Base>
void BossGunner<Base>::ShowWarning(bool shown) {
    if (engine::Transform* marker = m_warning.Get()) marker->gameObject().SetActive(shown);
}

template <class Base>
void BossGunner<Base>::DestroyAlert() {
    if (engine::GameObject* alert = m_soundWarning.Get()) engine::Destroy(alert);
    // The emptied handle makes a repeated call do nothing.
    m_soundWarning = {};
}

// ---- Gunfire -----------------------------------------------------------------------------------

template <class Base>
engine::Vector2 BossGunner<Base>::m_gunLeftHeadPos() const {
    return BossGuns::BonePosition(this->spine.Get(), m_rootAimBoneLeft, Flat(this->transform().position()));
}

template <class Base>
engine::Vector2 BossGunner<Base>::m_gunRightHeadPos() const {
    return BossGuns::BonePosition(this->spine.Get(), m_rootAimBoneRight, Flat(this->transform().position()));
}

template <class Base>
engine::Vector2 BossGunner<Base>::m_gunLeftDirection() const {
    const engine::Transform* target = m_gunLeftTarget.Get();
    // The vector is not normalized: its length is the distance from gun head to target. A head at
    // (2, 1) and a target at (10, 5) give (8, 4), and a missing target gives zero.
    return target ? Flat(target->position()) - m_gunLeftHeadPos() : engine::Vector2{0.0f, 0.0f};
}

template <class Base>
engine::Vector2 BossGunner<Base>::m_gunRightDirection() const {
    const engine::Transform* target = m_gunRightTarget.Get();
    return target ? Flat(target->position()) - m_gunRightHeadPos() : engine::Vector2{0.0f, 0.0f};
}

template <class Base>
void BossGunner<Base>::FireGuns(float ahead) {
    const engine::Vector3 at = this->transform().position();
    SoundManager::PlaySound3D(m_audioFire, FIRE_HEARING, false, {at.x, at.y});
    // The spread takes the sign of the facing, 0.5 to the right and -0.5 to the left, and both
    // guns share the same shot.
    const BossGuns::Shot shot{m_bulletDamage, static_cast<float>(m_bulletSpeed), ahead, BULLET_SPREAD * facing()};
    BossGuns::Fire(m_bullet.Get(), this->transform().parent(), m_gunLeftHeadPos(), m_gunLeftDirection(), shot);
    BossGuns::Fire(m_bullet.Get(), this->transform().parent(), m_gunRightHeadPos(), m_gunRightDirection(), shot);
}

// The member definitions are in this source file, so each base needs its instantiation here to
// match the extern declaration in the header.
template class BossGunner<ObjectBoss>;
template class BossGunner<ObjectBossChallenge>;

}  // namespace game
