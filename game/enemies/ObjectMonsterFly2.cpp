/*
 * Switches a flyer between its path loop and a chase coroutine, with bites running as a second
 * coroutine. Follow pauses the path and starts IFollow, which steers until the flyer or the player
 * is dead. The attack trigger handlers keep m_attack in step with the player being within reach,
 * while m_stopMove marks a bite in progress; the chase moves only when both are clear. IAttack
 * plays the bite and reads m_attack to decide on another, and OnAnimEvent deals the damage.
 */
#include "game/enemies/ObjectMonsterFly2.h"

#include <cmath>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/core/GameController.h"
#include "game/core/Player.h"
#include "game/enemies/DropCoinMonster.h"
#include "game/frame/GameConstant.h"

namespace game {

namespace {

// Switching a part off and on again re-arms its triggers: a player already inside is seen anew.
void Rearm(engine::GameObject* part) {
    if (!part) return;
    part->SetActive(false);
    part->SetActive(true);
}

}  // namespace

void ObjectMonsterFly2::Fields(engine::FieldVisitor& v) {
    MonsterFlyer::Fields(v);
    v.Field("m_colliderRange", m_colliderRange);
    v.Field("m_moveTime", m_moveTime);
    v.Field("m_rigidbody", m_rigidbody);
    v.Field("m_isFollowPlayer", m_isFollowPlayer);
    v.Field("m_range", m_range);
    v.Field("m_speedFollowPlayer", m_speedFollowPlayer);
    v.Field("m_dropCoinMonster", m_dropCoinMonster);
    v.Field("m_rangeFollow", m_rangeFollow);
}

void ObjectMonsterFly2::Awake() {
    MonsterFlyer::Awake();
    // Kept as the full speed, so that slowing twice does not add up: 2.5 becomes 1.25 however
    // often DOSlowSpeed runs.
    m_baseSpeed = m_speedFollowPlayer;
    m_attack = false;
    m_stopMove = false;
    Messages("OnAttackTriggerEnter", &ObjectMonsterFly2::OnAttackTriggerEnter);
    Messages("OnAttackTriggerExit", &ObjectMonsterFly2::OnAttackTriggerExit);
}

void ObjectMonsterFly2::Start() {
    StartPathLoop(m_moveTime);
    SubscribeAnimation();
}

void ObjectMonsterFly2::OnEnable() {
    if (m_rangeFollow) {
        m_attack = false;
        m_stopMove = false;
        Rearm(m_rangeFollow.Get());
    }
    Rearm(m_body.Get());
}

void ObjectMonsterFly2::OnDestroy() {
    MonsterFlyer::OnDestroy();
    StopAllCoroutines();
}

void ObjectMonsterFly2::FixedUpdate() {
    if (!isDead() && !m_ignoreFlip && PathMoving()) FaceMovement();
}

void ObjectMonsterFly2::AdjustRange() {
    if (engine::CircleCollider2D* circle = m_colliderRange.Get()) circle->SetRadius(m_range);
}

void ObjectMonsterFly2::Follow(Player& player, std::function<void()> onRestart) {
    if (!m_isFollowPlayer) return;
    PausePath();
    // The coroutine outlives this call, so it owns the callback and holds the player through a Ref
    // that it tests again on each round.
    StartCoroutine(IFollow(engine::Ref<Player>(player), std::move(onRestart)));
}

engine::Routine ObjectMonsterFly2::IFollow(engine::Ref<Player> player, std::function<void()> onRestart) {
    for (;;) {
        // A dead flyer leaves the chase without resuming the path or calling onRestart.
        if (IsDead()) co_return;
        if (!player || player->isDead()) {
            m_attack = false;
            PlayPath();
            // Calling an empty std::function would throw, hence the test.
            if (onRestart) onRestart();
            co_return;
        }
        const engine::Vector3 target = player->transform().position();
        const engine::Vector3 self = transform().position();
        // The aim lies on the flyer's own side of the player: player at x 10 and flyer at x 4 give
        // side -1, so the aim is x 9.
        const float side = target.x - self.x <= 0.0f ? 1.0f : -1.0f;
        const engine::Vector3 direction = target + engine::Vector3(side, 2.0f, 0.0f) - self;
        if (!m_ignoreFlip) {
            // A positive x scale goes with flight towards smaller x; abs keeps that true whatever
            // the sign of the base scale.
            const float x = std::abs(m_baseScale.x);
            transform().SetLocalScale({direction.x > 0.0f ? -x : x, m_baseScale.y, m_baseScale.z});
        }
        // A hit reaction or a bite holds the chase; the aim waits for the move.
        while (hurting || m_attack || m_stopMove) co_await engine::NextFrame();
        MoveTowards(direction, m_speedFollowPlayer);
        co_await engine::NextFrame();
    }
}

void ObjectMonsterFly2::OnAttackTriggerEnter(engine::Collider2D* other) {
    if (!other || IsDead() || m_attack || !LivePlayer(*other)) return;
    m_attack = true;
    m_stopMove = true;
    Bite(BITE_DELAY);
}

void ObjectMonsterFly2::OnAttackTriggerExit(engine::Collider2D* other) {
    // Only m_attack is cleared here. m_stopMove holds until IAttack ends, so a bite under way
    // plays out before the chase moves on.
    if (other && other->CompareTag(GameConstant::TAG_PLAYER) && m_attack) m_attack = false;
}

void ObjectMonsterFly2::Bite(float delay) {
    // A player who leaves and returns during a bite gets here again; the new bite then replaces
    // the running one.
    if (m_coroutineAttack.valid()) StopCoroutine(m_coroutineAttack);
    m_coroutineAttack = StartCoroutine(IAttack(delay));
}

engine::Routine ObjectMonsterFly2::IAttack(float delay) {
    co_await engine::WaitSeconds(delay);
    const float length = PlayAnimation(ANIM_ATTACK, false);
    co_await engine::WaitSeconds(length);
    // The player is still within reach, so the next bite follows without the fly animation and
    // with m_stopMove still set.
    if (m_attack) {
        Bite(BITE_DELAY);
        co_return;
    }
    PlayAnimation(ANIM_FLY, true);
    m_stopMove = false;
}

void ObjectMonsterFly2::OnAnimEvent(engine::TrackEntry&, const engine::SkeletonEvent& event) {
    // A player who left before the event has cleared m_attack, so that bite does no damage.
    if (event.name != EVENT_ATTACK || !m_attack || IsDead()) return;
    GameController::UpdateHealth(-m_healthReduce, DAMAGE_SOURCE, name());
}

void ObjectMonsterFly2::Dead() {
    if (m_dead) return;
    m_attack = false;
    DeathValues values;
    values.coins = m_dropCoinMonster.Get();
    values.stopBody = m_rigidbody.Get();
    FlyerDeath(values);
}

void ObjectMonsterFly2::DOSlowSpeed() {
    if (!m_moveTweener || isDead()) return;
    SetPathTimeScale(0.5f);
    m_speedFollowPlayer = m_baseSpeed * 0.5f;
}

void ObjectMonsterFly2::DoResumeSpeed() {
    if (!m_moveTweener || isDead()) return;
    SetPathTimeScale(1.0f);
    m_speedFollowPlayer = m_baseSpeed;
}

}  // namespace game
