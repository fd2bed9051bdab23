/*
 * Shows the blast and deals its damage. Init stores the damage, places a copy of the effect and
 * sets the blast's own removal; until then, the first live character entering the trigger pays
 * that damage.
 */
#include "game/enemies/ObjectMonsterFlyBombExplosion.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/core/GameController.h"
#include "game/enemies/MonsterDeathSounds.h"
#include "game/enemies/MonsterFlyer.h"
#include "game/enemies/ObjectMonsterFlyBomb.h"

namespace game {

void ObjectMonsterFlyBombExplosion::Fields(engine::FieldVisitor& v) {
    v.Field("m_monster", m_monster);
    v.Field("m_effectExplosion", m_effectExplosion);
}

void ObjectMonsterFlyBombExplosion::Init(int damage) {
    m_damage = damage;
    const engine::Vector3 at = transform().position();
    if (const engine::GameObject* effect = m_effectExplosion.Get()) {
        // The copy becomes a sibling of the blast, not its child, so removing the blast does not
        // by itself remove the picture.
        if (engine::GameObject* copy = engine::Instantiate(*effect, transform().parent(), false)) {
            copy->transform().SetPosition(at);
            copy->transform().SetLocalScale({BLAST_SCALE, BLAST_SCALE, BLAST_SCALE});
            copy->transform().SetLocalRotationZ(0.0f);
            copy->SetActive(true);
        }
    }
    MonsterDeathSounds::PlayExplode(BLAST_HEARING, at);
    engine::Destroy(&gameObject(), BLAST_SECONDS);
}

void ObjectMonsterFlyBombExplosion::OnTriggerEnter2D(engine::Collider2D& other) {
    // m_isBomb is set on the first accepted contact, so a character with several colliders pays
    // once.
    if (m_isBomb || !MonsterFlyer::TouchesLiveCharacter(other)) return;
    m_isBomb = true;
    GameController::UpdateHealth(-m_damage, DAMAGE_SOURCE, name());
}

}  // namespace game
