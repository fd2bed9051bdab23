/*
 * Runs a boss encounter driven by game events: the level trigger starts the intro, the play start
 * launches the attack chain, and hits wear the health down until the death. Subclasses supply the
 * attacks in StartBoss and react through hooks such as OnHurtAlive, OnAnimComplete and OnDeath.
 * Attack sequences go through m_fight, so StopFight can end them together; the intro and the end
 * of the death are plain coroutines outside it. The flags stateBoss, m_introDone and m_deathRun
 * decide which steps may run, and m_completions tells the bounded waits that an animation has
 * finished.
 */
#include "game/bosses/ObjectBossChallenge.h"

#include <algorithm>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/TrackEntry.h"
#include "engine/anim/TransformTweens.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/Wait.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "game/bosses/BossSkeleton.h"
#include "game/core/GameController.h"
#include "game/core/Player.h"
#include "game/frame/GameConstant.h"
#include "game/frame/SoundManager.h"

namespace game {

ObjectBossChallenge::ObjectBossChallenge() { useImpactSound = true; }

void ObjectBossChallenge::Fields(engine::FieldVisitor& v) {
    ObjectBase::Fields(v);
    v.Field("keyActive", keyActive);
    v.Field("bossDamage", bossDamage);
    v.Field("timeStun", timeStun);
    v.Field("beginZoom", beginZoom);
    v.Field("timeZoom", timeZoom);
    v.Field("baseZoom", baseZoom);
    v.Field("animIdle", animIdle);
    v.Field("animWin", animWin);
    v.Field("virtualCamera", virtualCamera);
    v.Field("avatar", avatar);
    v.Field("effectStun", effectStun);
    v.Field("effectDead", effectDead);
}

void ObjectBossChallenge::Awake() {
    ObjectBase::Awake();
    // These four subscriptions are taken back one for one in OnDestroy; a new one needs its
    // counterpart there.
    GameController::triggerEvent.Add(this, &ObjectBossChallenge::OnReady);
    GameController::readyPlayEvent.Add(this, &ObjectBossChallenge::OnReadyPlay);
    GameController::stopPlayerEvent.Add(this, &ObjectBossChallenge::OnFinish);
    GameController::loadSavePointEvent.Add(this, &ObjectBossChallenge::OnResetSavePoint);
    stateBoss = false;
    ignoreHit = true;
}

void ObjectBossChallenge::OnDestroy() {
    // The completion handler is attached in Start and only if the skeleton had a state, so a boss
    // destroyed earlier has nothing to remove here.
    if (m_subscribed) {
        if (engine::SkeletonAnimation* skeleton = spine.Get()) {
            if (engine::AnimationState* state = skeleton->state())
                state->complete.Remove(this, &ObjectBossChallenge::OnSkeletonComplete);
        }
    }
    ObjectBase::OnDestroy();
    GameController::triggerEvent.Remove(this, &ObjectBossChallenge::OnReady);
    GameController::readyPlayEvent.Remove(this, &ObjectBossChallenge::OnReadyPlay);
    GameController::stopPlayerEvent.Remove(this, &ObjectBossChallenge::OnFinish);
    GameController::loadSavePointEvent.Remove(this, &ObjectBossChallenge::OnResetSavePoint);
    StopFight();
    StopAllCoroutines();
}

void ObjectBossChallenge::Start() {
    player = engine::GameObject::FindObjectOfType<Player>();
    // Until its intro shows it, the boss is not there to be shot or touched.
    ShowColliders(false);
    if (engine::SkeletonAnimation* skeleton = spine.Get()) {
        // The state is needed right below, so a skeleton that is not valid yet is initialized
        // first. Without a state no completion is counted, and the bounded waits run to their time
        // limit.
        if (!skeleton->valid()) skeleton->Initialize();
        if (engine::AnimationState* state = skeleton->state()) {
            state->complete.Add(this, &ObjectBossChallenge::OnSkeletonComplete);
            m_subscribed = true;
        }
    }
    // Comes last, so a subclass's Init already finds the player looked up and the completion
    // handler attached.
    Init();
}

// ---- Intro -------------------------------------------------------------------------------------

void ObjectBossChallenge::OnReady(const std::string& key, bool state) {
    if (key != keyActive) return;
    stateBoss = state;
    GameController::BeginBoss(transform().position());
    GameController::ZoomCamera(beginZoom, timeZoom);
    StartCoroutine(WaitBegin());
}

// Timeline of the intro, with timeZoom at 1 and an animWin of 2 seconds: the camera zooms in from
// 0 s, the warning, the full bar and animWin come at 1 s, idle and the zoom back at 3 s, and hits
// count from 4 s.
engine::Routine ObjectBossChallenge::WaitBegin() {
    if (engine::GameObject* camera = virtualCamera.Get()) camera->SetActive(true);
    co_await engine::WaitSeconds(timeZoom);

    GameController::ActiveWarningBoss(true);
    GameController::UpdateBossHp(1.0f);
    float introLength = 0.0f;
    ShowColliders(true);
    if (engine::SkeletonAnimation* skeleton = spine.Get()) {
        skeleton->gameObject().SetActive(true);
        // Without a skeleton or a track for animWin, introLength stays 0 and the intro moves on
        // without holding for the animation.
        if (engine::TrackEntry* intro = PlayAnimation(0, animWin, false)) {
            intro->event.Add(this, &ObjectBossChallenge::OnAnimStartEvent);
            introLength = intro->duration();
        }
    }
    SoundManager::PlaySound("boss_start");
    co_await engine::WaitSeconds(introLength);

    PlayAnimation(0, animIdle, true);
    GameController::ZoomCamera(baseZoom, timeZoom);
    co_await engine::WaitSeconds(timeZoom);

    m_introDone = true;
    GameController::ActiveBoss(avatar.Get(), false);
    if (engine::GameObject* camera = virtualCamera.Get()) camera->SetActive(false);
}

void ObjectBossChallenge::ShowColliders(bool shown) {
    // Once the death has begun, an intro step can no longer give the dying boss its colliders
    // back.
    if (deathRun()) return;
    for (engine::Collider2D* collider : gameObject().GetComponents<engine::Collider2D>()) collider->SetEnabled(shown);
    // A boss on a dynamic body would fall through the floor it cannot touch meanwhile: its body
    // waits out of the simulation too.
    if (auto* body = GetComponent<engine::Rigidbody2D>(); body && body->bodyType() == engine::RigidbodyType2D::Dynamic)
        body->SetSimulated(shown);
}

void ObjectBossChallenge::OnAnimStartEvent(engine::TrackEntry&, const engine::SkeletonEvent&) {}

// ---- Play --------------------------------------------------------------------------------------

void ObjectBossChallenge::OnReadyPlay() {
    if (!player || !stateBoss || deathRun()) return;
    RestartFight();
}

void ObjectBossChallenge::OnResetSavePoint(std::optional<engine::Vector2>) {}

void ObjectBossChallenge::OnFinish(bool) {}

// The default chain only lets one frame pass; a subclass overrides it with its attacks.
engine::Routine ObjectBossChallenge::StartBoss() { co_await engine::NextFrame(); }

engine::CoroutineHandle ObjectBossChallenge::StartFight(engine::Routine routine) {
    return m_fight.Start(*this, std::move(routine));
}

void ObjectBossChallenge::StopFight() { m_fight.Stop(transform()); }

// Stopping also ends the transform's tweens, possibly halfway through a move, so a StartBoss that
// relies on a position has to restore it first.
void ObjectBossChallenge::RestartFight() {
    StopFight();
    StartFight(StartBoss());
}

void ObjectBossChallenge::OnSkeletonComplete(engine::TrackEntry& entry) {
    // Counted by name whatever the track, so the same animation completing on another track also
    // ends a wait for it.
    ++m_completions[entry.animationName()];
    OnAnimComplete(entry);
}

// Plays nothing itself: the caller starts the animation. The name is taken by value because the
// coroutine can outlive the caller's string.
engine::Routine ObjectBossChallenge::WaitAnimation(std::string animation) {
    // Comparing with the count at the start keeps earlier completions from ending the wait. For a
    // 2 second animation seen 3 times before, the wait ends when the count reaches 4, or after 3
    // seconds at the latest.
    const int before = m_completions[animation];
    const double until = engine::Time::timeAsDouble + AnimationLength(animation) + STEP_GRACE_SECONDS;
    const auto endedOrOver = [this, animation, before, until] {
        const auto seen = m_completions.find(animation);
        return (seen != m_completions.end() && seen->second != before) || engine::Time::timeAsDouble >= until;
    };
    co_await engine::WaitUntil(endedOrOver);
    if (m_completions[animation] == before)
        engine::Log::Warning(name() + ": \"" + animation + "\" did not complete; the attack goes on without it");
}

engine::Routine ObjectBossChallenge::WaitBounded(std::function<bool()> done, float seconds, std::string what) {
    return BossFight::WaitBounded(std::move(done), seconds, name(), std::move(what));
}

void ObjectBossChallenge::EndHitMix() {
    if (engine::SkeletonAnimation* skeleton = spine.Get())
        if (engine::AnimationState* state = skeleton->state()) state->SetEmptyAnimation(1, HIT_MIX_OUT);
}

// ---- Stun, contact -----------------------------------------------------------------------------

void ObjectBossChallenge::ShowStun(const std::string& animation) {
    const engine::Vector3 at = transform().position();
    SoundManager::PlaySound3D("boss_stunned", SOUND_RANGE, false, {at.x, at.y});
    if (engine::GameObject* stun = effectStun.Get()) stun->SetActive(true);
    PlayAnimation(0, animation, true);
}

void ObjectBossChallenge::HideStun() {
    if (engine::GameObject* stun = effectStun.Get()) stun->SetActive(false);
}

void ObjectBossChallenge::HitPlayer(engine::Collider2D& other, const char* source) const {
    // The tag alone is not enough, so a tagged collider without a Player on its own object does no
    // harm to the health. The damage goes out as a negative change: the default bossDamage of 50
    // sends -50.
    if (!other.CompareTag(GameConstant::TAG_PLAYER) || !other.GetComponent<Player>()) return;
    GameController::UpdateHealth(-bossDamage, source, name());
}

void ObjectBossChallenge::BackFromHit(bool stunned, bool idle) {
    if (isDead()) return;
    // Stunned wins when both flags are set; with neither, the current animation is left alone.
    if (stunned) {
        PlayAnimation(0, ANIM_STUN, true);
    } else if (idle) {
        PlayAnimation(0, animIdle, true);
    }
}

void ObjectBossChallenge::DestroyAll(std::vector<engine::Ref<engine::GameObject>>& objects) {
    for (const engine::Ref<engine::GameObject>& object : objects)
        if (engine::GameObject* go = object.Get()) engine::Destroy(go);
    objects.clear();
}

engine::Vector2 ObjectBossChallenge::PlayerPosition() const {
    const Player* hero = player.Get();
    // With the boss's own position as the fallback, an attack aimed at this point gets a distance
    // of zero instead of a stray target.
    const engine::Vector3 at = hero ? hero->transform().position() : transform().position();
    return {at.x, at.y};
}

// ---- Hits and death ----------------------------------------------------------------------------

void ObjectBossChallenge::Hurt(int damage) {
    // The fight has not begun before the intro's end: the boss cannot be worn down meanwhile.
    if (isDead() || m_deathRun || !m_introDone) return;
    // Has to come first: the bar and the choice between death and hit reaction below both read the
    // health it leaves.
    ObjectBase::Hurt(damage);
    GameController::UpdateBossHp(remainHp());
    if (isDead()) {
        // With a health bar its redraw has already run the death; without one it runs here.
        // Either way it runs once.
        StopFight();
        Dead();
    } else {
        OnHurtAlive();
    }
}

void ObjectBossChallenge::Dead() {
    if (m_deathRun) return;
    // Set before the base death and the hooks run, so a call that leads back here stops at the
    // check above.
    m_deathRun = true;
    StopFight();
    ObjectBase::Dead();
    SoundManager::PlaySound("boss_dead");
    HideStun();
    OnDeath();
    PlayAnimation(0, ANIM_DEAD, false);
    InitEffectDead();
    // Deliberately not started through StartFight. When the health bar's redraw has already run
    // this death, Hurt still calls StopFight afterwards, and that would cancel the coroutine that
    // removes the boss.
    StartCoroutine(IDeathEnd(AnimationLength(ANIM_DEAD)));
}

void ObjectBossChallenge::OnDead() { engine::Destroy(&gameObject()); }

engine::Routine ObjectBossChallenge::IDeathEnd(float seconds) {
    // The death ends with "dead"; a skeleton that never completes it cannot keep the boss.
    const int before = m_completions[ANIM_DEAD];
    // A "dead" of 1.5 seconds gives a limit of 2.5 seconds. A missing animation has length 0,
    // which leaves just the one second of grace.
    const double until = engine::Time::timeAsDouble + std::max(0.0f, seconds) + STEP_GRACE_SECONDS;
    const auto endedOrOver = [this, before, until] {
        return m_completions[ANIM_DEAD] != before || engine::Time::timeAsDouble >= until;
    };
    co_await engine::WaitUntil(endedOrOver);
    if (m_completions[ANIM_DEAD] == before)
        engine::Log::Warning(name() + ": \"dead\" did not complete; the death ends without it");
    OnDead();
}

void ObjectBossChallenge::InitEffectDead() {
    const engine::GameObject* prefab = effectDead.Get();
    if (!prefab) return;
    engine::GameObject* effect = engine::Instantiate(*prefab);
    if (!effect) return;
    // The template stays inactive in the boss (an active one would go off at the start); the
    // copy is the one that plays.
    effect->SetActive(true);
    // The copy hangs on the boss's parent rather than on the boss, so destroying the boss does not
    // take the effect with it. Sharing the parent also makes the boss's local position valid for
    // the copy.
    effect->transform().SetParent(transform().parent(), false);
    const engine::Vector3 at = transform().localPosition();
    // A boss at local (3, 1) gets its effect at (3, 1.7), with z set to 0.
    effect->transform().SetLocalPosition({at.x, at.y + EFFECT_DEAD_HEIGHT, 0.0f});
}

// ---- Helpers -----------------------------------------------------------------------------------

float ObjectBossChallenge::AnimationLength(const std::string& name) const {
    return BossSkeleton::Length(spine.Get(), name);
}

engine::TrackEntry* ObjectBossChallenge::PlayAnimation(int track, const std::string& name, bool loop) {
    return BossSkeleton::Play(spine.Get(), track, name, loop);
}

}  // namespace game
