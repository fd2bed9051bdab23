/*
 * Runs the bomber's chase and its suicide as coroutines that share m_stop and the dead state.
 * Follow picks a loop by the target's type, and that loop steers once a frame until the target is
 * lost, the bomber dies or m_stop is set. ActiveSuicideBombing starts ISuicide, which sets m_stop
 * itself, so a running chase ends at its next check. The blast part then deals the damage on its
 * own.
 */
#include "game/enemies/ObjectMonsterFlyBomb.h"

#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/CircleCollider2D.h"
#include "game/core/Player.h"
#include "game/enemies/ObjectMonsterFlyBombExplosion.h"

namespace game {

void ObjectMonsterFlyBomb::Fields(engine::FieldVisitor& v) {
    MonsterVehicleFlyer::Fields(v);
    v.Field("m_colliderRangeFollow", m_colliderRangeFollow);
    v.Field("m_colliderRangeBomb", m_colliderRangeBomb);
    v.Field("m_isFollowPlayer", m_isFollowPlayer);
    v.Field("m_rangeBomb", m_rangeBomb);
    v.Field("m_rangeFollow", m_rangeFollow);
    v.Field("m_speedFollowPlayer", m_speedFollowPlayer);
    v.Field("m_bombExplosion", m_bombExplosion);
}

void ObjectMonsterFlyBomb::Awake() {
    MonsterFlyer::Awake();
    m_moveTweener.Reset();
    m_baseSpeed = m_speedFollowPlayer;
    Messages("ActiveSuicideBombing", &ObjectMonsterFlyBomb::ActiveSuicideBombing);
    ListenToVehicles();
}

void ObjectMonsterFlyBomb::AdjustRangeFollow() {
    if (engine::CircleCollider2D* circle = m_colliderRangeFollow.Get()) circle->SetRadius(m_rangeFollow);
}

void ObjectMonsterFlyBomb::AdjustRangeBomb() {
    if (engine::CircleCollider2D* circle = m_colliderRangeBomb.Get()) circle->SetRadius(m_rangeBomb);
}

void ObjectMonsterFlyBomb::Follow(PlayerCharacter* target, std::function<void()> onRestart) {
    if (!m_isFollowPlayer || !target) return;
    // Anything that is not a Player takes the rider loop. The target travels as a Ref because the
    // loops live across frames and must notice when it is gone.
    if (auto* player = dynamic_cast<Player*>(target)) {
        StartCoroutine(IFollowPlayer(engine::Ref<Player>(*player), std::move(onRestart)));
    } else {
        StartCoroutine(IFollowRider(engine::Ref<PlayerCharacter>(*target), std::move(onRestart)));
    }
}

engine::Routine ObjectMonsterFlyBomb::IFollowPlayer(engine::Ref<Player> player, std::function<void()> onRestart) {
    for (;;) {
        if (IsDead()) co_return;
        // Death of the bomber has already ended the loop without onRestart; a lost target or a
        // stop does run it, so the caller can look for a target again.
        if (!player || player->isDead() || m_stop) {
            if (onRestart) onRestart();
            co_return;
        }
        const engine::Vector3 direction =
            player->transform().position() + engine::Vector3(0.0f, 1.0f, 0.0f) - transform().position();
        if (!m_ignoreFlip) FaceDirection(direction.x);
        // A hit reaction holds the chase; the aim waits for the move.
        while (hurting) co_await engine::NextFrame();
        MoveTowards(direction, m_baseSpeed);
        co_await engine::NextFrame();
    }
}

// Nothing holds the rider chase: a hit does not slow the bomber down.
engine::Routine ObjectMonsterFlyBomb::IFollowRider(engine::Ref<PlayerCharacter> rider,
                                                   std::function<void()> onRestart) {
    while (!IsDead() && rider && !rider->isDead() && !m_stop) {
        // A rider at (10, 2) is aimed at as (14, 3).
        const engine::Vector3 direction = rider->transform().position() + RIDER_AIM - transform().position();
        if (!m_ignoreFlip) FaceDirection(direction.x);
        MoveTowards(direction, m_baseSpeed);
        co_await engine::NextFrame();
    }
    if (!IsDead() && onRestart) onRestart();
}

void ObjectMonsterFlyBomb::ActiveSuicideBombing() {
    // The flag is not cleared again, so repeated calls cannot start a second blast.
    if (m_suicideStarted) return;
    m_suicideStarted = true;
    StartCoroutine(ISuicide());
}

engine::Routine ObjectMonsterFlyBomb::ISuicide() {
    if (IsDead() || m_stop) co_return;
    const float flinch = PlayAnimation(ANIM_HIT, false);
    co_await engine::WaitSeconds(flinch);
    // The flinch takes time, so death or a stop may have come meanwhile; either one cancels the
    // blast.
    if (IsDead() || m_stop) co_return;
    m_stop = true;
    StopDrops();
    if (ObjectMonsterFlyBombExplosion* blast = m_bombExplosion.Get()) {
        blast->gameObject().SetActive(true);
        blast->Init(m_healthReduce);
    }
    // The delay equals the blast's own BLAST_SECONDS, 0.5, so a blast living under the bomber is
    // not cut short.
    engine::Destroy(&gameObject(), VANISH_SECONDS);
}

void ObjectMonsterFlyBomb::DisableRanges() {
    if (engine::CircleCollider2D* circle = m_colliderRangeBomb.Get()) circle->SetEnabled(false);
    if (engine::CircleCollider2D* circle = m_colliderRangeFollow.Get()) circle->SetEnabled(false);
}

}  // namespace game
