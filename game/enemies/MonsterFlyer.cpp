/*
 * Gives a flying monster its path movement, facing, fire cycle and death. The path is a tween that
 * runs back and forth until it is killed. Firing is a loop between a coroutine and the skeleton:
 * the coroutine flies, waits and starts the attack animation, whose event shoots and whose
 * completion starts the coroutine again, so SubscribeAnimation must have run for shots to happen.
 * FlyerDeath stops the coroutines and the tween, then leaves a delayed blast sound and the
 * object's removal behind.
 */
#include "game/enemies/MonsterFlyer.h"

#include <cmath>
#include <functional>

#include "engine/anim/AnimationState.h"
#include "engine/anim/PathTweener.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/TrackEntry.h"
#include "engine/anim/TransformTweens.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector2.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/core/GameController.h"
#include "game/core/Player.h"
#include "game/enemies/DropCoinMonster.h"
#include "game/enemies/MonsterDeathBlast.h"
#include "game/enemies/MonsterDeathSounds.h"
#include "game/frame/GameConstant.h"
#include "game/frame/MainModel.h"

namespace game {

namespace {

constexpr float DESTROY_AFTER_DEATH = 0.1f;
// Shorter directions give no move: the flyer has arrived.
constexpr float MIN_DIRECTION = 0.00001f;

}  // namespace

void MonsterFlyer::Fields(engine::FieldVisitor& v) {
    ObjectBase::Fields(v);
    v.Field("m_path", m_path);
    v.Field("m_healthReduce", m_healthReduce);
    v.Field("m_ignoreFlip", m_ignoreFlip);
    v.Field("m_scaleEffectDead", m_scaleEffectDead);
    v.Field("m_body", m_body);
    v.Field("m_effectDead", m_effectDead);
}

void MonsterFlyer::Awake() {
    ObjectBase::Awake();
    // The facing methods rebuild the scale from this stored value, so repeated flips do not build
    // on each other.
    m_baseScale = transform().localScale();
    m_lastPosX = transform().position().x;
}

void MonsterFlyer::OnDestroy() {
    ObjectBase::OnDestroy();
    UnsubscribeAnimation();
    engine::TransformTweens::DOKill(transform());
}

void MonsterFlyer::UpdatePath(engine::Vector3 value, int index) {
    if (index < 0 || index >= static_cast<int>(m_path.size())) return;
    m_path[static_cast<size_t>(index)] = value;
}

// Measures in the plane, leaving z out: (0,0), (3,4), (3,10) gives 5 + 6 = 11. A path of one point
// or none has length 0.
float MonsterFlyer::PathLength(const std::vector<engine::Vector3>& path) {
    float length = 0.0f;
    for (size_t i = 1; i < path.size(); ++i) {
        length += engine::Vector2::Distance(path[i - 1], path[i]);
    }
    return length;
}

Player* MonsterFlyer::LivePlayer(const engine::Collider2D& other) {
    if (!other.CompareTag(GameConstant::TAG_PLAYER)) return nullptr;
    Player* player = other.GetComponent<Player>();
    return player && !player->isDead() ? player : nullptr;
}

PlayerCharacter* MonsterFlyer::LiveRider(const engine::Collider2D& other) {
    PlayerCharacter* rider = MainModel::currentRider.Get();
    if (!rider || rider->isDead() || !other.CompareTag(GameConstant::TAG_PLAYER)) return nullptr;
    // The collider may sit on a child of the character, so the search goes up through the parents,
    // and only the current rider counts.
    return other.GetComponentInParent<PlayerCharacter>() == rider ? rider : nullptr;
}

bool MonsterFlyer::TouchesLiveCharacter(const engine::Collider2D& other) {
    return LivePlayer(other) != nullptr || LiveRider(other) != nullptr;
}

// Puts the flyer on the first point and sends it along the path and back without end, each pass
// taking passSeconds. An empty path leaves it where it is.
void MonsterFlyer::StartPathLoop(float passSeconds) {
    if (m_path.empty()) return;
    transform().SetPosition(m_path.front());
    m_lastPosX = m_path.front().x;
    // A pass of no time (a speed-based path without length) would loop forever in one frame.
    if (!(passSeconds > 0.0f)) return;
    auto& tween =
        engine::TransformTweens::DOPath(transform(), m_path, passSeconds, engine::PathType::Linear, PATH_RESOLUTION);
    tween.SetEase(engine::Ease::Linear).SetLoops(-1, engine::LoopType::Yoyo);
    m_moveTweener = &tween;
}

void MonsterFlyer::SetPathTimeScale(float scale) {
    if (engine::Tween* tween = m_moveTweener.Get()) tween->timeScale = scale;
}

void MonsterFlyer::PausePath() {
    if (engine::Tween* tween = m_moveTweener.Get()) tween->Pause();
}

void MonsterFlyer::PlayPath() {
    if (engine::Tween* tween = m_moveTweener.Get()) tween->Play();
}

// Goes by the tween's time scale, as set through SetPathTimeScale: below 0.01 counts as standing
// still.
bool MonsterFlyer::PathMoving() const {
    const engine::Tween* tween = m_moveTweener.Get();
    return tween && tween->timeScale >= 0.01f;
}

void MonsterFlyer::FaceMovement() {
    const float x = transform().position().x;
    const float current = transform().localScale().x;
    // Without horizontal movement since the last call the current facing is kept. With a base x
    // scale of 2, moving left gives 2 and moving right gives -2.
    float sign = current < 0.0f ? -1.0f : 1.0f;
    if (x != m_lastPosX) sign = x < m_lastPosX ? 1.0f : -1.0f;
    transform().SetLocalScale({sign * m_baseScale.x, m_baseScale.y, m_baseScale.z});
    m_lastPosX = x;
}

void MonsterFlyer::FaceDirection(float directionX) {
    // Uses the size of the base scale only, so the result depends on the direction alone; a
    // direction of 0 faces the same way as a positive one.
    const float x = std::abs(m_baseScale.x);
    transform().SetLocalScale({directionX < 0.0f ? x : -x, m_baseScale.y, m_baseScale.z});
}

void MonsterFlyer::SubscribeAnimation() {
    engine::SkeletonAnimation* skeleton = spine.Get();
    // An existing token means the callbacks are already in place; adding them again would fire
    // each shot twice. A skeleton that is not ready is initialized first, because the callbacks
    // hang on its state.
    if (m_eventToken || !skeleton || !(skeleton->valid() || skeleton->Initialize())) return;
    engine::AnimationState& state = *skeleton->state();
    m_eventToken = state.event.AddCallback(
        this,
        std::function<void(engine::TrackEntry&, const engine::SkeletonEvent&)>(
            [this](engine::TrackEntry& entry, const engine::SkeletonEvent& event) { OnAnimEvent(entry, event); }));
    m_completeToken = state.complete.AddCallback(
        this, std::function<void(engine::TrackEntry&)>([this](engine::TrackEntry& entry) { OnAnimComplete(entry); }));
}

void MonsterFlyer::UnsubscribeAnimation() {
    engine::SkeletonAnimation* skeleton = spine.Get();
    if (skeleton && skeleton->state()) {
        if (m_eventToken) skeleton->state()->event.RemoveCallback(m_eventToken);
        if (m_completeToken) skeleton->state()->complete.RemoveCallback(m_completeToken);
    }
    // Cleared even when the skeleton is gone, so a second call does nothing and SubscribeAnimation
    // can register again.
    m_eventToken = 0;
    m_completeToken = 0;
}

void MonsterFlyer::OnAnimEvent(engine::TrackEntry& entry, const engine::SkeletonEvent& event) {
    if (event.name == EVENT_ATTACK && entry.animationName() == ANIM_ATTACK && FireGoesOn()) Shoot();
}

void MonsterFlyer::OnAnimComplete(engine::TrackEntry& entry) {
    if (entry.animationName() == ANIM_ATTACK && FireGoesOn()) StartFireCycle();
}

void MonsterFlyer::StartFireCycle() {
    // A cycle still waiting is stopped first, so two of them never run side by side and double the
    // rate of fire.
    if (m_fireCycle.valid()) StopCoroutine(m_fireCycle);
    m_fireCycle = StartCoroutine(IScheduleShoot());
}

// Runs one round: fly for m_timeShoot seconds, then start the attack. It ends there, and
// OnAnimComplete begins the next round. FireGoesOn is asked again after the wait because the
// answer may have changed meanwhile.
engine::Routine MonsterFlyer::IScheduleShoot() {
    if (!FireGoesOn()) co_return;
    lockHurt = false;
    PlayAnimation(ANIM_FLY, true);
    co_await engine::WaitSeconds(m_timeShoot);
    if (!FireGoesOn()) co_return;
    // The hurt reaction cannot interrupt the attack.
    lockHurt = true;
    PlayAnimation(ANIM_ATTACK, false);
}

engine::GameObject* MonsterFlyer::CloneBullet(const engine::GameObject* bullet) const {
    if (!bullet) return nullptr;
    // The copy goes under the flyer's parent rather than the flyer, so it neither moves with it
    // nor is destroyed with it. It is already active when the caller receives it.
    engine::GameObject* copy = engine::Instantiate(*bullet, transform().parent(), false);
    if (copy) copy->SetActive(true);
    return copy;
}

// Returns the animation's end time in seconds, or 0 when there is no skeleton state or entry;
// FlyerDeath times its last steps by it.
float MonsterFlyer::PlayAnimation(const std::string& name, bool loop) {
    engine::AnimationState* state = spine ? spine->state() : nullptr;
    engine::TrackEntry* entry = state ? state->SetAnimation(0, name, loop) : nullptr;
    return entry ? entry->animationEnd : 0.0f;
}

void MonsterFlyer::MoveTowards(engine::Vector3 direction, float speed) {
    if (direction.magnitude() < MIN_DIRECTION) return;
    // Normalizing makes the step depend on speed and frame time only: speed 3 over a 0.02 s frame
    // moves 0.06 units, however long the direction is.
    transform().SetPosition(transform().position() + direction.normalized() * (speed * engine::Time::deltaTime));
}

// Runs the death once, however many hits ask for it; the values select the optional steps.
void MonsterFlyer::FlyerDeath(const DeathValues& values) {
    if (m_deathRun) return;
    m_deathRun = true;
    if (values.baseDeath) ObjectBase::Dead();
    engine::Transform& self = transform();
    MonsterDeathSounds::PlayDie(values.dieDistance, self.position());
    // Ends the fire cycle along with the rest. It has to come before IBlastLater is started below,
    // which it would otherwise stop as well.
    StopAllCoroutines();
    if (values.coins) values.coins->Drop(coin);
    engine::TransformTweens::DOKill(self);
    m_dead = true;
    if (values.stopBody) values.stopBody->SetSimulated(false);
    if (values.hideBody && m_body) m_body->SetActive(false);
    MonsterDeathBlast::Place(*this, m_effectDead.Get(), m_scaleEffectDead);
    if (values.shakeAtOnce) GameController::ShakeCameraCustomLoop(1.0f, 0.2f);
    const float length = PlayAnimation(ANIM_DEAD, false);
    // For a death animation of 1.2 s the blast sounds after 0.4 s and the object goes after 1.3 s.
    // The removal falls later than the blast for any length, so the coroutine's owner is still
    // there when it resumes.
    StartCoroutine(IBlastLater(self.position(), length / 3.0f, values.explodeDistance, values.shakeWithBlast));
    engine::Destroy(&gameObject(), length + DESTROY_AFTER_DEATH);
}

// Takes the position by value, so the blast is heard where the monster died.
engine::Routine MonsterFlyer::IBlastLater(engine::Vector3 at, float delay, float distance, bool shake) {
    co_await engine::WaitSeconds(delay);
    MonsterDeathSounds::PlayExplode(distance, at);
    if (shake) GameController::ShakeCameraCustomLoop(1.0f, 0.2f);
}

}  // namespace game
