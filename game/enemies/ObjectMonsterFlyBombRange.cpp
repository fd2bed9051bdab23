/*
 * Starts the bomber's chase when a live rider or player enters the trigger. Both detectors hand
 * their result to Chase, which ignores null, so a miss costs nothing.
 */
#include "game/enemies/ObjectMonsterFlyBombRange.h"

#include "engine/physics/Collider2D.h"
#include "game/core/Player.h"
#include "game/enemies/ObjectMonsterFlyBomb.h"
#include "game/frame/GameConstant.h"

namespace game {

void ObjectMonsterFlyBombRange::Fields(engine::FieldVisitor& v) { v.Field("m_monster", m_monster); }

void ObjectMonsterFlyBombRange::Awake() { m_collider = GetComponent<engine::Collider2D>(); }

void ObjectMonsterFlyBombRange::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!other.CompareTag(GameConstant::TAG_PLAYER)) return;
    DetectMoto(other);
    DetectHelicopter(other);
}

void ObjectMonsterFlyBombRange::DetectMoto(engine::Collider2D& other) { Chase(MonsterFlyer::LiveRider(other)); }

void ObjectMonsterFlyBombRange::DetectHelicopter(engine::Collider2D& other) { Chase(MonsterFlyer::LivePlayer(other)); }

void ObjectMonsterFlyBombRange::Chase(PlayerCharacter* target) {
    ObjectMonsterFlyBomb* monster = m_monster.Get();
    if (!target || !monster) return;
    // Switched off before Follow, so that an onRestart run inside that call is not undone
    // afterwards.
    if (engine::Collider2D* own = m_collider.Get()) own->SetEnabled(false);
    // The callback holds its own Ref to the collider instead of this component, and tests it
    // before use.
    engine::Ref<engine::Collider2D> range = m_collider;
    monster->Follow(target, [range] {
        if (engine::Collider2D* collider = range.Get()) collider->SetEnabled(true);
    });
}

}  // namespace game
