/*
 * Drives a ground monster that patrols, chases the player and shoots him with two guns. Two
 * trigger ranges feed the state: their messages set m_eyeState and m_bodyState, FixedUpdate turns
 * the body state into motion or aiming, and the range handlers choose the matching animation.
 * Shooting is a loop through the skeleton: Fight plays the attack, its event fires the guns, its
 * completion starts a pause, and the pause calls Fight again while the player stays. Awake must
 * come first, then a delayed set-up at enabling finds the bones, adds the skeleton handlers and
 * opens the ranges. Track 0 carries the body, track 1 the aim and track 2 the hit.
 */
#include "game/enemies/ObjectMonsterMoveFlatShooter.h"

#include <cmath>

#include "engine/anim/AnimationState.h"
#include "engine/anim/Bone.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/TrackEntry.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/core/GameController.h"
#include "game/enemies/DropCoinMonster.h"
#include "game/enemies/ObjectMonsterMoveFlat.h"
#include "game/enemies/ObjectMonsterShootBullet.h"
#include "game/frame/GameConstant.h"

namespace game {

namespace {

// A gun-to-target distance at or below this gives a zero direction, which keeps FireGun from
// dividing by zero.
constexpr float DIRECTION_EPSILON = 0.00001f;

// Zero here is exactly zero: the speed or scale was never set.
bool IsZero(float v) { return v == 0.0f; }
bool IsZero(engine::Vector3 v) { return v.x == 0.0f && v.y == 0.0f && v.z == 0.0f; }

bool IsPlayer(const engine::Collider2D* other) {
    return other && other->gameObject().CompareTag(GameConstant::TAG_PLAYER);
}

// Initialises the skeleton on demand. Null means there is no usable state, so callers test the
// result and carry on without animation.
engine::AnimationState* StateOf(const engine::Ref<engine::SkeletonAnimation>& spine) {
    engine::SkeletonAnimation* s = spine.Get();
    if (!s || !(s->valid() || s->Initialize())) return nullptr;
    return s->state();
}

}  // namespace

// Only the editor fields are visited; run-time state such as m_bodyState, m_targetObject and the
// coroutine handles is rebuilt in play.
void ObjectMonsterMoveFlatShooter::Fields(engine::FieldVisitor& v) {
    ObjectBase::Fields(v);
    v.Field("m_path", m_path);
    v.Field("m_coin", m_coin);
    v.Field("m_healthReduce", m_healthReduce);
    v.Field("m_damageBullet", m_damageBullet);
    v.Field("m_speedRun", m_speedRun);
    v.Field("m_speedWalk", m_speedWalk);
    v.Field("m_bulletSpeed", m_bulletSpeed);
    v.Field("m_timeShoot", m_timeShoot);
    v.Field("m_direction", m_direction);
    v.Field("m_wallLayer", m_wallLayer);
    v.Field("m_scaleEffectDead", m_scaleEffectDead);
    v.Field("m_autoStart", m_autoStart);
    v.Field("m_rigidbody", m_rigidbody);
    v.Field("m_collider", m_collider);
    v.Field("m_body", m_body);
    v.Field("m_effectDead", m_effectDead);
    v.Field("m_bullet", m_bullet);
    v.Field("m_rangeFollow", m_rangeFollow);
    v.Field("m_rangeShoot", m_rangeShoot);
    v.Field("m_dropCoinMonster", m_dropCoinMonster);
}

void ObjectMonsterMoveFlatShooter::Awake() {
    ObjectBase::Awake();
    // A base scale that is already set is kept; all three axes at zero stand for unset.
    if (IsZero(m_baseScale)) m_baseScale = transform().localScale();
    // The running speed is remembered here once. Slowing and resuming both compute from this copy,
    // so a later change to m_speedRun alone is lost at the next hit.
    m_baseSpeed = m_speedRun;
    coin = m_coin;
    // MoveAt reads points 0 and 1 without a check of its own, so this flag is what guarantees that
    // both exist.
    m_isMoveWithRange = m_path.size() > 1;
    // Both ranges stay off until ISetUp switches them on, so the player cannot be sensed before
    // the bones and handlers are ready.
    if (engine::GameObject* range = m_rangeFollow.Get()) range->SetActive(false);
    if (engine::GameObject* range = m_rangeShoot.Get()) range->SetActive(false);
    m_startBehaviour = m_autoStart;
    // The range handlers are private and reached by these names, so renaming a string here cuts
    // off whoever sends that message.
    Messages("OnFollowTriggerStay2D", &ObjectMonsterMoveFlatShooter::OnFollowTriggerStay2D);
    Messages("OnFollowTriggerExit2D", &ObjectMonsterMoveFlatShooter::OnFollowTriggerExit2D);
    Messages("OnShootTriggerEnter2D", &ObjectMonsterMoveFlatShooter::OnShootTriggerEnter2D);
    Messages("OnShootTriggerExit2D", &ObjectMonsterMoveFlatShooter::OnShootTriggerExit2D);
    Messages("StartBehaviour", &ObjectMonsterMoveFlatShooter::StartBehaviour);
    Messages("UpdateDirection", &ObjectMonsterMoveFlatShooter::UpdateDirection);
}

// The set-up runs at each enabling, but only one at a time, and the skeleton handlers it adds
// go again at each disabling: enabling twice never doubles shots or pauses.
void ObjectMonsterMoveFlatShooter::OnEnable() {
    if (m_setUp.valid()) StopCoroutine(m_setUp);
    m_setUp = StartCoroutine(ISetUp());
}

// Ends a set-up still waiting for its frames as well as a pause between attacks. The handles are
// cleared so that the next enabling starts fresh.
void ObjectMonsterMoveFlatShooter::OnDisable() {
    Unsubscribe();
    if (m_setUp.valid()) StopCoroutine(m_setUp);
    if (m_corShoot.valid()) StopCoroutine(m_corShoot);
    m_setUp = {};
    m_corShoot = {};
}

void ObjectMonsterMoveFlatShooter::OnDestroy() {
    ObjectBase::OnDestroy();
    Unsubscribe();
}

// Puts the senses back to the unseen state, so a monster switched off in mid-fight starts again
// from its patrol. With a walking speed of 0 it starts idle.
engine::Routine ObjectMonsterMoveFlatShooter::ISetUp() {
    for (int i = 0; i < SET_UP_FRAMES; ++i) co_await engine::NextFrame();
    m_eyeState = EyeState::Known;
    m_targetObject = {};
    m_bodyState = IsZero(m_speedWalk) ? BodyState::Idle : BodyState::Walk;
    // Switched off while firing, it would otherwise patrol with its x still frozen.
    SetFrozen(false);
    Subscribe();
    if (engine::SkeletonAnimation* skeleton = spine.Get()) {
        m_boneAimShoot = skeleton->FindBoneRef(BONE_AIM);
        m_rootAimBoneLeft = skeleton->FindBoneRef(BONE_GUN_LEFT);
        m_rootAimBoneRight = skeleton->FindBoneRef(BONE_GUN_RIGHT);
    }
    if (engine::AnimationState* state = StateOf(spine)) {
        state->SetAnimation(0, m_bodyState == BodyState::Walk ? ANIM_WALK : ANIM_IDLE, true);
    }
    // The ranges open last, since a player already standing inside may trigger an attack that
    // needs the bones and the handlers above.
    if (engine::GameObject* range = m_rangeShoot.Get()) range->SetActive(true);
    if (engine::GameObject* range = m_rangeFollow.Get()) range->SetActive(true);
    // The routine is done, so its handle is dropped and later enabling or disabling has nothing to
    // stop.
    m_setUp = {};
}

void ObjectMonsterMoveFlatShooter::Subscribe() {
    // Removing first keeps at most one pair of handlers, however often this is called.
    Unsubscribe();
    engine::AnimationState* state = StateOf(spine);
    if (!state) return;
    state->complete.Add(this, &ObjectMonsterMoveFlatShooter::OnAnimComplete);
    state->event.Add(this, &ObjectMonsterMoveFlatShooter::OnAnimEvent);
    // Remembers which skeleton got the handlers, so Unsubscribe removes them from that one even if
    // spine refers to another by then.
    m_subscribedSpine = spine;
    m_subscribed = true;
}

void ObjectMonsterMoveFlatShooter::Unsubscribe() {
    if (!m_subscribed) return;
    // The flag falls before the skeleton is looked up, so a second call, as from OnDisable and
    // then OnDestroy, does nothing, and a skeleton that is already gone needs no removal.
    m_subscribed = false;
    engine::SkeletonAnimation* skeleton = m_subscribedSpine.Get();
    m_subscribedSpine = {};
    if (!skeleton || !skeleton->state()) return;
    skeleton->state()->complete.Remove(this, &ObjectMonsterMoveFlatShooter::OnAnimComplete);
    skeleton->state()->event.Remove(this, &ObjectMonsterMoveFlatShooter::OnAnimEvent);
}

// ---- Moving ------------------------------------------------------------------------------------

void ObjectMonsterMoveFlatShooter::FixedUpdate() {
    if (isDead() || !m_startBehaviour) return;
    if (m_bodyState == BodyState::Run && IsZero(m_speedRun)) return;
    if (m_bodyState == BodyState::Walk && IsZero(m_speedWalk)) return;
    // Facing is built from the base scale, so its sign comes from m_direction alone: base x -2
    // with direction 1 gives 2. It is written before MoveAt, so a turn made there shows at the
    // next physics step.
    transform().SetLocalScale(
        {std::abs(m_baseScale.x) * static_cast<float>(m_direction), m_baseScale.y, m_baseScale.z});
    if (m_bodyState == BodyState::Walk) {
        MoveAt(m_speedWalk);
    } else if (m_bodyState == BodyState::Run) {
        MoveAt(m_speedRun);
    } else if (m_bodyState == BodyState::Fire && m_targetObject && m_boneAimShoot) {
        Aim();
    }
}

void ObjectMonsterMoveFlatShooter::MoveAt(float speed) {
    // The interval binds running as well as walking, since both come through here. Only x counts
    // and the two points may be in either order: 8 and 2 give lo 2 and hi 8.
    if (m_isMoveWithRange) {
        const float x = transform().position().x;
        const float lo = std::min(m_path[0].x, m_path[1].x);
        const float hi = std::max(m_path[0].x, m_path[1].x);
        const bool inside = x > lo + PATROL_EDGE && x < hi - PATROL_EDGE;
        // Just after a turn the monster is still at the edge; without the interval it would flip
        // again at every physics step there.
        if (!inside && engine::Time::time - m_timeSwapDirection >= PATROL_TURN_INTERVAL) {
            m_direction = -m_direction;
            m_timeSwapDirection = engine::Time::time;
        }
    }
    // Tests the direction as the interval check has just left it. The velocity below then uses the
    // final direction and keeps the body's own y, so falling is not disturbed.
    if (ObjectMonsterMoveFlat::BlockedAhead(m_collider.Get(), m_direction, m_wallLayer)) m_direction = -m_direction;
    if (engine::Rigidbody2D* body = m_rigidbody.Get()) {
        body->SetVelocity({static_cast<float>(m_direction) * speed, body->velocity().y});
    }
}

void ObjectMonsterMoveFlatShooter::Aim() {
    engine::SkeletonAnimation* skeleton = spine.Get();
    engine::Bone* bone = m_boneAimShoot.Get();
    const engine::GameObject* target = m_targetObject.Get();
    if (!skeleton || !bone || !target || !skeleton->skeleton()) return;
    const engine::Vector3 t = target->transform().position();
    // The bone's position is in skeleton space, so the target is brought into the skeleton's local
    // space and then multiplied by the skeleton's own scale, which the transform does not include.
    engine::Vector3 local = skeleton->transform().InverseTransformPoint({t.x, t.y, 0.0f});
    local.x *= skeleton->skeleton()->scaleX;
    local.y *= skeleton->skeleton()->scaleY;
    const engine::Vector2 from = bone->localPosition();
    // Eases instead of jumping: with the target 10 units away, the bone covers 3 in the first step
    // and 2.1 of the remaining 7 in the next.
    bone->SetLocalPosition(from + (engine::Vector2(local.x, local.y) - from) * AIM_EASE);
}

void ObjectMonsterMoveFlatShooter::SetFrozen(bool frozen) {
    engine::Rigidbody2D* body = m_rigidbody.Get();
    if (!body) return;
    using C = engine::RigidbodyConstraints2D;
    // Rotation is frozen in both cases, so the monster never tips over. Only x is added while it
    // fires, which leaves it free to fall.
    body->SetConstraints(frozen ? C::FreezePositionX | C::FreezeRotation : C::FreezeRotation);
}

// ---- Senses ------------------------------------------------------------------------------------

bool ObjectMonsterMoveFlatShooter::Senses() const { return !isDead() && m_bodyState != BodyState::Dead; }

// Sets the body state and track 0 together, so FixedUpdate moves the body in step with what is
// shown. A missing skeleton still gets the state change.
void ObjectMonsterMoveFlatShooter::Patrol() {
    engine::AnimationState* state = StateOf(spine);
    if (IsZero(m_speedWalk)) {
        m_bodyState = BodyState::Idle;
        if (state) state->SetAnimation(0, ANIM_IDLE, true);
        return;
    }
    m_bodyState = BodyState::Walk;
    if (state) state->SetAnimation(0, ANIM_WALK, true);
}

void ObjectMonsterMoveFlatShooter::OnFollowTriggerStay2D(engine::Collider2D* other) {
    // This message repeats while he is inside, but only the Known state reacts, so the run
    // animation is not restarted and the direction is chosen once per sighting. Because it
    // repeats, a player who leaves the shoot range but not this one is chased again.
    if (!Senses() || !IsPlayer(other) || m_eyeState != EyeState::Known) return;
    m_bodyState = BodyState::Run;
    m_eyeState = EyeState::Seen;
    SetFrozen(false);
    // A monster at x 5 with the player at x 2 gets -1; equal x gives 1.
    m_direction = transform().position().x > other->transform().position().x ? -1 : 1;
    engine::AnimationState* state = StateOf(spine);
    if (IsZero(m_speedRun)) {
        // Without a running speed it stands, yet stays in the Seen state. FixedUpdate still
        // applies the new direction, so it faces him.
        m_bodyState = BodyState::Idle;
        if (state) state->SetAnimation(0, ANIM_IDLE, true);
        return;
    }
    if (state) state->SetAnimation(0, ANIM_RUN, true);
}

// Only the player leaving counts: a bullet or a box passing out of the range changes nothing.
void ObjectMonsterMoveFlatShooter::OnFollowTriggerExit2D(engine::Collider2D* other) {
    // Also covers leaving while the monster is firing: the freeze and the target go, and a pause
    // still running finds the state changed and does not attack.
    if (!Senses() || !IsPlayer(other) || m_eyeState == EyeState::Known) return;
    SetFrozen(false);
    m_targetObject = {};
    m_eyeState = EyeState::Known;
    Patrol();
}

// The player may come here straight from Known or from Seen. The target must be set before Fight,
// as the guns fire nothing without one.
void ObjectMonsterMoveFlatShooter::OnShootTriggerEnter2D(engine::Collider2D* other) {
    if (!Senses() || !IsPlayer(other) || m_eyeState == EyeState::Ready) return;
    m_bodyState = BodyState::Fire;
    m_eyeState = EyeState::Ready;
    SetFrozen(true);
    m_targetObject = other->gameObject();
    if (engine::AnimationState* state = StateOf(spine)) state->SetAnimation(0, ANIM_IDLE, true);
    Fight();
}

void ObjectMonsterMoveFlatShooter::OnShootTriggerExit2D(engine::Collider2D* other) {
    if (!Senses() || !IsPlayer(other) || m_eyeState != EyeState::Ready) return;
    // Known, not Seen, lets the follow range pick him up again if he is still inside it; Patrol
    // only fills the time until then.
    m_eyeState = EyeState::Known;
    SetFrozen(false);
    m_targetObject = {};
    Patrol();
}

// ---- Attacks -----------------------------------------------------------------------------------

void ObjectMonsterMoveFlatShooter::Fight() {
    engine::AnimationState* state = StateOf(spine);
    if (!state) return;
    float end = 0.0f;
    if (engine::TrackEntry* attack = state->SetAnimation(0, ANIM_ATTACK, false)) {
        // In Spine a threshold of 1 keeps the animation's attachments applied for the whole
        // mix-out, instead of dropping them as soon as mixing starts.
        attack->attachmentThreshold = 1.0f;
        end = attack->animationEnd;
    }
    if (engine::TrackEntry* aim = state->SetAnimation(1, ANIM_AIM_SHOOTER, true)) aim->attachmentThreshold = 1.0f;
    // Queues the fade of the looping aim, which would otherwise never end. The attack's length
    // serves as the mix duration, so the aim fades slowly over about one attack.
    if (engine::TrackEntry* release = state->AddEmptyAnimation(1, end, AIM_RELEASE_DELAY)) {
        release->attachmentThreshold = 1.0f;
    }
}

// The shots are timed by the event inside the animation, not by its start. Both names are checked
// because other animations report through the same handler.
void ObjectMonsterMoveFlatShooter::OnAnimEvent(engine::TrackEntry& entry, const engine::SkeletonEvent& event) {
    if (entry.animationName() == ANIM_ATTACK && event.name == EVENT_ATTACK) FireGuns();
}

void ObjectMonsterMoveFlatShooter::OnAnimComplete(engine::TrackEntry& entry) {
    if (entry.animationName() != ANIM_ATTACK) return;
    // The looping aim, idle and walk animations complete too and are filtered out above. Replacing
    // a running wait keeps a single pause on the handle.
    if (m_corShoot.valid()) StopCoroutine(m_corShoot);
    m_corShoot = StartCoroutine(IWaitShoot());
}

engine::Routine ObjectMonsterMoveFlatShooter::IWaitShoot() {
    // The pause counts from the end of the attack: with an attack of 0.8 s and m_timeShoot at 1,
    // attacks start 1.8 s apart.
    co_await engine::WaitSeconds(m_timeShoot);
    m_corShoot = {};
    // Everything is tested again after the wait, since he may have left or the monster may have
    // died meanwhile.
    if (m_eyeState == EyeState::Ready && m_bodyState == BodyState::Fire && !isDead()) Fight();
}

void ObjectMonsterMoveFlatShooter::FireGuns() {
    // Both guns or none: a missing bone on one side stops the pair. The target is cleared when he
    // leaves a range, so a late attack event fires nothing.
    if (!spine || !m_rootAimBoneLeft || !m_rootAimBoneRight || !m_targetObject) return;
    FireGun(m_rootAimBoneLeft);
    FireGun(m_rootAimBoneRight);
}

void ObjectMonsterMoveFlatShooter::FireGun(const engine::BoneRef& gun) {
    const engine::GameObject* sample = m_bullet.Get();
    const engine::Bone* bone = gun.Get();
    const engine::GameObject* target = m_targetObject.Get();
    if (!sample || !bone || !target || !spine) return;
    const engine::Vector3 h = bone->GetWorldPosition(spine->transform());
    const engine::Vector3 t = target->transform().position();
    // A gun at (0, 1) and a target at (3, 4.2) give d = (3, 4), as 0.8 is added to the target's
    // height. The length is 5, the direction (0.6, 0.8), and the bullet starts at (0.3, 1.4).
    const engine::Vector2 d = engine::Vector2(t.x - h.x, t.y + AIM_HEIGHT - h.y);
    const float length = d.magnitude();
    const engine::Vector2 dir = length > DIRECTION_EPSILON ? d * (1.0f / length) : engine::Vector2(0, 0);
    engine::GameObject* bullet = engine::Instantiate(*sample, transform().parent(), false);
    if (!bullet) return;
    const engine::Vector3 again = bone->GetWorldPosition(spine->transform());
    bullet->transform().SetPosition({again.x + MUZZLE * dir.x, again.y + MUZZLE * dir.y, 0.0f});
    // Placed first and switched on afterwards, so the bullet does not become active at the
    // template's position.
    bullet->SetActive(true);
    if (auto* shot = bullet->GetComponent<ObjectMonsterShootBullet>()) shot->Init(m_damageBullet, dir, m_bulletSpeed);
}

// ---- Hits, contact and death -------------------------------------------------------------------

// The hit shows on its own track: the body keeps walking, running or aiming below it.
engine::Routine ObjectMonsterMoveFlatShooter::IHurt() {
    // Only the first of several overlapping hits slows the monster.
    if (!hurting) DOSlowSpeed();
    hurting = true;
    float length = 0.0f;
    if (engine::AnimationState* state = StateOf(spine)) {
        if (engine::TrackEntry* hit = state->SetAnimation(2, ANIM_HIT, false)) length = hit->animationEnd;
    }
    co_await engine::WaitSeconds(length);
    // The state is fetched again because the skeleton may have changed during the wait. The empty
    // animation fades the hit out over 0.1 s and uncovers the tracks below.
    if (engine::AnimationState* state = StateOf(spine)) state->SetEmptyAnimation(2, 0.1f);
    if (isDead()) co_return;
    if (hurting) DoResumeSpeed();
    hurting = false;
}

void ObjectMonsterMoveFlatShooter::DOSlowSpeed() {
    // Computed from the base speed, so repeated calls do not add up: 5 becomes 2.5 and stays 2.5.
    if (!isDead()) m_speedRun = m_baseSpeed * 0.5f;
}

void ObjectMonsterMoveFlatShooter::DoResumeSpeed() {
    if (!isDead()) m_speedRun = m_baseSpeed;
}

void ObjectMonsterMoveFlatShooter::OnCollisionEnter2D(const engine::Collision2D& collision) {
    if (isDead() || !IsPlayer(collision.collider())) return;
    GameController::UpdateHealth(-m_healthReduce, DAMAGE_SOURCE, name());
}

void ObjectMonsterMoveFlatShooter::Dead() {
    if (m_deathRun) return;
    m_deathRun = true;
    // From here Senses is false, so range messages can no longer change the state or start an
    // animation over the death.
    m_bodyState = BodyState::Dead;
    if (m_corShoot.valid()) StopCoroutine(m_corShoot);
    // The aim and hit tracks go before "dead" plays on track 0.
    if (engine::AnimationState* state = StateOf(spine)) {
        // A mix time of 0 clears the track without a fade, so no aim or hit pose lies over the
        // death animation.
        state->SetEmptyAnimation(1, 0.0f);
        state->SetEmptyAnimation(2, 0.0f);
    }
    ObjectMonsterMoveFlat::TypicalDeath(*this, m_dropCoinMonster.Get(), m_collider.Get(), m_rigidbody.Get(),
                                        m_body.Get(), m_effectDead.Get(), m_scaleEffectDead);
}

// ---- Template hooks ----------------------------------------------------------------------------

void ObjectMonsterMoveFlatShooter::StartBehaviour() { m_startBehaviour = true; }

void ObjectMonsterMoveFlatShooter::UpdatePath(engine::Vector3 value, int index) {
    // An index outside the path is ignored and the path never grows here, so the patrol flag set
    // in Awake stays true to its size.
    if (index < 0 || index >= static_cast<int>(m_path.size())) return;
    m_path[static_cast<size_t>(index)] = value;
}

void ObjectMonsterMoveFlatShooter::UpdateDirection() {
    const engine::Vector3 s = transform().localScale();
    // With direction 1 and a local x scale of 2 or -2 this writes -2; y and z are kept.
    transform().SetLocalScale({std::abs(s.x) * static_cast<float>(-m_direction), s.y, s.z});
}

}  // namespace game
