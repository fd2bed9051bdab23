/*
 * Drives the fight as a chain of coroutines, tweens and animation completions in which each
 * sequence picks its successor. The first phase alternates a sweep of gunfire with a leap. The
 * second loops through a jump on the spot that releases monsters, a run to the jump point, an arc
 * onto it, a sweep from there and a leap at the player. A full power gauge diverts either phase
 * into a rain of rockets, which empties the gauge again. The links share m_state, which also
 * decides whether the boss may turn, and they break off once it is dead or m_stopped is set.
 */
#include "game/bosses/ObjectBoss5.h"

#include <algorithm>
#include <cmath>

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
#include "game/bosses/BossSweepPath.h"
#include "game/bosses/ObjectBossBulletRocket.h"
#include "game/bosses/ObjectBossSummonMonster.h"
#include "game/core/CharacterController2D.h"
#include "game/core/GameController.h"
#include "game/core/Player.h"
#include "game/frame/GameConstant.h"
#include "game/frame/SoundManager.h"

namespace game {

namespace {

engine::Vector2 Flat(engine::Vector3 v) { return {v.x, v.y}; }

// A vector no longer than epsilon gives zero instead of a division by almost nothing. With a small
// epsilon, (3, 4) has length 5 and becomes (0.6, 0.8).
engine::Vector2 Normalised(engine::Vector2 v, float epsilon) {
    const float length = v.magnitude();
    return length > epsilon ? v * (1.0f / length) : engine::Vector2{0.0f, 0.0f};
}

}  // namespace

void ObjectBoss5::Fields(engine::FieldVisitor& v) {
    ObjectBoss::Fields(v);
    v.Field("m_angryHpRatio", m_angryHpRatio);
    v.Field("m_powerAngry", m_powerAngry);
    v.Field("m_timeShoot", m_timeShoot);
    v.Field("m_bulletDamage", m_bulletDamage);
    v.Field("m_bulletRocketDamage", m_bulletRocketDamage);
    v.Field("m_bulletSpeed", m_bulletSpeed);
    v.Field("m_forceJump", m_forceJump);
    v.Field("m_speedMove", m_speedMove);
    v.Field("m_timeWaitRocket", m_timeWaitRocket);
    v.Field("m_maxRocketAngry", m_maxRocketAngry);
    v.Field("m_pushForce", m_pushForce);
    v.Field("m_rigidbody", m_rigidbody);
    v.Field("m_collider", m_collider);
    v.Field("m_bullet", m_bullet);
    v.Field("m_bulletRocket", m_bulletRocket);
    v.Field("m_pointJump", m_pointJump);
    v.Field("m_gunLeftTarget", m_gunLeftTarget);
    v.Field("m_gunRightTarget", m_gunRightTarget);
    v.Field("m_warning", m_warning);
    v.Field("m_trailLeft", m_trailLeft);
    v.Field("m_trailRight", m_trailRight);
    v.Field("m_groundLayer", m_groundLayer);
    v.Field("m_ignoreLayer", m_ignoreLayer);
    v.Field("m_audioFire", m_audioFire);
    v.Field("m_audioExplode", m_audioExplode);
    v.Field("m_summonMonster", m_summonMonster);
    v.Field("m_skeletonGhost", m_skeletonGhost);
}

void ObjectBoss5::Awake() {
    BossGunner::Awake();
    m_state = State::Idle;
}

void ObjectBoss5::Start() {
    // This only forgets the list and switches no collision back on; RemoveAllObjects does that.
    m_ignoreObjects.clear();
    ObjectBoss::Start();
}

void ObjectBoss5::Init() {
    if (engine::GameObject* stun = effectStun.Get()) stun->SetActive(false);
    // The jump point stays where it is in the world when the boss moves.
    if (engine::Transform* point = m_pointJump.Get()) point->SetParent(transform().parent(), true);
    // The steps below run in a fixed order: the skeleton must be initialised before its gun bones
    // can be looked up and before it has a state to subscribe to. Without a skeleton nothing is
    // subscribed and m_subscribed keeps its value, so OnDestroy knows whether there is a listener
    // to take off.
    engine::SkeletonAnimation* skeleton = spine.Get();
    if (!skeleton) return;
    if (!skeleton->valid()) skeleton->Initialize();
    FindGunBones(*skeleton);
    if (engine::AnimationState* state = skeleton->state()) {
        state->complete.Add(this, &ObjectBoss5::OnAnimComplete);
        m_subscribed = true;
    }
}

void ObjectBoss5::OnDestroy() {
    if (m_subscribed) {
        if (engine::SkeletonAnimation* skeleton = spine.Get()) {
            if (engine::AnimationState* state = skeleton->state())
                state->complete.Remove(this, &ObjectBoss5::OnAnimComplete);
        }
    }
    // The sweeps move separate gun target transforms and the ignored pairs involve other
    // colliders, so both are undone here rather than left to outlive the boss.
    StopSweep();
    DestroyAlert();
    RemoveAllObjects();
    ObjectBoss::OnDestroy();
}

// ---- Facing and the ground ---------------------------------------------------------------------

void ObjectBoss5::Update() {
    ObjectBoss::Update();
    // In these states the facing must hold still. The gun sweeps read it once and build their
    // whole path from it, and the run and the arc set it themselves through Face. IFireAir sets no
    // state of its own, so it fires under the JumpAir left by IJumpToAir and keeps the facing
    // chosen at the landing.
    if (dead() || m_state == State::Stun || m_state == State::Fire || m_state == State::Move ||
        m_state == State::JumpAir)
        return;
    Steer();
}

// ---- The order of the fight --------------------------------------------------------------------

engine::Routine ObjectBoss5::StartBoss() {
    // Also the restart after a revive, so it takes nothing over from the sequence before: the idle
    // loop is set anew, ignored collisions are restored, and the phase is judged by the boss's
    // present condition. A boss revived in its second phase therefore goes straight to SpotJump.
    const engine::SkeletonAnimation* skeleton = spine.Get();
    if (!skeleton || !skeleton->state()) co_return;
    m_state = State::Idle;
    PlayAnimation(0, animIdle, true);
    co_await engine::WaitSeconds(START_WAIT);
    RemoveAllObjects();
    if (m_isStateTransition()) {
        SpotJump();
    } else {
        StartFight(IFireWithTime());
    }
}

// Chooses what follows a sweep or a leap. The order of the tests matters: a full gauge wins over
// the phase, and the phase wins over the plain alternation. In the first phase with the gauge not
// full, a sweep (true) leads to IJump, whose own call passes false and leads back to a sweep.
void ObjectBoss5::NextAfter(bool afterSweep) {
    if (dead() || m_stopped) return;
    if (powerFull()) {
        AngryAttack();
    } else if (m_isStateTransition()) {
        SpotJump();
    } else if (afterSweep) {
        StartFight(IJump());
    } else {
        StartFight(IFireWithTime());
    }
}

// Follows the rain, just after the gauge has been emptied, so the gauge is not asked again. The
// first phase always resumes with a sweep, not a leap.
void ObjectBoss5::NextAfterRain() {
    if (dead() || m_stopped) return;
    if (m_isStateTransition()) {
        SpotJump();
    } else {
        StartFight(IFireWithTime());
    }
}

// ---- Leaps -------------------------------------------------------------------------------------

engine::Routine ObjectBoss5::IJump() {
    co_await ILeap(LEAP_WAIT);
    NextAfter(false);
}

// The leap that closes the second phase's loop. It goes back to SpotJump without testing the
// phase, and this is the point of that loop where a full gauge is noticed.
engine::Routine ObjectBoss5::IJumpToPlayer() {
    co_await ILeap(LEAP_TO_PLAYER_WAIT);
    if (dead() || m_stopped) co_return;
    if (powerFull()) {
        AngryAttack();
    } else {
        SpotJump();
    }
}

engine::Routine ObjectBoss5::ILeap(double wait) { return BossGunner::ILeap(wait, 20.0f, 50.0f); }

engine::Routine ObjectBoss5::IShowTrail() {
    return BossShockWave::Run({m_trailLeft, m_trailRight}, TRAIL_PIECES, m_audioExplode);
}

void ObjectBoss5::HideTrail() { BossShockWave::Hide({m_trailLeft, m_trailRight}); }

// Lets the boss pass through the colliders now within the radius on the ignored layers, and notes
// each one so that RemoveAllObjects can undo exactly these pairs. Colliders that come near later
// are not covered.
void ObjectBoss5::IngoreAllObjects() {
    engine::Collider2D* own = m_collider.Get();
    if (!own) return;
    const engine::Vector3 at = transform().position();
    for (engine::Collider2D* other :
         engine::Physics2D::OverlapCircleAll({at.x, at.y}, IGNORE_RADIUS, static_cast<uint32_t>(m_ignoreLayer))) {
        // The circle is centred on the boss, so its own collider can be among the results.
        if (other == own) continue;
        m_ignoreObjects.emplace_back(*other);
        engine::Physics2D::IgnoreCollision(*own, *other, true);
    }
}

void ObjectBoss5::RemoveAllObjects() {
    // May be called at any time and repeatedly: an empty list returns at once. Noted colliders
    // that are gone by now resolve to null and are skipped.
    if (m_ignoreObjects.empty()) return;
    if (engine::Collider2D* own = m_collider.Get()) {
        for (const engine::Ref<engine::Collider2D>& other : m_ignoreObjects)
            if (engine::Collider2D* c = other.Get()) engine::Physics2D::IgnoreCollision(*own, *c, false);
    }
    m_ignoreObjects.clear();
}

// ---- The second phase --------------------------------------------------------------------------

void ObjectBoss5::SpotJump() {
    if (dead() || m_stopped) return;
    m_state = State::Summon;
    Ghost(true);
    PlayAnimation(0, ANIM_SPOT_JUMP, false);
    // The chain waits for this animation's completion. The bound gives it a second way on, with
    // the same continuation, so that a completion that fails to arrive does not leave the boss
    // standing here.
    BoundStep(ANIM_SPOT_JUMP, AnimationLength(ANIM_SPOT_JUMP), [this] { SpotJumpEnded(); });
}

// Reached from OnAnimComplete or from the bound set in SpotJump. Death or a stop may have come
// during the animation, hence the test before any monster is released.
void ObjectBoss5::SpotJumpEnded() {
    if (dead() || m_stopped) return;
    if (ObjectBossSummonMonster* spawner = m_summonMonster.Get()) spawner->ActiveMonster();
    Ghost(false);
    MoveToJump();
}

void ObjectBoss5::MoveToJump() {
    if (dead() || m_stopped) return;
    m_state = State::Move;
    PlayAnimation(0, ANIM_RUN, true);
    const float x = transform().position().x;
    const float pointX = PointJump().x;
    // The run ends short of the point, on the side the boss comes from. With the boss at 10, the
    // point at 4 and a shortfall of 2, dir is -1 and the target is 4 - 2 * -1 = 6; from -2, dir is
    // 1 and the target is 2.
    const float dir = x > pointX ? -1.0f : 1.0f;
    Face(dir);
    const float target = pointX - JUMP_POINT_SHORT * dir;
    // A constant speed makes the time depend on the distance: 4 units at speed 8 take half a
    // second. A speed of 0 or less gives a zero duration instead of a division by zero.
    const float seconds = m_speedMove > 0.0f ? std::abs(target - x) / m_speedMove : 0.0f;
    engine::TransformTweens::DOMoveX(transform(), target, seconds)
        .SetEase(engine::Ease::Linear)
        .OnUpdate([this] { HoldBody(false); })
        .OnComplete([this] { StartFight(IJumpToAir()); });
}

engine::Routine ObjectBoss5::IJumpToAir() {
    // The height of the ground the boss ran on, taken before it leaves it. IFireAir later aims its
    // sweep along this height from up on the jump point.
    const float lastY = transform().position().y;
    if (dead() || m_stopped) co_return;
    const engine::Vector3 point = PointJump();
    const float dir = transform().position().x > point.x ? -1.0f : 1.0f;
    Face(dir);
    m_state = State::JumpAir;
    GameController::ShakeCamera();
    const engine::Vector3 from = transform().position();
    SoundManager::PlaySound3D("boss_jump", 30.0f, false, {from.x, from.y});
    // The wind-up plays out in full, stage by stage, before the body moves; the arc starts only
    // with the fourth stage.
    for (const char* stage : {ANIM_AT1_JUMP1, ANIM_AT1_JUMP2, ANIM_AT1_JUMP3}) {
        PlayAnimation(0, stage, false);
        co_await engine::WaitSeconds(AnimationLength(stage));
    }
    PlayAnimation(0, ANIM_AT1_JUMP4, false);
    const engine::Vector3 start = transform().position();
    const float distance = (Flat(point) - Flat(start)).magnitude();
    const float seconds = m_speedMove > 0.0f ? distance / m_speedMove : 0.0f;
    engine::TransformTweens::DOJump(transform(), point, AIR_JUMP_HEIGHT, 1, seconds)
        .SetEase(engine::Ease::Linear)
        .OnUpdate([this] { HoldBody(true); });
    // The fifth stage starts shortly before the arc ends, so that it overlaps the touchdown. An
    // arc shorter than that lead would give a negative wait, which is raised to 0.
    co_await engine::WaitSeconds(std::max(0.0, seconds - AIR_JUMP_EARLY));
    PlayAnimation(0, ANIM_AT1_JUMP5, false);
    co_await engine::WaitSeconds(AnimationLength(ANIM_AT1_JUMP5));

    // The ground flag is not refreshed while moving, so one set before the run counts at once.
    const auto landed = [this] {
        if (m_grounded) return true;
        GroundTest();
        return m_grounded;
    };
    // The limit keeps the fight going even if the ground is never detected.
    co_await WaitBounded(landed, FALL_LIMIT, "the landing on the jump point");
    const engine::Vector3 at = transform().position();
    SoundManager::PlaySound3D("boss_landing", 50.0f, false, {at.x, at.y});
    PlayAnimation(0, ANIM_AT1_JUMP6, false);
    // Turns back towards the side it came from, where the sweep is to go. A boss that jumped to
    // the right (dir 1) now faces left.
    Face(-dir);
    StartFight(IFireAir(lastY));
}

// Without a jump point the boss's own position stands in, so callers need no null check.
engine::Vector3 ObjectBoss5::PointJump() const {
    const engine::Transform* point = m_pointJump.Get();
    return point ? point->position() : transform().position();
}

// Called on each update of the movement tweens so that the body's own velocity does not add to the
// tweened position. The run clears only the horizontal part and leaves falling to physics; the arc
// clears both, because the tween also sets the height.
void ObjectBoss5::HoldBody(bool vertical) {
    engine::Rigidbody2D* body = m_rigidbody.Get();
    if (body) body->SetVelocity({0.0f, vertical ? 0.0f : body->velocity().y});
}

// ---- The rocket rain ---------------------------------------------------------------------------

void ObjectBoss5::AngryAttack() {
    // The state stays Angry for the whole rain, so a second call meanwhile changes nothing. It is
    // left when the next sequence sets its own state.
    if (m_state == State::Angry) return;
    Ghost(true);
    PlayAnimation(0, ANIM_AT1_JUMP2, true);
    // A tween still moving the boss would carry it along during the rain.
    engine::TransformTweens::DOPause(transform());
    m_state = State::Angry;
    StartFight(IWaitRocket());
}

engine::Routine ObjectBoss5::IWaitRocket() {
    co_await engine::WaitSeconds(1.0);
    // Each rocket takes one and a half times m_timeWaitRocket: with 2 seconds the marker follows
    // the player for 2 and then stays put for 1, which is the player's time to get clear. With a
    // count of 0 no rocket falls, but the gauge is still emptied.
    for (int i = 0; i < m_maxRocketAngry; ++i) {
        ShowWarning(true);
        engine::Vector2 mark = PlayerPosition();
        const double followEnd = engine::Time::timeAsDouble + m_timeWaitRocket;
        // The body runs at least once, so the marker is placed even when the follow time is 0. The
        // mark takes its x from the player but its height from the boss, so a jumping player does
        // not lift it.
        do {
            mark = {PlayerPosition().x, transform().position().y};
            if (engine::Transform* marker = m_warning.Get())
                marker->SetPosition({mark.x, mark.y + WARNING_HEIGHT, 0.0f});
            co_await engine::NextFrame();
        } while (engine::Time::timeAsDouble < followEnd);
        co_await engine::WaitSeconds(m_timeWaitRocket * 0.5);
        ShowWarning(false);
        if (const engine::GameObject* prefab = m_bulletRocket.Get()) {
            // The rocket becomes a sibling of the boss, not a child, so the boss's movement and
            // mirroring do not affect its fall. It drops at the last mark, not at the player's
            // present place.
            engine::GameObject* copy = engine::Instantiate(*prefab, {mark.x, mark.y + ROCKET_HEIGHT, 0.0f},
                                                           ObjectBossBulletRocket::DROP_ROTATION, transform().parent());
            if (copy) {
                copy->SetActive(true);
                if (auto* rocket = copy->GetComponent<ObjectBossBulletRocket>()) rocket->Init(m_bulletRocketDamage);
            }
        }
        // Tested after the drop, so the rocket already announced still falls.
        if (PlayerDead()) break;
    }
    // Must come before the next sequence starts; a gauge left full would bring on another rain at
    // the next choice.
    EmptyPower();
    Ghost(false);
    NextAfterRain();
}

void ObjectBoss5::Ghost(bool active) {
    if (engine::GameObject* ghost = m_skeletonGhost.Get()) ghost->SetActive(active);
}

// ---- Gunfire -----------------------------------------------------------------------------------

void ObjectBoss5::AimTarget(const engine::BoneRef& bone, engine::Vector2 aimTargetPos) {
    BossGuns::Aim(spine.Get(), bone, aimTargetPos);
}

// The shots are timed by events in the animation, not by a timer. The sweeps attach this to the
// ready and loop entries; the closing animation gets no listener from them, so it fires nothing
// through here.
void ObjectBoss5::OnFireEvent(engine::TrackEntry&, const engine::SkeletonEvent& event) {
    if (event.name != EVENT_ATTACK) return;
    FireGuns(BULLET_AHEAD);
}

void ObjectBoss5::SweepTarget(engine::Transform& target, const engine::BoneRef& bone, std::vector<engine::Vector3> path,
                              float seconds) {
    BossGuns::Sweep(target, spine, bone, std::move(path), seconds);
}

void ObjectBoss5::StopSweep() { BossGuns::StopSweeps({m_gunLeftTarget.Get(), m_gunRightTarget.Get()}); }

engine::Routine ObjectBoss5::IFireWithTime() {
    m_state = State::Fire;
    if (engine::TrackEntry* ready = PlayAnimation(0, ANIM_READY_ATTACK, false))
        ready->event.Add(this, &ObjectBoss5::OnFireEvent);
    co_await engine::WaitSeconds(AnimationLength(ANIM_READY_ATTACK));

    // Facing and position are read once, after the ready animation. GetPathFire reads m_direction,
    // so that has to be set before the two paths are built.
    const float f = facing();
    m_direction = f < 0.0f ? Direction::Left : Direction::Right;
    const engine::Vector3 at = transform().position();
    const engine::Vector3 start{at.x, at.y, 0.0f};
    const engine::Vector3 update = start + engine::Vector3{f * M_DISTANCE_FIRE, 0.0f, 0.0f};
    // Path length is time times speed, so a sweep lasting m_timeShoot moves at M_SPEED_ATTACK: 3
    // seconds at speed 4 give 12 units.
    const float length = m_timeShoot * M_SPEED_ATTACK;
    // The signed horizontal gap between the gun heads. The two paths get it with opposite signs
    // and opposite directions, one for each gun.
    const float h = m_gunLeftHeadPos().x - m_gunRightHeadPos().x;
    std::vector<engine::Vector3> pathA = GetPathFire(start, update, length, Direction::Right, -h);
    std::vector<engine::Vector3> pathB = GetPathFire(start, update, length, Direction::Left, h);
    // Facing left the right gun follows path A and the left gun path B; facing right the reverse.
    if (f >= 0.0f) std::swap(pathA, pathB);
    if (engine::Transform* right = m_gunRightTarget.Get())
        SweepTarget(*right, m_aimBoneRight, std::move(pathA), m_timeShoot);
    if (engine::Transform* left = m_gunLeftTarget.Get())
        SweepTarget(*left, m_aimBoneLeft, std::move(pathB), m_timeShoot);

    if (engine::TrackEntry* loop = PlayAnimation(0, ANIM_AIM_SHOT_LOOP, true))
        loop->event.Add(this, &ObjectBoss5::OnFireEvent);
    co_await engine::WaitSeconds(m_timeShoot);
    PlayAnimation(0, ANIM_AIM_SHOT_END, false);
    co_await engine::WaitSeconds(AnimationLength(ANIM_AIM_SHOT_END));
    NextAfter(true);
}

engine::Routine ObjectBoss5::IFireAir(float lastY) {
    if (engine::TrackEntry* ready = PlayAnimation(0, ANIM_READY_ATTACK, false))
        ready->event.Add(this, &ObjectBoss5::OnFireEvent);
    co_await engine::WaitSeconds(AnimationLength(ANIM_READY_ATTACK));

    const float f = facing();
    const float x = transform().position().x;
    const float startX = x + f * M_DISTANCE_FIRE;
    // The ray starts a little above the old ground height so that it runs along the floor and
    // meets walls, not the floor itself. If nothing is hit, the sweep ends a fixed distance from
    // its start, on the facing side.
    const engine::RaycastHit2D wall =
        engine::Physics2D::Raycast({x, lastY + RAY_LIFT}, {f, 0.0f}, RAY_LENGTH, static_cast<uint32_t>(m_groundLayer));
    const float endX = wall ? wall.point.x : startX + AIR_SWEEP_FALLBACK * f;
    // The gap between the guns shifts one path against the other while both keep the same length.
    // With startX 2, endX 12 and h 1, the right target goes from 2 to 11 and the left from 3 to
    // 12, 9 units each. The time is taken from the full 10.
    const float h = m_gunLeftHeadPos().x - m_gunRightHeadPos().x;
    const float seconds = std::abs(endX - startX) / M_SPEED_ATTACK;
    if (engine::Transform* right = m_gunRightTarget.Get())
        SweepTarget(*right, m_aimBoneRight, {{startX, lastY, 0.0f}, {endX - h, lastY, 0.0f}}, seconds);
    if (engine::Transform* left = m_gunLeftTarget.Get())
        SweepTarget(*left, m_aimBoneLeft, {{startX + h, lastY, 0.0f}, {endX, lastY, 0.0f}}, seconds);

    if (engine::TrackEntry* loop = PlayAnimation(0, ANIM_AIM_SHOT_LOOP, true))
        loop->event.Add(this, &ObjectBoss5::OnFireEvent);
    co_await engine::WaitSeconds(seconds);
    PlayAnimation(0, ANIM_AIM_SHOT_END, false);
    co_await engine::WaitSeconds(AnimationLength(ANIM_AIM_SHOT_END));
    StartFight(IJumpToPlayer());
}

std::vector<engine::Vector3> ObjectBoss5::GetPathFire(engine::Vector3 startPos, engine::Vector3 updatePos,
                                                      float distance, Direction direction, float del) const {
    // Besides its arguments the outline depends on m_direction and on where the boss stands now,
    // so the result is right only for the sweep being prepared.
    const BossSweepPath::Sweep sweep{m_direction == Direction::Right, direction == Direction::Right, del,
                                     transform().position(), static_cast<uint32_t>(m_groundLayer)};
    return BossSweepPath::Outline(startPos, updatePos, distance, sweep);
}

float ObjectBoss5::GetDistance(const std::vector<engine::Vector3>& path, engine::Vector3 endPoint) {
    return BossSweepPath::Length(path, endPoint);
}

// ---- Completions, hits and contact -------------------------------------------------------------

void ObjectBoss5::OnAnimStartEvent(engine::TrackEntry&, const engine::SkeletonEvent& event) {
    // The effects of touching down hang on an event inside the animation, so that sound, shake and
    // dust coincide with the visible impact.
    if (event.name != EVENT_BEGIN) return;
    const engine::Vector3 at = transform().position();
    SoundManager::PlaySound3D("boss_landing", 50.0f, false, {at.x, at.y});
    GameController::ShakeCamera();
    // Not a fight sequence: the play start that may come meanwhile leaves it.
    StartCoroutine(IShowTrail());
}

void ObjectBoss5::OnAnimComplete(engine::TrackEntry& entry) {
    const std::string& name = entry.animationName();
    if (name == ANIM_SPOT_JUMP) {
        // The step is marked done before the chain moves on, so that the bound from SpotJump does
        // not continue it as well.
        StepDone();
        SpotJumpEnded();
    } else if (name == ANIM_AT1_JUMP6) {
        // The landing on the jump point is not looped. Idle fills in after it, unless the boss has
        // died and another animation must stay.
        if (!dead()) PlayAnimation(0, animIdle, true);
    } else if (name == ANIM_DEAD) {
        OnDead();
    }
}

engine::Routine ObjectBoss5::IHurt() {
    if (dead()) co_return;
    // Hits can overlap: only the first one slows the boss, and the flag stays up until a reaction
    // has run its course.
    if (!hurting) DOSlowSpeed();
    hurting = true;
    // The reaction plays on track 1, over whatever track 0 is doing, so a hit does not interrupt
    // the attack. Mixing to an empty animation afterwards hands the pose back to track 0. With no
    // entry the wait is 0.
    engine::TrackEntry* hit = PlayAnimation(1, ANIM_HIT_MIX, false);
    co_await engine::WaitSeconds(hit ? AnimationLength(ANIM_HIT_MIX) : 0.0f);
    if (engine::SkeletonAnimation* skeleton = spine.Get())
        if (engine::AnimationState* state = skeleton->state()) state->SetEmptyAnimation(1, HIT_MIX_OUT);
    // A boss that died during the reaction does not get its speed back, since the death sequence
    // has taken over.
    if (dead()) co_return;
    DoResumeSpeed();
    hurting = false;
}

void ObjectBoss5::OnCollisionEnter2D(const engine::Collision2D& collision) {
    if (dead()) return;
    engine::GameObject* other = collision.gameObject();
    Player* hero = other ? other->GetComponent<Player>() : nullptr;
    if (!hero || other->tag != GameConstant::TAG_PLAYER) return;
    GameController::UpdateHealth(-bossDamage, DAMAGE_SOURCE, name());
    const engine::Rigidbody2D* theirs = collision.rigidbody();
    const engine::Rigidbody2D* ours = m_rigidbody.Get();
    const engine::Vector2 from = ours ? ours->position() : Flat(transform().position());
    const engine::Vector2 to = theirs ? theirs->position() : Flat(other->transform().position());
    // Only the sign of d.x is used, so the push has full strength whatever the angle and is purely
    // horizontal. If both bodies are at almost the same place, d is zero and the player is pushed
    // to the right.
    const engine::Vector2 d = Normalised(to - from, PUSH_EPSILON);
    if (CharacterController2D* controller = hero->m_controller.Get())
        controller->AddForce({d.x >= 0.0f ? m_pushForce : -m_pushForce, 0.0f});
}

// ---- Stop, revive, death -----------------------------------------------------------------------

engine::Routine ObjectBoss5::IWaitFinish(std::function<void()> onComplete) {
    // Stopping or restarting waits until the boss is free, so it is not cut off in the middle of a
    // movement. The limit makes sure the request is carried out in the end.
    const auto freed = [this] { return isFree(); };
    co_await WaitBounded(freed, FREE_LIMIT, "a free moment to stop or restart");
    onComplete();
}

// Shared by the stop and the restart. The sequences are halted first, so that none of them can
// start a sweep or show a warning again after it has been cleared.
void ObjectBoss5::StopEverything() {
    StopFight();
    StopSweep();
    HideTrail();
    ShowWarning(false);
    DestroyAlert();
    Ghost(false);
    RemoveAllObjects();
    // Wherever the fight was cut off, the body goes back under physics.
    if (engine::Rigidbody2D* body = m_rigidbody.Get()) body->SetSimulated(true);
}

void ObjectBoss5::OnFinish(bool) {
    if (dead()) return;
    // One handle serves both the stop and the restart: a newer request cancels one still waiting,
    // so a revive soon after a stop is not undone by it.
    StopCoroutine(m_waitFinish);
    m_waitFinish = StartCoroutine(IWaitFinish([this] {
        StopEverything();
        m_stopped = true;
        // The guns' loop would go on firing on its events: idle replaces it.
        if (!dead()) PlayAnimation(0, animIdle, true);
    }));
}

void ObjectBoss5::OnResetSavePoint(std::optional<engine::Vector2>) {
    if (dead()) return;
    StopCoroutine(m_waitFinish);
    m_waitFinish = StartCoroutine(IWaitFinish([this] {
        StopEverything();
        // Has to be cleared before the fight restarts, because each choice of a next sequence
        // returns at once while it is set.
        m_stopped = false;
        StartFight(StartBoss());
    }));
}

void ObjectBoss5::Dead() {
    // Further calls during the death run return here, so sounds, clean-up and the death animation
    // start only once.
    if (deathRun()) return;
    ObjectBoss::Dead();
    // A stop or restart still waiting would otherwise put the idle animation or a new fight over
    // the death.
    StopCoroutine(m_waitFinish);
    m_state = State::Dead;
    SoundManager::PlaySound("boss_dead");
    if (engine::GameObject* stun = effectStun.Get()) stun->SetActive(false);
    StopSweep();
    ShowWarning(false);
    HideTrail();
    DestroyAlert();
    Ghost(false);
    // Killed in mid-leap, it comes down through nothing it had passed.
    RemoveAllObjects();
    if (engine::Rigidbody2D* body = m_rigidbody.Get()) body->SetSimulated(true);
    PlayDeath(ANIM_DEAD, DEAD_SHAKE_SHARE, [this] { OnDead(); });
    if (ObjectBossSummonMonster* spawner = m_summonMonster.Get()) spawner->isDead = true;
}

// Reached from the completion of the death animation and from the callback handed to PlayDeath.
void ObjectBoss5::OnDead() { EndDeath(); }

// ---- Helpers -----------------------------------------------------------------------------------

bool ObjectBoss5::PlayerDead() const {
    // A missing player counts as dead, which ends the rain after the current rocket.
    const Player* hero = player.Get();
    return !hero || hero->isDead();
}

}  // namespace game
