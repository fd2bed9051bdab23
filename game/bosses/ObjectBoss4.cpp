/*
 * Runs the fight as a chain of short steps: a leap to a marked spot, a run, punches, then a dash,
 * a volley or the next leap. BoundStep receives the next step with the animation's length, and
 * OnAnimComplete takes the same step when the animation finishes. m_state says what the boss is
 * doing: Update turns it toward the player in some states, and OnFinish sets Wait, which later
 * steps test for. Run and dash share m_runTweener, so a new movement kills the old one first.
 */
#include "game/bosses/ObjectBoss4.h"

#include <cmath>

#include "engine/anim/Easing.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/TrackEntry.h"
#include "engine/anim/TransformTweens.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Wait.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/bosses/ObjectBossSummonMonster.h"
#include "game/core/GameController.h"
#include "game/core/Player.h"
#include "game/enemies/ObjectBulletParabol.h"
#include "game/frame/GameConstant.h"
#include "game/frame/SoundManager.h"

namespace game {

void ObjectBoss4::Fields(engine::FieldVisitor& v) {
    ObjectBoss::Fields(v);
    v.Field("m_angryHpRatio", m_angryHpRatio);
    v.Field("m_powerSummon", m_powerSummon);
    v.Field("m_speed", m_speed);
    v.Field("m_damageBullet", m_damageBullet);
    v.Field("m_rangeAttackAngry", m_rangeAttackAngry);
    v.Field("m_groundLayer", m_groundLayer);
    v.Field("m_collider", m_collider);
    v.Field("m_body", m_body);
    v.Field("m_boundingBoxHand", m_boundingBoxHand);
    v.Field("m_trailLeft", m_trailLeft);
    v.Field("m_trailRight", m_trailRight);
    v.Field("m_objectWarning", m_objectWarning);
    v.Field("m_bulletSample", m_bulletSample);
    v.Field("m_skeletonGhost", m_skeletonGhost);
    v.Field("m_summonMonster", m_summonMonster);
}

void ObjectBoss4::Awake() {
    ObjectBoss::Awake();
    m_boneFireLeft = {};
    m_boneFireRight = {};
    m_runTweener = {};
}

void ObjectBoss4::OnDestroy() {
    if (m_subscribed) {
        if (engine::SkeletonAnimation* skeleton = spine.Get()) {
            if (engine::AnimationState* state = skeleton->state())
                state->complete.Remove(this, &ObjectBoss4::OnAnimComplete);
        }
    }
    ObjectBoss::OnDestroy();
    // The run and dash tweens carry callbacks that capture `this`; killing the tween here keeps
    // those from being called on a destroyed boss.
    if (engine::Tween* run = m_runTweener.Get()) run->Kill();
    engine::TransformTweens::DOKill(transform());
}

void ObjectBoss4::Init() {
    // Its ground and scale as placed (taken here, before the first frame, so that a boss moved
    // into place after its creation has them right).
    m_baseScale = transform().localScale();
    const engine::Vector3 at = transform().position();
    m_baseY = at.y;
    // Until a warning marker has shown where to land, a leap comes down where the boss stands.
    m_targetPos = {at.x, at.y, 0.0f};
    if (engine::GameObject* stun = effectStun.Get()) stun->SetActive(false);
    engine::SkeletonAnimation* skeleton = spine.Get();
    if (!skeleton) return;
    if (!skeleton->valid()) skeleton->Initialize();
    if (engine::AnimationState* state = skeleton->state()) {
        state->complete.Add(this, &ObjectBoss4::OnAnimComplete);
        m_subscribed = true;
    }
    skeleton->gameObject().SetActive(false);
}

// ---- Facing ------------------------------------------------------------------------------------

void ObjectBoss4::Update() {
    ObjectBoss::Update();
    if (isDead() || deathRun()) return;
    // Run, Attack and Angry are left out, so a punch keeps the side it began on and the dash keeps
    // the scale that MovePower sets.
    if (m_state != State::Idle && m_state != State::Jump && m_state != State::Wait) return;
    FacePlayer();
}

// ---- The leap ----------------------------------------------------------------------------------

engine::Routine ObjectBoss4::StartBoss() {
    // A restart in mid-leap or mid-dash has killed the tween: the fight starts again on the ground.
    const engine::Vector3 at = transform().position();
    if (at.y != m_baseY) transform().SetPosition({at.x, m_baseY, at.z});
    m_state = State::Idle;
    PlayAnimation(0, animIdle, false);
    co_await engine::WaitSeconds(START_WAIT);
    FindBones();
    co_await engine::WaitSeconds(START_WAIT);
    m_countPunch = 0;
    if (m_isStateTransition() && m_hasShoot()) {
        SpotJump();
    } else {
        StartFight(WaitingJump());
    }
}

void ObjectBoss4::FindBones() {
    const engine::SkeletonAnimation* skeleton = spine.Get();
    if (!skeleton) return;
    if (!m_boneFireLeft) m_boneFireLeft = skeleton->FindBoneRef(BONE_FIRE_LEFT);
    if (!m_boneFireRight) m_boneFireRight = skeleton->FindBoneRef(BONE_FIRE_RIGHT);
}

engine::Routine ObjectBoss4::WaitingJump() {
    // A boss stopped meanwhile (during a dash, a punch) stays stopped until the revive.
    if (m_isStop()) co_return;
    m_state = State::Idle;
    PlayAnimation(0, animIdle, true);
    if (engine::GameObject* stun = effectStun.Get()) stun->SetActive(false);
    co_await engine::WaitSeconds(JUMP_WAIT);
    if (m_isStop()) co_return;
    m_state = State::Jump;
    // Warning comes before the jump because it fixes m_targetPos, the landing point, while the
    // player still has time to walk away from it.
    Warning();
    const engine::Vector3 at = transform().position();
    SoundManager::PlaySound3D("boss_jump", SOUND_HEARING, false, {at.x, at.y});
    PlayAnimation(0, ANIM_JUMP_STEP_1, false);
    BoundStep(ANIM_JUMP_STEP_1, AnimationLength(ANIM_JUMP_STEP_1), [this] { Jump(); });
}

void ObjectBoss4::Warning() {
    // Without a marker template the landing point is left as it was: the spot from Init, or the
    // last one marked.
    const engine::GameObject* prefab = m_objectWarning.Get();
    if (!prefab) return;
    // The player's x is sampled once, so the landing point is where the player was at the warning;
    // its y is the boss's own ground and not the player's height.
    const float x = PlayerPosition().x;
    m_targetPos = {x, m_baseY, 0.0f};
    engine::GameObject* marker =
        engine::Instantiate(*prefab, {x, m_baseY + WARNING_HEIGHT, 0.0f}, 0.0f, transform().parent());
    if (!marker) return;
    m_warning = marker;
    marker->SetActive(true);
    engine::Destroy(marker, WARNING_SECONDS);
}

void ObjectBoss4::OnLanded() {
    BoundStep(ANIM_JUMP_STEP_3, AnimationLength(ANIM_JUMP_STEP_3), [this] { RunToPlayer(); });
}

// ---- Run and punch -----------------------------------------------------------------------------

void ObjectBoss4::RunToPlayer() {
    if (m_isStop()) return;
    m_state = State::Run;
    const float x = transform().position().x;
    const float playerX = PlayerPosition().x;
    // A player already within reach is punched without a run. The target below would otherwise lie
    // on the boss's far side: with a reach of 2, a boss at 10 and a player at 9 it would be 11.
    if (std::abs(playerX - x) < PUNCH_REACH) {
        Punch();
        return;
    }
    PlayAnimation(0, ANIM_RUN, true);
    if (engine::Tween* run = m_runTweener.Get()) run->Kill();
    // The run stops PUNCH_REACH short of the player, on the boss's own side. If the reach were 2,
    // a boss at 10 and a player at 4 give a target of 6, and at speed 4 the run takes 1 s. The
    // target does not follow a player who moves meanwhile.
    const float target = playerX < x ? playerX + PUNCH_REACH : playerX - PUNCH_REACH;
    // A speed of 0 or less would never arrive: such a boss punches where it stands.
    const float seconds = m_speed > 0.0f ? std::abs(target - x) / m_speed : 0.0f;
    auto& run = engine::TransformTweens::DOMoveX(transform(), m_speed > 0.0f ? target : x, seconds)
                    .SetEase(engine::Ease::Linear)
                    .OnComplete([this] { Punch(); });
    m_runTweener = engine::Ref<engine::Tween>(run);
}

void ObjectBoss4::Punch() {
    // OnFinish does not cut the run tween, so its callback can arrive at a stopped boss; the state
    // test keeps Wait from being overwritten by Attack.
    if (isDead() || deathRun() || m_state == State::Wait) return;
    m_state = State::Attack;
    ++m_countPunch;
    ArmHand(true);
    const float speed = m_isStateTransition() ? ANGRY_PUNCH_SPEED : 1.0f;
    if (engine::TrackEntry* punch = PlayAnimation(0, ANIM_ATTACK_PUNCH, false)) punch->timeScale = speed;
    // The length is divided by the speed to match timeScale: a 1.5 s punch at speed 1.5 is over
    // after 1 s.
    BoundStep(ANIM_ATTACK_PUNCH, AnimationLength(ANIM_ATTACK_PUNCH) / speed, [this] { PunchEnded(); });
}

// The first phase has one punch, the second up to ANGRY_PUNCHES. If that were 3, counts 1 and 2
// lead to another punch and 3 ends the series; a stop ends it early.
void ObjectBoss4::PunchEnded() {
    if (!m_isStop() && m_isStateTransition() && m_countPunch < ANGRY_PUNCHES) {
        Punch();
    } else {
        PunchComplete();
    }
}

void ObjectBoss4::PunchComplete() {
    // The hand is disarmed before the stop test, so a stopped boss does not keep a hurting hand.
    ArmHand(false);
    m_countPunch = 0;
    if (m_isStop()) return;
    if (m_isPower()) {
        AngrySummonMonster();
    } else if (m_isStateTransition() && m_hasShoot()) {
        SpotJump();
    } else {
        StartFight(WaitingJump());
    }
}

// ---- The power dash ----------------------------------------------------------------------------

void ObjectBoss4::AngrySummonMonster() {
    if (m_state == State::Angry) return;
    m_state = State::Angry;
    if (engine::Tween* run = m_runTweener.Get()) run->Pause();
    ActiveGhost(true);
    if (ObjectBossSummonMonster* spawner = m_summonMonster.Get()) spawner->ActiveMonster();
    PlayAnimation(0, ANIM_RUN, true);
    const engine::Vector3 at = transform().position();
    // The sign is 1 when the player is to the left, and the dash then goes toward negative x: a
    // boss at 10 and a player at 4, well outside FACING_MARGIN, give 1, and DashEnd casts its ray
    // along -1. A player within the margin gives -1.
    const int direction = at.x > PlayerPosition().x + FACING_MARGIN ? 1 : -1;
    MovePower({{at.x, at.y, 0.0f}, {at.x, at.y + DASH_HEIGHT, 0.0f}, DashEnd(direction)}, direction, DASH_SECONDS);
    // The timer, not the tween, ends the special: IImmportAngry goes on after DASH_GAUGE_SECONDS
    // wherever the dash is, so that time and DASH_SECONDS have to be changed together.
    StartFight(IImmportAngry(DASH_GAUGE_SECONDS));
}

engine::Vector3 ObjectBoss4::DashEnd(int direction) const {
    const engine::Vector3 at = transform().position();
    const engine::Vector2 from{at.x, at.y + DASH_HEIGHT};
    const float dir = static_cast<float>(direction);
    const engine::RaycastHit2D wall =
        engine::Physics2D::Raycast(from, {-dir, 0.0f}, DASH_RAY, static_cast<uint32_t>(m_groundLayer));
    // Without a wall within DASH_RAY the dash still has an end: from x = 10 with direction 1 it is
    // 10 - DASH_FALLBACK.
    const float x = wall ? wall.point.x : at.x - DASH_FALLBACK * dir;
    return {x, from.y, 0.0f};
}

void ObjectBoss4::MovePower(std::vector<engine::Vector3> path, int direction, float duration) {
    if (engine::Tween* run = m_runTweener.Get()) run->Kill();
    const float dir = static_cast<float>(direction);
    transform().SetLocalScale({m_baseScale.x * dir, m_baseScale.y, m_baseScale.z});
    // SetAutoKill(false) keeps the finished tween alive, since the callback plays the same one
    // backwards; it is left in m_runTweener for a later run, dash or OnDestroy to kill.
    auto& dash = engine::TransformTweens::DOPath(transform(), std::move(path), duration, engine::PathType::Linear, 10)
                     .SetEase(engine::Ease::Linear)
                     .SetAutoKill(false);
    m_runTweener = engine::Ref<engine::Tween>(dash);
    // Out along the path, then back along it to where the dash began, facing the way back.
    dash.OnComplete([this, dir] {
        transform().SetLocalScale({-m_baseScale.x * dir, m_baseScale.y, m_baseScale.z});
        if (engine::Tween* back = m_runTweener.Get()) back->PlayBackwards();
    });
}

engine::Routine ObjectBoss4::IImmportAngry(double duration) {
    co_await engine::WaitSeconds(duration);
    // The gauge is emptied before the next step is chosen, or the end of the next punch series
    // would find it still full and dash again.
    EmptyPower();
    m_countPunch = 0;
    ActiveGhost(false);
    AfterSpecial();
}

void ObjectBoss4::AfterSpecial() {
    if (m_isStateTransition() && m_hasShoot()) {
        SpotJump();
    } else {
        StartFight(WaitingJump());
    }
}

void ObjectBoss4::ActiveGhost(bool active) {
    if (engine::GameObject* ghost = m_skeletonGhost.Get()) ghost->SetActive(active);
}

// ---- The volley --------------------------------------------------------------------------------

bool ObjectBoss4::m_hasShoot() const {
    if (!player) return false;
    return std::abs(transform().position().x - PlayerPosition().x) > m_rangeAttackAngry;
}

void ObjectBoss4::SpotJump() {
    if (m_isStop()) return;
    m_state = State::Jump;
    PlayAnimation(0, ANIM_SPOT_JUMP, false);
    BoundStep(ANIM_SPOT_JUMP, AnimationLength(ANIM_SPOT_JUMP), [this] { Shoot(); });
}

void ObjectBoss4::Shoot() {
    if (m_isStop()) return;
    m_state = State::Attack;
    PlayAnimation(0, ANIM_READY_ATTACK, false);
    BoundStep(ANIM_READY_ATTACK, AnimationLength(ANIM_READY_ATTACK), [this] { StartFight(IAttackShootComplete()); });
    // Both bursts are timed from the start of the ready animation, and each fires a left and a
    // right bullet, so a full volley has four.
    StartFight(IWaitShoot(VOLLEY_FIRST));
    StartFight(IWaitShoot(VOLLEY_SECOND));
}

engine::Routine ObjectBoss4::IWaitShoot(double duration) {
    co_await engine::WaitSeconds(duration);
    if (m_isStop()) co_return;
    for (int i = 0; i < 2; ++i) {
        FireBullet(i == 0 ? m_aimFireLeft() : m_aimFireRight());
        co_await engine::WaitSeconds(VOLLEY_GAP);
        if (m_isStop()) co_return;
    }
}

void ObjectBoss4::FireBullet(engine::Vector2 from) {
    const engine::GameObject* prefab = m_bulletSample.Get();
    if (!prefab) return;
    engine::GameObject* copy = engine::Instantiate(*prefab, {from.x, from.y, 0.0f}, 0.0f, transform().parent());
    if (!copy) return;
    copy->SetActive(true);
    const engine::Vector2 target = PlayerPosition();
    // Here 1 means that the player is to the right or level, the opposite of the sign used for the
    // dash.
    const int direction = target.x - transform().position().x >= 0.0f ? 1 : -1;
    if (auto* bullet = copy->GetComponent<ObjectBulletParabol>())
        bullet->Init({target.x, target.y + BULLET_AIM_HEIGHT}, m_damageBullet, direction);
}

engine::Routine ObjectBoss4::IAttackShootComplete() {
    m_state = State::Idle;
    m_countPunch = 0;
    PlayAnimation(0, animIdle, true);
    co_await engine::WaitSeconds(VOLLEY_REST);
    if (m_isStop()) co_return;
    // In the second phase a player who stays out of range draws volley after volley, and a full
    // gauge is spent once they come nearer.
    if (m_isStateTransition() && m_hasShoot()) {
        Shoot();
    } else if (m_isPower()) {
        AngrySummonMonster();
    } else {
        StartFight(WaitingJump());
    }
}

// ---- Completions, hits and contact -------------------------------------------------------------

void ObjectBoss4::OnAnimComplete(engine::TrackEntry& entry) {
    const std::string& name = entry.animationName();
    if (name == ANIM_ATTACK_PUNCH) {
        // StepDone comes before the follow-up step, because that step may arm a BoundStep of its
        // own.
        StepDone();
        PunchEnded();
    } else if (name == ANIM_READY_ATTACK) {
        StepDone();
        StartFight(IAttackShootComplete());
    } else if (name == ANIM_HIT) {
        if (engine::SkeletonAnimation* skeleton = spine.Get())
            if (engine::AnimationState* state = skeleton->state()) state->SetEmptyAnimation(1, HIT_MIX_OUT);
        HitComplete();
    } else if (name == ANIM_JUMP_STEP_3) {
        StepDone();
        if (!isDead()) RunToPlayer();
    } else if (name == ANIM_JUMP_STEP_1) {
        StepDone();
        Jump();
    } else if (name == ANIM_DEAD) {
        OnDead();
    } else if (name == ANIM_SPOT_JUMP) {
        StepDone();
        Shoot();
    }
}

void ObjectBoss4::OnHurtAlive() {
    // Track 1 shows the hit over the base animation without replacing it, so the completions on
    // track 0 that drive the steps still come.
    if (m_state != State::Jump) PlayAnimation(1, ANIM_HIT, false);
}

void ObjectBoss4::HitComplete() {
    if (!isDead() && m_state == State::Idle) PlayAnimation(0, animIdle, true);
}

void ObjectBoss4::OnTriggerEnter2D(engine::Collider2D& other) {
    if (isDead() || deathRun()) return;
    if (!other.CompareTag(GameConstant::TAG_PLAYER) || !other.GetComponent<Player>()) return;
    GameController::UpdateHealth(-bossDamage, DAMAGE_SOURCE, name());
}

// ---- Stop, revive, death -----------------------------------------------------------------------

void ObjectBoss4::OnFinish(bool) {
    // Nothing is cut short here: the state is set, and running animations and tweens play on until
    // a later step tests for it.
    if (!isDead() && !deathRun()) m_state = State::Wait;
}

void ObjectBoss4::OnResetSavePoint(std::optional<engine::Vector2>) {
    if (isDead() || deathRun()) return;
    // The ghost and the hand are switched off here because an interrupted dash or punch series
    // does not reach the code that would do it.
    ActiveGhost(false);
    ArmHand(false);
    RestartFight();
}

void ObjectBoss4::Dead() {
    if (deathRun()) return;
    ObjectBoss::Dead();
    SoundManager::PlaySound("boss_dead");
    if (engine::GameObject* stun = effectStun.Get()) stun->SetActive(false);
    if (engine::BoxCollider2D* box = m_collider.Get()) box->SetEnabled(false);
    if (engine::GameObject* body = m_body.Get()) body->SetActive(false);
    ArmHand(false);
    if (engine::Tween* run = m_runTweener.Get()) run->Pause();
    PlayDeath(ANIM_DEAD, DEAD_SHAKE_SHARE, [this] { OnDead(); });
    if (ObjectBossSummonMonster* spawner = m_summonMonster.Get()) spawner->isDead = true;
}

void ObjectBoss4::OnDead() {
    if (engine::GameObject* marker = m_warning.Get()) engine::Destroy(marker);
    EndDeath();
}

// ---- Helpers -----------------------------------------------------------------------------------

engine::Vector2 ObjectBoss4::FirePosition(const engine::BoneRef& bone) const {
    // A bone that was not found, or a missing skeleton, makes the shot start at the boss's own
    // position.
    const engine::SkeletonAnimation* skeleton = spine.Get();
    const engine::Bone* found = bone.Get();
    const engine::Vector3 at =
        found && skeleton ? found->GetWorldPosition(skeleton->transform()) : transform().position();
    return {at.x, at.y};
}

}  // namespace game
