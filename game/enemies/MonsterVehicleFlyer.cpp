/*
 * Links a flyer to the static kill and stop events of the two vehicle controllers and settles how
 * it dies. Both handlers raise m_stop, and Dead reads it to choose the hearing distances.
 * Listening begins with ListenToVehicles, not with Start, which just clears the flag; OnDestroy
 * takes the handlers off again.
 */
#include "game/enemies/MonsterVehicleFlyer.h"

#include "engine/physics/Rigidbody2D.h"
#include "game/core/ItemExtension.h"
#include "game/modes/helicopter/HelicopterController.h"
#include "game/modes/moto/MotoController.h"

namespace game {

void MonsterVehicleFlyer::Fields(engine::FieldVisitor& v) {
    MonsterFlyer::Fields(v);
    v.Field("m_rigidbody", m_rigidbody);
}

void MonsterVehicleFlyer::Start() { m_stop = false; }

void MonsterVehicleFlyer::ListenToVehicles() {
    if (m_listening) return;
    m_listening = true;
    HelicopterController::onKillMonsterEvent.Add(this, &MonsterVehicleFlyer::OnKillMonster);
    MotoController::onKillMonsterEvent.Add(this, &MonsterVehicleFlyer::OnKillMonster);
    HelicopterController::onStopAllMonsterEvent.Add(this, &MonsterVehicleFlyer::OnStopMonster);
    MotoController::onStopAllMonsterEvent.Add(this, &MonsterVehicleFlyer::OnStopMonster);
}

void MonsterVehicleFlyer::OnDestroy() {
    MonsterFlyer::OnDestroy();
    HelicopterController::onKillMonsterEvent.Remove(this, &MonsterVehicleFlyer::OnKillMonster);
    MotoController::onKillMonsterEvent.Remove(this, &MonsterVehicleFlyer::OnKillMonster);
    HelicopterController::onStopAllMonsterEvent.Remove(this, &MonsterVehicleFlyer::OnStopMonster);
    MotoController::onStopAllMonsterEvent.Remove(this, &MonsterVehicleFlyer::OnStopMonster);
}

void MonsterVehicleFlyer::StopDrops() {
    if (auto* items = GetComponent<ItemExtension>()) items->Stop(true);
}

void MonsterVehicleFlyer::OnKillMonster() {
    if (IsDead()) return;
    // Set before Dead, which then uses distances 0 and 50 in place of 100 and 100.
    m_stop = true;
    StopDrops();
    Dead();
}

void MonsterVehicleFlyer::OnStopMonster() {
    m_stop = true;
    DisableRanges();
    StopDrops();
    StopAllCoroutines();
    // Played last, once the coroutines that might have switched the animation are stopped.
    PlayAnimation(ANIM_FLY, true);
}

void MonsterVehicleFlyer::Dead() {
    // Repeated calls must not run FlyerDeath twice.
    if (m_dead) return;
    DeathValues values;
    values.baseDeath = false;
    values.dieDistance = m_stop ? 0.0f : MAX_VOLUME;
    values.explodeDistance = m_stop ? 50.0f : 100.0f;
    values.stopBody = m_rigidbody.Get();
    values.hideBody = HidesBodyAtDeath();
    values.shakeWithBlast = false;
    FlyerDeath(values);
}

}  // namespace game
