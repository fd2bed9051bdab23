/*
 * Drives a flying boss: StartBoss idles and then launches IFly, which takes off, starts the
 * bombing loop IBoom and moves the boss along a tweened path between the side walls. The path ends
 * in OnFlightEnd, or early in IFire when the flight is cut short at a wall. IVolley plays three
 * shots whose animation events start the laser's hit checks in IFireRay. Flight uses a kinematic
 * body and a raised collider, and the early exit puts both back before it fires. m_turnRight
 * carries the side of the next flight from one flight to the next.
 */
#include "game/bosses/BossFlyer.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/anim/Easing.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/TrackEntry.h"
#include "engine/anim/TransformTweens.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/Wait.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/bosses/BossGuns.h"
#include "game/bosses/BossShockWave.h"
#include "game/core/CharacterController2D.h"
#include "game/core/GameController.h"
#include "game/core/Player.h"
#include "game/frame/GameConstant.h"
#include "game/frame/SoundManager.h"

namespace game {

namespace {

engine::Vector2 Flat(engine::Vector3 v) { return {v.x, v.y}; }

}  // namespace

template <class Base>
void BossFlyer<Base>::Awake() {
    BossBody<Base>::Awake();
    // The resting offset is kept as an absolute value, so RaiseCollider and ResetCollider can be
    // called repeatedly without the shifts adding up.
    if (const engine::Collider2D* collider = m_collider.Get()) m_restOffsetY = collider->offset().y;
    m_animExtend.clear();
    m_transform = false;
    // The bombs and the trail pieces call these by name through their contact relays.
    this->Messages("OnBoomCollisionEnter", &BossFlyer::OnBoomCollisionEnter);
    this->Messages("OnTrailTriggerEnter", &BossFlyer::OnTrailTriggerEnter);
}

template <class Base>
void BossFlyer<Base>::FindAimBones(engine::SkeletonAnimation& skeleton) {
    // IVolley aims the first two bones; the third is where RayRoot starts the laser's rays.
    m_aimBoneLeft = skeleton.FindBoneRef(BONE_AIM_LEFT);
    m_aimBoneRight = skeleton.FindBoneRef(BONE_AIM_RIGHT);
    m_rootAimBoneLeft = skeleton.FindBoneRef(BONE_RAY_ROOT);
}

// ---- Facing, the ground, the body --------------------------------------------------------------

template <class Base>
void BossFlyer<Base>::Steer() {
    const engine::Vector2 at = Flat(this->transform().position());
    // In flight the boss faces the way it has moved since the last call; on the ground it faces
    // the player.
    if (flying()) {
        const float moved = at.x - m_lastPos.x;
        // The tolerance grows with the distance from the origin, where float positions are
        // coarser. A smaller move keeps the current facing, so rounding noise does not flip the
        // boss.
        if (std::abs(moved) > FACING_TOLERANCE * std::max(1.0f, std::abs(at.x))) Face(moved > 0.0f ? 1.0f : -1.0f);
    } else {
        Face(at.x > PlayerPosition().x + FACING_MARGIN ? -1.0f : 1.0f);
    }
    // Stored on the ground as well, so the first flying call measures only the latest move and not
    // everything since the last flight.
    m_lastPos = at;
    GroundTest();
}

template <class Base>
float BossFlyer<Base>::facing() const {
    // Matches the sign last given to Face as long as the placed x scale is positive.
    return this->transform().localScale().x > 0.0f ? 1.0f : -1.0f;
}

template <class Base>
engine::Routine BossFlyer<Base>::WaitGrounded() {
    // The condition probes the floor itself at each check, so the wait does not depend on Steer
    // refreshing m_grounded meanwhile.
    const auto grounded = [this] {
        GroundTest();
        return m_grounded;
    };
    co_await WaitBounded(grounded, LANDING_LIMIT, "the landing");
}

template <class Base>
void BossFlyer<Base>::SetBody(bool dynamic) {
    // A kinematic body is not pulled by gravity, so it does not work against the path tween; a
    // dynamic one falls again.
    if (engine::Rigidbody2D* body = m_rigidbody.Get())
        body->SetBodyType(dynamic ? engine::RigidbodyType2D::Dynamic : engine::RigidbodyType2D::Kinematic);
}

// The collider's place on the ground is where its template put it; in flight it rides half its
// height higher.
template <class Base>
void BossFlyer<Base>::ResetCollider() {
    if (engine::Collider2D* collider = m_collider.Get()) collider->SetOffset({collider->offset().x, m_restOffsetY});
}

template <class Base>
void BossFlyer<Base>::RaiseCollider() {
    // Adds to the resting offset, not the current one: a rest of 0.5 with a box 2 high gives 1.5,
    // however often this is called.
    if (engine::Collider2D* collider = m_collider.Get())
        collider->SetOffset({collider->offset().x, m_restOffsetY + collider->bounds().extents.y});
}

template <class Base>
void BossFlyer<Base>::PlayIdleLoop() {
    // Awake clears the suffix and OnHurtAlive sets it once the boss is angry, so the same call
    // gives the calm or the overheated idle.
    if (!dead()) PlayAnimation(0, this->animIdle + m_animExtend, true);
}

// ---- Flight and bombs --------------------------------------------------------------------------

template <class Base>
engine::Routine BossFlyer<Base>::StartBoss() {
    // Without a skeleton state there are no animations to time the fight by, so it is not started.
    const engine::SkeletonAnimation* skeleton = this->spine.Get();
    if (!skeleton || !skeleton->state()) co_return;
    EnterIdle();
    PlayIdleLoop();
    co_await engine::WaitSeconds(START_WAIT);
    StartFight(IFly());
}

template <class Base>
std::pair<engine::Vector3, engine::Vector3> BossFlyer<Base>::SidePoints() const {
    const engine::Vector3 at = this->transform().position();
    const engine::Vector2 from{at.x, at.y + SIDE_RAY_LIFT};
    const uint32_t mask = static_cast<uint32_t>(m_groundLayer);
    const engine::RaycastHit2D right = engine::Physics2D::Raycast(from, {1.0f, 0.0f}, RAY_LENGTH, mask);
    const engine::RaycastHit2D left = engine::Physics2D::Raycast(from, {-1.0f, 0.0f}, RAY_LENGTH, mask);
    // A side with no wall keeps the boss's own x (never the world's origin).
    const float y = at.y + m_flyY;
    // With a margin of 1, walls at x -8 and 10 give points at -7 and 9.
    return {{left ? left.point.x + SIDE_MARGIN : at.x, y, 0.0f}, {right ? right.point.x - SIDE_MARGIN : at.x, y, 0.0f}};
}

template <class Base>
engine::Routine BossFlyer<Base>::IFly() {
    if (dead()) co_return;
    EnterFlight();
    PlayAnimation(0, ANIM_TAKE_OFF, false);
    co_await engine::WaitSeconds(AnimationLength(ANIM_TAKE_OFF));
    PlayAnimation(0, ANIM_FLY_TRANSFORM, false);
    co_await engine::WaitSeconds(AnimationLength(ANIM_FLY_TRANSFORM));
    PlayAnimation(0, ANIM_FLY, true);
    // The bombs run as a sequence of their own, so this routine goes on to build the path without
    // waiting for them.
    StartFight(IBoom());

    // Measured before the climb, because SidePoints adds m_flyY to the boss's current height.
    const auto [leftPoint, rightPoint] = SidePoints();
    engine::Transform& moved = this->transform();
    const engine::Vector3 at = moved.position();
    const bool normal = !angry();
    const engine::Vector3 a = m_turnRight ? rightPoint : leftPoint;
    const engine::Vector3 b = m_turnRight ? leftPoint : rightPoint;
    // With m_turnRight set, a calm flight goes up, right, left and right again, while an angry one
    // goes up and right. Both end at a.
    std::vector<engine::Vector3> path{{at.x, at.y + m_flyY, at.z}, a};
    if (normal) {
        path.push_back(b);
        path.push_back(a);
    }
    SetBody(false);
    RaiseCollider();

    // Shared with the update callback, which goes on running after this coroutine has returned. It
    // starts false for an angry boss, so only a flight begun calm can be cut short.
    auto checking = std::make_shared<bool>(normal);
    engine::TransformTweens::DOPath(moved, std::move(path), normal ? m_timeMoveNormal : m_timeMoveAngry,
                                    engine::PathType::Linear, 10)
        .SetEase(engine::Ease::Linear)
        .OnUpdate([this, checking] {
            // A flight during which the boss turns angry is cut short in front of a wall.
            if (!*checking || !CutsFlightShort()) return;
            const engine::Vector3 p = this->transform().position();
            const float f = facing();
            if (!engine::Physics2D::Raycast({p.x, p.y}, {f, 0.0f}, WALL_PROBE, static_cast<uint32_t>(m_groundLayer)))
                return;
            *checking = false;
            // Points the next flight away from the wall ahead: a boss facing right gets false and
            // will go left first. This replaces the flip made at launch.
            m_turnRight = f < 0.0f;
            // The tween has to end before the body turns dynamic, or the path and physics would
            // both move the boss.
            engine::TransformTweens::DOKill(this->transform());
            SetBody(true);
            ResetCollider();
            StartFight(IFire());
        })
        .OnComplete([this, leftPoint, rightPoint] {
            if (dead()) return;
            OnFlightEnd(leftPoint, rightPoint);
        });
    // Flipped only after a and b are chosen, so this flight keeps its side and the next one starts
    // toward the other.
    m_turnRight = !m_turnRight;
}

template <class Base>
engine::Routine BossFlyer<Base>::IBoom() {
    co_await engine::WaitSeconds(BOMB_FIRST_WAIT);
    int count = 0;
    // Checked again only after each pause, so the loop may outlast the flight by one wait but
    // drops no bomb then.
    while (flying() && !dead()) {
        if (const engine::GameObject* prefab = m_bullet.Get()) {
            const engine::Transform* from = this->center.Get();
            const engine::Vector3 at = from ? from->position() : this->transform().position();
            // The bomb becomes a sibling of the boss, not a child, so it neither flies along nor
            // flips with it.
            if (engine::GameObject* bomb = engine::Instantiate(*prefab, at, {}, this->transform().parent()))
                bomb->SetActive(true);
        }
        ++count;
        // With m_maxBoom at 3, the first three bombs are each followed by the short pause and the
        // fourth by the long one.
        if (static_cast<float>(count) > m_maxBoom) {
            count = 0;
            co_await engine::WaitSeconds(m_timeBoomIdle);
        } else {
            co_await engine::WaitSeconds(m_timeBoom);
        }
    }
}

template <class Base>
void BossFlyer<Base>::OnBoomCollisionEnter(const engine::Collision2D* collision) {
    if (!collision) return;
    const engine::Vector3 at = this->transform().position();
    SoundManager::PlaySound3D(m_audioExplode, BOMB_HEARING, false, {at.x, at.y});
    // The relay reports the contact from the bomb's side: its own collider is the other one.
    engine::Collider2D* own = collision->otherCollider();
    engine::GameObject* bomb = own ? &own->gameObject() : nullptr;
    if (const engine::GameObject* effect = m_effectBullet.Get(); effect && bomb) {
        if (engine::GameObject* blast =
                engine::Instantiate(*effect, bomb->transform().position(), {}, this->transform().parent())) {
            blast->SetActive(true);
            // A copy of its own: left alone, one would stay on the floor per bomb.
            engine::Destroy(blast, BLAST_SECONDS);
        }
    }
    const engine::GameObject* touched = collision->gameObject();
    // Any contact sets off the sound and the blast, but only the player is hurt, and not while the
    // boss is harmless.
    if (touched && touched->tag == GameConstant::TAG_PLAYER && !harmless()) HurtPlayer();
    // Comes last because the blast above takes its position from the bomb.
    if (bomb) engine::Destroy(bomb);
}

// ---- Trails and the laser ----------------------------------------------------------------------

template <class Base>
void BossFlyer<Base>::HideTrail() {
    BossShockWave::Hide({m_trailLeft, m_trailRight});
}

template <class Base>
void BossFlyer<Base>::OnTrailTriggerEnter(engine::Collider2D* collider) {
    if (!harmless() && collider && collider->CompareTag(GameConstant::TAG_PLAYER)) HurtPlayer();
}

template <class Base>
engine::Routine BossFlyer<Base>::IVolley(double pause) {
    const engine::Vector2 root = RayRoot();
    const float f = facing();
    const engine::RaycastHit2D wall = engine::Physics2D::Raycast(root, {f, 0.0f}, engine::Physics2D::INFINITE_DISTANCE,
                                                                 static_cast<uint32_t>(m_groundLayer));
    // The target is fixed once for all three shots. With no wall, a root at x 2 facing left and a
    // RAY_LENGTH of 30 would put it at x -28.
    const engine::Vector3 target = wall ? engine::Vector3{wall.point.x, wall.point.y, 0.0f}
                                        : engine::Vector3{root.x + RAY_LENGTH * f, root.y, 0.0f};
    if (engine::Transform* left = m_gunLeftTarget.Get()) left->SetPosition(target);
    if (engine::Transform* right = m_gunRightTarget.Get()) right->SetPosition(target);
    BossGuns::Aim(this->spine.Get(), m_aimBoneLeft, Flat(target));
    BossGuns::Aim(this->spine.Get(), m_aimBoneRight, Flat(target));
    const char* shots[] = {ANIM_SHOOT_LEFT, ANIM_SHOOT_RIGHT, ANIM_SHOOT_BOTH};
    for (int i = 0; i < 3; ++i) {
        if (dead()) co_return;
        OnVolleyShot();
        const std::string shot = std::string(shots[i]) + m_animExtend;
        // The handler sits on this shot's own track entry, so each shot has to attach it anew.
        if (engine::TrackEntry* entry = PlayAnimation(0, shot, false)) entry->event.Add(this, &BossFlyer::OnFireEvent);
        co_await engine::WaitSeconds(AnimationLength(shot));
        // No idle or pause follows the third shot, so the volley ends with its animation.
        if (i == 2) break;
        PlayIdleLoop();
        co_await engine::WaitSeconds(pause);
    }
}

template <class Base>
void BossFlyer<Base>::OnFireEvent(engine::TrackEntry&, const engine::SkeletonEvent& event) {
    if (event.name != EVENT_ATTACK || dead()) return;
    PlayLaserSound();
    // Runs beside the volley, so the hit check does not delay the next shot.
    StartFight(IFireRay());
}

template <class Base>
engine::Routine BossFlyer<Base>::IFireRay() {
    const double start = engine::Time::timeAsDouble;
    while (!harmless()) {
        const engine::Vector2 root = RayRoot();
        const engine::Transform* target = m_gunLeftTarget.Get();
        // The ray ends at the volley's target, so a player behind the wall found there is out of
        // reach.
        const float length = target ? (Flat(target->position()) - root).magnitude() : RAY_LENGTH;
        // Cast anew each frame, so a player who steps into the beam late is still hit; returning
        // after the first hit keeps one event from hurting twice.
        if (engine::Physics2D::Raycast(root, {facing(), 0.0f}, length, static_cast<uint32_t>(m_playerLayer))) {
            HurtPlayer();
            co_return;
        }
        // Tested after the cast, so even a very short window gets one check.
        if (engine::Time::timeAsDouble - start >= RAY_WINDOW) co_return;
        co_await engine::NextFrame();
    }
}

template <class Base>
engine::Vector2 BossFlyer<Base>::RayRoot() const {
    return BossGuns::BonePosition(this->spine.Get(), m_rootAimBoneLeft, Flat(this->transform().position()));
}

// ---- Hits and contact --------------------------------------------------------------------------

template <class Base>
void BossFlyer<Base>::OnHurtAlive() {
    // Only sets the suffix; it takes effect with the next idle or shot that is played, not on the
    // running animation.
    if (angry()) m_animExtend = OVERHEATED;
}

template <class Base>
void BossFlyer<Base>::OnCollisionEnter2D(const engine::Collision2D& collision) {
    if (harmless()) return;
    engine::GameObject* other = collision.gameObject();
    Player* hero = other ? other->GetComponent<Player>() : nullptr;
    if (!hero || other->tag != GameConstant::TAG_PLAYER) return;
    HurtPlayer();
    const engine::Rigidbody2D* theirs = collision.rigidbody();
    const engine::Rigidbody2D* ours = m_rigidbody.Get();
    const engine::Vector2 from = ours ? ours->position() : Flat(this->transform().position());
    const engine::Vector2 to = theirs ? theirs->position() : Flat(other->transform().position());
    // The push is horizontal and away from the boss; with equal x it goes right.
    if (CharacterController2D* controller = hero->m_controller.Get())
        controller->AddForce({to.x - from.x >= 0.0f ? PUSH_FORCE : -PUSH_FORCE, 0.0f});
}

template <class Base>
void BossFlyer<Base>::HurtPlayer() {
    // Damage is passed as a negative health change: a bossDamage of 10 sends -10.
    GameController::UpdateHealth(-this->bossDamage, damageSource(), this->name());
}

template class BossFlyer<ObjectBoss>;
template class BossFlyer<ObjectBossChallenge>;

}  // namespace game
