/*
 * Pushes the monster towards whatever its two sideways rays find, and hurts a touching player at
 * intervals. The first hit comes from the collision's entry; later ones come from IReduceHealth,
 * with m_timer marking that one is pending. Dead stops that timer, switches the collider off and
 * plays the death animation, whose completion runs OnDead for the explosion and the final removal.
 */
#include "game/enemies/ObjectMonsterFollow.h"

#include <functional>

#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/TrackEntry.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/CoinEffect.h"
#include "game/core/GameController.h"
#include "game/core/Player.h"
#include "game/enemies/MonsterDeathSounds.h"
#include "game/enemies/MonsterFlyer.h"

namespace game {

namespace {
constexpr const char* ANIM_DEAD = "dead";
constexpr float DESTROY_AFTER_DEATH = 0.1f;
}  // namespace

void ObjectMonsterFollow::Fields(engine::FieldVisitor& v) {
    ObjectBase::Fields(v);
    v.Field("m_force", m_force);
    v.Field("m_healthReduce", m_healthReduce);
    v.Field("m_timeWaitToHit", m_timeWaitToHit);
    v.Field("m_coin", m_coin);
    v.Field("m_playerLayer", m_playerLayer);
    v.Field("m_collider", m_collider);
    v.Field("m_rigidbody", m_rigidbody);
    v.Field("m_body", m_body);
    v.Field("m_effectDead", m_effectDead);
}

void ObjectMonsterFollow::Start() {
    m_timer = {};
    parent = transform().parent();
    m_scale = transform().localScale();
    // Kept as the unslowed value that DOSlowSpeed and DoResumeSpeed work from.
    m_baseForce = m_force;
}

void ObjectMonsterFollow::Update() {
    ObjectBase::Update();
    if (isDead()) return;
    engine::Rigidbody2D* body = m_rigidbody.Get();
    const engine::CircleCollider2D* circle = m_collider.Get();
    if (body && circle) {
        const engine::Vector2 c = circle->bounds().center;
        const auto mask = static_cast<uint32_t>(m_playerLayer);
        const auto force = static_cast<float>(m_force);
        // The rays have no length limit, and the mask alone decides what counts as seen. With hits
        // on both sides, the two pushes cancel out.
        if (engine::Physics2D::Raycast(c, {-1.0f, 0.0f}, engine::Physics2D::INFINITE_DISTANCE, mask))
            body->AddForce({-force, 0.0f});
        if (engine::Physics2D::Raycast(c, {1.0f, 0.0f}, engine::Physics2D::INFINITE_DISTANCE, mask))
            body->AddForce({force, 0.0f});
    }
    // The bar stays upright while the body rolls.
    if (engine::Transform* bar = healthProgress ? healthProgress->transform().parent() : nullptr) bar->SetRotationZ(0);
}

bool ObjectMonsterFollow::TouchesLivePlayer(const engine::Collision2D& collision) const {
    const engine::Collider2D* other = collision.collider();
    return other && !isDead() && MonsterFlyer::LivePlayer(*other);
}

void ObjectMonsterFollow::HurtPlayer() { GameController::UpdateHealth(-m_healthReduce, DAMAGE_SOURCE, name()); }

void ObjectMonsterFollow::OnCollisionEnter2D(const engine::Collision2D& collision) {
    if (TouchesLivePlayer(collision)) HurtPlayer();
}

void ObjectMonsterFollow::OnCollisionStay2D(const engine::Collision2D& collision) {
    // One wait at a time: the next starts on a stay call after IReduceHealth has cleared the
    // handle. With a wait of 1 second and damage of 20, a contact of 2.5 seconds costs about 60:
    // at entry, then near 1 and 2 seconds.
    if (!m_timer.valid() && TouchesLivePlayer(collision)) m_timer = StartCoroutine(IReduceHealth());
}

void ObjectMonsterFollow::OnCollisionExit2D(const engine::Collision2D& collision) {
    const engine::Collider2D* other = collision.collider();
    // Life is not tested here, so the pending hit is also dropped when a dead player leaves.
    if (!other || !m_timer.valid() || !other->GetComponent<Player>()) return;
    StopCoroutine(m_timer);
    m_timer = {};
}

engine::Routine ObjectMonsterFollow::IReduceHealth() {
    co_await engine::WaitSeconds(m_timeWaitToHit);
    // Clearing the handle lets the next stay call start a new wait.
    m_timer = {};
    if (!isDead()) HurtPlayer();
}

void ObjectMonsterFollow::Dead() {
    // A second call would credit the coins and start the death animation again.
    if (m_deathRun) return;
    m_deathRun = true;
    ObjectBase::Dead();
    if (m_timer.valid()) StopCoroutine(m_timer);
    m_timer = {};
    MonsterDeathSounds::PlayDie(1.0f, transform().position());
    if (coinEffect) {
        // The parent remembered at Start is preferred, since a platform may be carrying the
        // monster now; with no parent at all, its own transform serves.
        engine::Transform* holder = parent ? parent.Get() : transform().parent();
        coinEffect->Init(m_coin, holder ? *holder : transform());
    }
    if (m_body) m_body->SetActive(false);
    if (engine::CircleCollider2D* circle = m_collider.Get()) circle->SetEnabled(false);
    engine::AnimationState* state = spine ? spine->state() : nullptr;
    engine::TrackEntry* dead = state ? state->SetAnimation(0, ANIM_DEAD, false) : nullptr;
    const float end = dead ? dead->animationEnd : 0.0f;
    if (dead) {
        dead->complete.AddCallback(
            this, std::function<void(engine::TrackEntry&)>([this](engine::TrackEntry& entry) { OnDead(entry); }));
    }
    // This is the fallback removal. An animation ending at 1.2 seconds sets it for 1.3, after
    // OnDead has normally destroyed the object; without an animation it comes after 0.1 seconds
    // and OnDead does not run.
    engine::Destroy(&gameObject(), end + DESTROY_AFTER_DEATH);
}

void ObjectMonsterFollow::OnDead(engine::TrackEntry&) {
    MonsterDeathSounds::PlayExplode(10.0f, transform().position());
    if (const engine::GameObject* effect = m_effectDead.Get()) {
        // The effect goes under the monster's parent so that it outlives the monster, and has its
        // own removal after 2 seconds.
        if (engine::GameObject* copy = engine::Instantiate(*effect, transform().parent(), false)) {
            copy->transform().SetPosition(center ? center->position() : transform().position());
            copy->SetActive(true);
            engine::Destroy(copy, 2.0f);
        }
    }
    GameController::ShakeCameraCustomLoop(1.0f, 0.2f);
    engine::Destroy(&gameObject());
}

void ObjectMonsterFollow::DOSlowSpeed() {
    // Worked out from the base, so repeated slowing does not add up: 80 gives 40 each time, and 45
    // gives 22 because the fraction is cut.
    if (!isDead()) m_force = static_cast<int>(static_cast<float>(m_baseForce) * 0.5f);
}

void ObjectMonsterFollow::DoResumeSpeed() {
    if (!isDead()) m_force = m_baseForce;
}

void ObjectMonsterFollow::Reset() {
    transform().SetParent(parent.Get(), true);
    // The scale is set after the parent, because keeping the world place while changing parents
    // can alter the local scale.
    transform().SetLocalScale(m_scale);
    if (engine::Rigidbody2D* body = m_rigidbody.Get())
        body->SetInterpolation(engine::RigidbodyInterpolation2D::Interpolate);
}

}  // namespace game
