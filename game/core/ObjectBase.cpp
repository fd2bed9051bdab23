/*
 * Runs the health, hit reaction and death of a shootable object. Awake fills the health; from then
 * on Hurt drives everything: it subtracts damage and starts separate coroutines for the summed
 * damage number, the "hit" animation and the timed hiding of the bar. When a health bar is set,
 * Hurt also calls UpdateHealthProgress, which resizes the bar, starts the trailing tween and
 * declares death once the health reaches 0. The coroutines meet only through shared members such
 * as m_currentHp, hurting and m_currentDamage, so each one checks that state again after its wait.
 */
#include "game/core/ObjectBase.h"

#include <algorithm>
#include <limits>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/Tweens.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/CoinEffect.h"
#include "game/core/DamageEffect.h"
#include "game/frame/HurtFlashEffect.h"
#include "game/frame/SoundManager.h"
#include "game/modes/challenge/ChallengeController.h"

namespace game {

namespace {

// Hurt picks from this list with a range written out as 0 to 3, so a clip added or removed here
// needs that range changed too.
constexpr const char* M_MONSTER_RANDOM_HIT_SOUND[] = {"hit_01", "hit_02", "hit_03"};
constexpr float DAMAGE_SPREAD = 0.5f;

}  // namespace

// Negative infinity lets the first hit pass the feedback interval even at game time 0, where a
// start value of 0 would silence it.
ObjectBase::ObjectBase() : m_lastTimeSound(-std::numeric_limits<float>::infinity()) {}

void ObjectBase::Fields(engine::FieldVisitor& v) {
    v.Field("health", health);
    v.Field("coin", coin);
    v.Field("isBigObject", isBigObject);
    v.Field("center", center);
    v.Field("healthProgress", healthProgress);
    v.Field("spine", spine);
    v.Field("coinEffect", coinEffect);
    v.Field("m_effectBlood", m_effectBlood);
    v.Field("m_effectDamage", m_effectDamage);
    v.Field("useImpactSound", useImpactSound);
}

// ---- Creation, destruction, each frame ---------------------------------------------------------

void ObjectBase::Awake() {
    // A base scale set before Awake is kept; the skeleton's own scale is only the fallback.
    if (spine && !m_baseSpineScale) m_baseSpineScale = spine->transform().localScale();
    m_currentHp = health;
    engine::SpriteRenderer* bar = healthProgress.Get();
    if (!bar) return;
    if (engine::Transform* holder = bar->transform().parent()) {
        if (engine::Transform* trail = holder->Find(TRAIL_BAR))
            m_healthBlack = trail->GetComponent<engine::SpriteRenderer>();
    }
    UpdateHealthProgress(true);
}

void ObjectBase::OnDestroy() {
    // The tween's completion callback holds a raw this, so the tween must not outlive the object.
    if (engine::Tween* tween = m_hpTweener.Get()) tween->Kill();
}

// The bar keeps its size and reads left to right when the object flips or scales.
void ObjectBase::Update() {
    engine::SpriteRenderer* bar = healthProgress.Get();
    engine::Transform* holder = bar ? bar->transform().parent() : nullptr;
    if (!holder || !holder->gameObject().activeSelf()) return;
    const engine::Vector3 scale = transform().localScale();
    // A zero scale has no inverse, so the holder keeps its last scale. Otherwise an object scale
    // of (-2, 2) gives the holder (-0.5, 0.5), and the two multiply to 1.
    if (scale.x == 0.0f || scale.y == 0.0f) return;
    holder->SetLocalScale({1.0f / scale.x, 1.0f / scale.y, 1.0f});
}

// ---- Hits --------------------------------------------------------------------------------------

void ObjectBase::Hurt(int damage) {
    if (m_currentHp <= 0 || m_deathDeclared) return;
    const float now = engine::Time::time;
    // The interval limits only sound and blood. Damage from hits in quick succession still counts
    // in full.
    if (now - m_lastTimeSound > HIT_FEEDBACK_INTERVAL) {
        m_lastTimeSound = now;
        const std::string clip =
            useImpactSound ? IMPACT_SOUND : M_MONSTER_RANDOM_HIT_SOUND[engine::Random::Range(0, 3)];
        const engine::Vector3 at = transform().position();
        SoundManager::PlaySound3D(clip, HIT_SOUND_DISTANCE, false, {at.x, at.y});
        InitEffectBlood();
    }
    // The health stops at 0 but the damage number takes the whole hit: 200 damage on 30 health
    // leaves 0 and adds 200 to the batch.
    m_currentHp = std::max(0, m_currentHp - damage);
    m_currentDamage += damage;
    if (!m_hurtDamageTimer.valid()) m_hurtDamageTimer = StartCoroutine(IHurtDamage());
    if (!ignoreHit && !lockHurt && !hurting) {
        if (m_hurtTimer.valid()) {
            StopCoroutine(m_hurtTimer);
        } else {
            // Read before IHurt puts "hit" on track 0. While a reaction is pending the stored name
            // is kept, as "hit" could otherwise be saved as the animation to return to.
            m_lastAnim = CurrentAnimation();
        }
        m_hurtTimer = StartCoroutine(IHurt());
    }
    if (healthProgress) {
        // Each hit restarts the countdown: hits at 0 and 1 second keep the bar visible until 2.5
        // seconds.
        StopCoroutine(m_hpTimer);
        m_hpTimer = StartCoroutine(IHideHp());
        UpdateHealthProgress(false);
    }
}

engine::Routine ObjectBase::IHurt() {
    engine::AnimationState* state = spine ? spine->state() : nullptr;
    if (lockHurt || isDead()) co_return;
    if (!hurting) DOSlowSpeed();
    hurting = true;
    float length = 0.0f;
    if (state) {
        if (engine::TrackEntry* hit = state->SetAnimation(0, ANIM_HIT, false)) length = hit->animationEnd;
    }
    // The length stays 0 without a skeleton or an entry, so the reaction then ends with next to no
    // wait.
    co_await engine::WaitSeconds(length);
    // An object that died during the wait gets neither its speed nor its old animation back, which
    // leaves track 0 to whatever the death put there.
    if (isDead()) co_return;
    // If something cleared hurting during the wait, the speed is not restored a second time.
    if (hurting) DoResumeSpeed();
    hurting = false;
    if (!lockHurt && state && !m_lastAnim.empty()) state->SetAnimation(0, m_lastAnim, true);
}

void ObjectBase::InitEffectBlood() {
    if (m_effectBlood.empty()) return;
    // Parented beside the object, not under it, so the burst neither follows the object nor
    // vanishes with it.
    engine::GameObject* blood = engine::AssetCatalog::Main().Instantiate(m_effectBlood, transform().parent());
    if (!blood) return;
    blood->transform().SetPosition(CenterPosition());
    engine::Destroy(blood, BLOOD_SECONDS);
}

engine::Routine ObjectBase::IHurtDamage() {
    co_await engine::WaitSeconds(DAMAGE_BATCH_SECONDS);
    // The sum is read after the wait, so hits of 12 and 8 inside the window give one number,
    // passed on as 200 after the factor of 10.
    InitEffectDamage(m_currentDamage);
    m_currentDamage = 0;
}

void ObjectBase::InitEffectDamage(int damage) {
    const engine::GameObject* sample = m_effectDamage.Get();
    if (!sample) return;
    engine::GameObject* number = engine::Instantiate(*sample, sample->transform().parent(), true);
    if (!number) return;
    number->SetActive(true);
    const engine::Vector3 at = transform().position();
    const float offset = engine::Random::Range(-DAMAGE_SPREAD, DAMAGE_SPREAD);
    // The height comes from the template and the sideways position from the object, shifted by up
    // to half a unit so that successive numbers overlap less.
    number->transform().SetPosition({at.x + offset, sample->transform().position().y, at.z});
    if (auto* effect = number->GetComponent<DamageEffect>()) effect->Init(damage * DAMAGE_NUMBER_FACTOR, transform());
    m_hurtDamageTimer = {};
}

// ---- The health bar and death ------------------------------------------------------------------

engine::Routine ObjectBase::IHideHp() {
    ShowBar(true);
    co_await engine::WaitSeconds(BAR_SHOWN_SECONDS);
    ShowBar(false);
}

void ObjectBase::ShowBar(bool shown) {
    engine::SpriteRenderer* bar = healthProgress.Get();
    engine::Transform* holder = bar ? bar->transform().parent() : nullptr;
    if (holder) holder->gameObject().SetActive(shown);
}

// Sets the front bar at once and lets the trail follow. With 75 of 100 health the width is 0.75 *
// 0.78125, about 0.586; the trail waits 0.3 seconds, then shrinks to it over 0.2. Passing init as
// true skips the hurt flash.
void ObjectBase::UpdateHealthProgress(bool init) {
    engine::SpriteRenderer* bar = healthProgress.Get();
    if (!bar) return;
    // The old width has to be read before the resize, because the trail starts from it.
    const engine::Vector2 before = bar->size();
    const float width =
        health > 0 ? static_cast<float>(m_currentHp) / static_cast<float>(health) * MAX_WIDTH_PROGRESS : 0.0f;
    bar->SetSize({width, before.y});
    if (m_currentHp <= 0) DeclareDead();

    // Only one tween may drive the trail, or two would write different widths to the same sprite.
    if (engine::Tween* previous = m_hpTweener.Get()) previous->Kill();
    engine::Ref<engine::SpriteRenderer> trail = m_healthBlack;
    const float height = before.y;
    engine::Tweener<float>& tween =
        engine::Tweens::Virtual(before.x, width, TRAIL_SECONDS, [trail, height](float value) {
            if (engine::SpriteRenderer* back = trail.Get()) back->SetSize({value, height});
        });
    tween.SetTarget(*this);
    tween.SetDelay(TRAIL_DELAY);
    // For a dead object the bar goes as soon as the trail has caught up, about half a second after
    // the last update, and the pending hide is cancelled.
    tween.OnComplete([this] {
        if (!isDead()) return;
        StopCoroutine(m_hpTimer);
        ShowBar(false);
    });
    m_hpTweener = &tween;

    if (init || !spine) return;
    if (auto* flash = spine->GetComponent<HurtFlashEffect>()) flash->Flash();
}

void ObjectBase::DeclareDead() {
    if (m_deathDeclared) return;
    // Set before the virtual call, so a hit or bar update made from inside Dead cannot declare
    // death again.
    m_deathDeclared = true;
    Dead();
}

void ObjectBase::Dead() {
    // Repeated here for a subclass that calls Dead directly: a later DeclareDead then does
    // nothing.
    m_deathDeclared = true;
    ChallengeController::BoostHealOnKill();
    ChallengeController::UpdateMonstersWave();
}

// ---- Helpers -----------------------------------------------------------------------------------

float ObjectBase::remainHp() const {
    return health > 0 ? static_cast<float>(m_currentHp) / static_cast<float>(health) : 0.0f;
}

void ObjectBase::InitSpineScale() {
    if (spine) m_baseSpineScale = spine->transform().localScale();
}

engine::Vector3 ObjectBase::CenterPosition() const { return center ? center->position() : transform().position(); }

std::string ObjectBase::CurrentAnimation() const {
    const engine::AnimationState* state = spine ? spine->state() : nullptr;
    const engine::TrackEntry* current = state ? state->GetCurrent(0) : nullptr;
    // An empty name means nothing is on track 0; IHurt then restores no animation.
    return current ? current->animationName() : std::string();
}

}  // namespace game
