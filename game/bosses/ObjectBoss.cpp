/*
 * Takes a boss through its intro, fight and death, driven by GameController's events. The ready
 * event runs the intro coroutine, and the ready-to-play event starts the attack routine through
 * m_fight, which holds the fight apart from the boss's other coroutines. Hurt scales the damage,
 * updates the health bar and the power gauge, and on the last hit stops the fight and calls Dead,
 * whose effects run once. Waits for animations are bounded by timers, so an animation that never
 * reports its end cannot hang the boss.
 */
#include "game/bosses/ObjectBoss.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/TrackEntry.h"
#include "engine/anim/TransformTweens.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/Wait.h"
#include "engine/platform/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "game/bosses/BossSkeleton.h"
#include "game/core/GameController.h"
#include "game/core/Player.h"
#include "game/frame/CoroutineHelper.h"
#include "game/frame/MainModel.h"
#include "game/frame/SoundManager.h"

namespace game {

namespace {

constexpr const char* START_SOUND = "boss_start";

}  // namespace

ObjectBoss::ObjectBoss() { useImpactSound = true; }

void ObjectBoss::Fields(engine::FieldVisitor& v) {
    ObjectBase::Fields(v);
    v.Field("bossDamage", bossDamage);
    v.Field("timeStun", timeStun);
    v.Field("beginZoom", beginZoom);
    v.Field("timeZoom", timeZoom);
    v.Field("baseZoom", baseZoom);
    v.Field("slowMotionRatio", slowMotionRatio);
    v.Field("durationSlowMotion", durationSlowMotion);
    v.Field("animIdle", animIdle);
    v.Field("animWin", animWin);
    v.Field("keyExecute", keyExecute);
    v.Field("itemDamage", itemDamage);
    v.Field("itemHealth", itemHealth);
    v.Field("virtualCamera", virtualCamera);
    v.Field("avatar", avatar);
    v.Field("effectStun", effectStun);
    v.Field("effectDead", effectDead);
}

void ObjectBoss::Awake() {
    ObjectBase::Awake();
    // Each Add needs its matching Remove in OnDestroy, or the event would still call a destroyed
    // boss.
    GameController::readyEvent.Add(this, &ObjectBoss::OnReady);
    GameController::useBoostItemEvent.Add(this, &ObjectBoss::OnUseBoostItem);
    GameController::readyPlayEvent.Add(this, &ObjectBoss::OnReadyPlay);
    GameController::stopPlayerEvent.Add(this, &ObjectBoss::OnFinish);
    GameController::loadSavePointEvent.Add(this, &ObjectBoss::OnResetSavePoint);
    ignoreHit = true;
}

void ObjectBoss::OnDestroy() {
    ObjectBase::OnDestroy();
    GameController::readyEvent.Remove(this, &ObjectBoss::OnReady);
    GameController::useBoostItemEvent.Remove(this, &ObjectBoss::OnUseBoostItem);
    GameController::readyPlayEvent.Remove(this, &ObjectBoss::OnReadyPlay);
    GameController::stopPlayerEvent.Remove(this, &ObjectBoss::OnFinish);
    GameController::loadSavePointEvent.Remove(this, &ObjectBoss::OnResetSavePoint);
    StopFight();
    StopAllCoroutines();
    // A boss destroyed during slow motion gives up its hold here instead of leaving time slowed
    // until the duration runs out.
    TimeScaleArbiter::EndSlowMotion(m_slowMotionHold);
}

void ObjectBoss::Start() {
    GameController::ActiveCoin(false);
    // The player is looked up once; without one, OnReadyPlay never starts the fight.
    player = engine::GameObject::FindObjectOfType<Player>();
    Init();
}

// ---- Intro -------------------------------------------------------------------------------------

void ObjectBoss::OnReady() {
    GameController::BeginBoss(transform().position());
    GameController::ZoomCamera(beginZoom, timeZoom);
    StartCoroutine(WaitBegin());
}

// The intro takes two zooms and one animation: with timeZoom 1 and an animation of 3 s, the boss's
// interface appears after 5 s. A missing skeleton or animation leaves introLength at 0, and the
// sequence still runs to its end.
engine::Routine ObjectBoss::WaitBegin() {
    if (engine::GameObject* camera = virtualCamera.Get()) camera->SetActive(true);
    co_await engine::WaitSeconds(timeZoom);

    GameController::ActiveWarningBoss(true);
    GameController::UpdateBossHp(1.0f);
    float introLength = 0.0f;
    if (engine::SkeletonAnimation* skeleton = spine.Get()) {
        skeleton->gameObject().SetActive(true);
        // The intro must advance and raise its events even off camera; OnAnimCompleteEvent returns
        // to the cheaper mode, which skips the mesh while invisible.
        skeleton->m_updateWhenInvisible = engine::SkeletonUpdateMode::FullUpdate;
        if (engine::TrackEntry* intro = PlayAnimation(0, animWin, false)) {
            intro->event.Add(this, &ObjectBoss::OnAnimStartEvent);
            intro->complete.Add(this, &ObjectBoss::OnAnimCompleteEvent);
            introLength = intro->duration();
        }
    }
    SoundManager::PlaySound(START_SOUND);
    co_await engine::WaitSeconds(introLength);

    PlayAnimation(0, animIdle, true);
    GameController::ZoomCamera(baseZoom, timeZoom);
    co_await engine::WaitSeconds(timeZoom);

    GameController::ActiveBoss(avatar.Get(), itemDamage.active || itemHealth.active);
    if (engine::GameObject* camera = virtualCamera.Get()) camera->SetActive(false);
    GameController::ActiveBoostItem(&itemDamage);
    GameController::ActiveBoostItem(&itemHealth);
}

void ObjectBoss::OnAnimCompleteEvent(engine::TrackEntry& entry) {
    if (entry.animationName() != animWin) return;
    if (engine::SkeletonAnimation* skeleton = spine.Get())
        skeleton->m_updateWhenInvisible = engine::SkeletonUpdateMode::EverythingButMesh;
}

void ObjectBoss::OnAnimStartEvent(engine::TrackEntry&, const engine::SkeletonEvent&) {}

// ---- Play --------------------------------------------------------------------------------------

void ObjectBoss::OnReadyPlay() {
    if (!player) return;
    RestartFight();
}

void ObjectBoss::OnResetSavePoint(std::optional<engine::Vector2>) {}

void ObjectBoss::OnFinish(bool) {}

engine::Routine ObjectBoss::StartBoss() { co_await engine::NextFrame(); }

// Stops the running attack before starting StartBoss anew, so a repeated ready event does not
// leave two attacks running.
void ObjectBoss::RestartFight() {
    StopFight();
    StartFight(StartBoss());
}

engine::CoroutineHandle ObjectBoss::StartFight(engine::Routine routine) {
    return m_fight.Start(*this, std::move(routine));
}

void ObjectBoss::StopFight() { m_fight.Stop(transform()); }

void ObjectBoss::OnUseBoostItem(engine::Object* item) {
    // Items are told apart by address: these are the same members WaitBegin hands to
    // ActiveBoostItem. A ratio of 0 leaves the boss's damage alone and gives a hit factor of 1.
    if (item == &itemDamage) {
        bootDamageRatio = itemDamage.ratio != 0 ? static_cast<float>(itemDamage.ratio) : 1.0f;
    } else if (item == &itemHealth) {
        // The health item works by cutting the boss's damage: 10 with ratio 2 becomes 5. Another
        // use would divide again.
        if (itemHealth.ratio != 0) bossDamage /= itemHealth.ratio;
    }
}

void ObjectBoss::BoundStep(const std::string& animation, float seconds, std::function<void()> onTimeout) {
    // The raised number marks this step as the current one and makes the timers of earlier steps
    // stale.
    StartFight(IStepBound(++m_step, animation, seconds, std::move(onTimeout)));
}

engine::Routine ObjectBoss::IStepBound(int step, std::string animation, float seconds,
                                       std::function<void()> onTimeout) {
    // The animation gets its full length plus a grace period to finish by itself; a negative
    // length counts as 0.
    co_await engine::WaitSeconds(std::max(0.0f, seconds) + STEP_GRACE_SECONDS);
    // A timer for step 4 that wakes when m_step is already 5 ends here without calling its
    // callback.
    if (step != m_step) co_return;
    // Raised before the callback, so this step is already over when onTimeout begins the next one.
    ++m_step;
    engine::Log::Warning(name() + ": \"" + animation + "\" did not complete; the attack goes on without it");
    onTimeout();
}

engine::Routine ObjectBoss::WaitBounded(std::function<bool()> done, float seconds, std::string what) {
    return BossFight::WaitBounded(std::move(done), seconds, name(), std::move(what));
}

void ObjectBoss::BoundDeath(const std::string& animation, float seconds, std::function<void()> onTimeout) {
    // Runs outside m_fight, because Hurt stops the fight when the boss dies and would take this
    // timer with it.
    StartCoroutine(IDeathBound(animation, seconds, std::move(onTimeout)));
}

engine::Routine ObjectBoss::IDeathBound(std::string animation, float seconds, std::function<void()> onTimeout) {
    co_await engine::WaitSeconds(std::max(0.0f, seconds) + STEP_GRACE_SECONDS);
    engine::Log::Warning(name() + ": \"" + animation + "\" did not complete; the death ends without it");
    // No step number guards this call; it runs unless the coroutine is stopped first, as when
    // EndDeath destroys the boss.
    onTimeout();
}

// shakeShare is a fraction of the animation: 0.5 of a 3 s death shakes the camera after 1.5 s.
// Here onEnd is tied only to the timer, not to the animation's completion.
void ObjectBoss::PlayDeath(const std::string& animation, float shakeShare, std::function<void()> onEnd) {
    PlayAnimation(0, animation, false);
    const float length = AnimationLength(animation);
    BoundDeath(animation, length, std::move(onEnd));
    StartCoroutine(IDeathShake(shakeShare * length));
    GameController::ActiveCoin(true);
}

engine::Routine ObjectBoss::IDeathShake(float delay) {
    co_await engine::WaitSeconds(delay);
    GameController::ShakeCamera();
}

void ObjectBoss::EndDeath() {
    GameController::ActiveMagnet();
    engine::Destroy(&gameObject());
}

// ---- Hits and the power gauge ------------------------------------------------------------------

void ObjectBoss::Hurt(int damage) {
    // Hits on a dead or dying boss, or while CanBeHurt refuses them, change neither health nor
    // gauge.
    if (isDead() || m_deathRun || !CanBeHurt()) return;
    // Rounded down to whole points: a factor of 1.5 turns 3 damage into 4.
    const int d = static_cast<int>(std::floor(bootDamageRatio * static_cast<float>(damage)));
    ObjectBase::Hurt(d);
    GameController::UpdateBossHp(health > 0 ? static_cast<float>(m_currentHp) / static_cast<float>(health) : 0.0f);
    if (isDead()) {
        // With a health bar its redraw has already run the death; without one it runs here.
        // Either way it runs once.
        StopFight();
        Dead();
    } else {
        OnHurtAlive();
    }
    // The gauge grows by the scaled damage, not by the raw value passed in.
    UpdateProcessAngry(d);
}

// Share of the gauge from 0 to 1: 20 damage against a threshold of 50 gives 0.4. A threshold of 0
// or less means no gauge, which is never full.
float ObjectBoss::powerFill() const {
    const float threshold = powerThreshold();
    return threshold > 0.0f ? std::clamp(m_hurtDamage / threshold, 0.0f, 1.0f) : 0.0f;
}

bool ObjectBoss::powerFull() const { return powerThreshold() > 0.0f && m_hurtDamage >= powerThreshold(); }

void ObjectBoss::UpdateProcessAngry(int damage) {
    if (powerThreshold() <= 0.0f) return;
    // The sum may pass the threshold; only the displayed share is clamped.
    m_hurtDamage += static_cast<float>(damage);
    GameController::UpdateProgressBossPower(powerFill());
}

void ObjectBoss::EmptyPower() {
    // Subtracting the sum redraws the gauge as well. The cast drops any fraction, so the next line
    // clears what is left, and it also clears the sum when there is no gauge.
    UpdateProcessAngry(-static_cast<int>(m_hurtDamage));
    m_hurtDamage = 0.0f;
}

// ---- Death -------------------------------------------------------------------------------------

bool ObjectBoss::BeginDeath() {
    // Only the first caller gets true, which lets Dead be called again from Hurt without repeating
    // its effects.
    if (m_deathRun) return false;
    m_deathRun = true;
    return true;
}

void ObjectBoss::Dead() {
    if (!BeginDeath()) return;
    ObjectBase::Dead();
    GameController::HideUIBoss();
    GameController::UpdatePoint(MainModel::remainPoint, std::nullopt, 0);
    // Both routines go through CoroutineHelper, so the StopAllCoroutines in the boss's OnDestroy
    // does not cut them short.
    CoroutineHelper::NewCoroutine(IShakeCamera());
    CoroutineHelper::NewCoroutine(SlowMotion());
    ExecuteDeath();
    CreateEffectDead();
}

engine::Routine ObjectBoss::IShakeCamera() { return RunDeathShakes(); }

engine::Routine ObjectBoss::RunDeathShakes() {
    GameController::ShakeCameraCustomLoop(4.0f, 0.3f);
    // Real time, because the slow motion runs alongside and would stretch a scaled wait.
    co_await engine::WaitRealSeconds(SHAKE_GAP_REAL_SECONDS);
    GameController::ShakeCameraCustomLoop(6.0f, 0.2f);
}

// An ordinary function, not a coroutine: time slows as soon as it is called, and the returned
// routine only waits and undoes it. An older hold is released first, so the boss keeps one at
// most.
engine::Routine ObjectBoss::SlowMotion() {
    slowMotion = true;
    TimeScaleArbiter::EndSlowMotion(m_slowMotionHold);
    m_slowMotionHold = TimeScaleArbiter::BeginSlowMotion(slowMotionRatio);
    return RunSlowMotion(this, m_slowMotionHold, durationSlowMotion);
}

engine::Routine ObjectBoss::RunSlowMotion(engine::Ref<ObjectBoss> boss, TimeScaleArbiter::SlowMotionId hold,
                                          double seconds) {
    co_await engine::WaitRealSeconds(seconds);
    // Released before the boss is looked up, so time recovers even when the boss is gone.
    TimeScaleArbiter::EndSlowMotion(hold);
    if (ObjectBoss* self = boss.Get()) self->slowMotion = false;
}

void ObjectBoss::ExecuteDeath() {
    if (!keyExecute.empty()) GameController::DoTrigger(keyExecute, true);
}

void ObjectBoss::CreateEffectDead() {
    engine::GameObject* effect = effectDead.Get();
    if (!effect) return;
    effect->SetActive(true);
    // Placed beside the boss rather than under it, so destroying the boss leaves the effect alive.
    // Sharing a parent also lets the boss's local position be used directly below.
    effect->transform().SetParent(transform().parent(), false);
    const engine::Vector3 at = transform().localPosition();
    effect->transform().SetLocalPosition({at.x, at.y + EFFECT_DEAD_HEIGHT, 0.0f});
}

// ---- Helpers -----------------------------------------------------------------------------------

float ObjectBoss::AnimationLength(const std::string& name) const { return BossSkeleton::Length(spine.Get(), name); }

engine::TrackEntry* ObjectBoss::PlayAnimation(int track, const std::string& name, bool loop) {
    return BossSkeleton::Play(spine.Get(), track, name, loop);
}

// Without a skeleton this falls back to the boss's own position.
engine::Vector2 ObjectBoss::BonePosition(const char* bone) const {
    const engine::Vector3 at = spine ? spine->BoneWorldPosition(bone) : transform().position();
    return {at.x, at.y};
}

// Without a player this is the boss's own position, so a direction taken from the boss to it has
// length 0.
engine::Vector2 ObjectBoss::PlayerPosition() const {
    const Player* hero = player.Get();
    const engine::Vector3 at = hero ? hero->transform().position() : transform().position();
    return {at.x, at.y};
}

}  // namespace game
