/*
 * Turns touches by the player into health loss and, where touches are counted, into the monster's
 * own death. The trigger handler and outside kills both end in Dead, which m_dead lets run to its
 * end once; the same flag makes later touches harmless. Dead switches off the physics parts,
 * leaves the explosion and coin text under the parent, and removes the object last.
 */
#include "game/enemies/ObjectMonsterStatic.h"

#include "engine/assets/AssetCatalog.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PointEffector2D.h"
#include "game/core/GameController.h"
#include "game/core/Player.h"
#include "game/enemies/MonsterCoinText.h"
#include "game/enemies/MonsterDeathSounds.h"
#include "game/frame/GameConstant.h"

namespace game {

namespace {

constexpr float DIE_DISTANCE = 1.0f;
constexpr float BLOOD_DISTANCE = 10.0f;
constexpr float EFFECT_SECONDS = 1.0f;

}  // namespace

void ObjectMonsterStatic::Fields(engine::FieldVisitor& v) {
    ObjectBase::Fields(v);
    v.Field("m_healthReduce", m_healthReduce);
    v.Field("m_ballHitTimes", m_ballHitTimes);
    v.Field("m_effectDead", m_effectDead);
}

void ObjectMonsterStatic::OnTriggerEnter2D(engine::Collider2D& other) {
    if (m_dead || !other.CompareTag(GameConstant::TAG_PLAYER) || !other.GetComponent<Player>()) return;
    GameController::UpdateHealth(-m_healthReduce, name(), "");
    // A negative limit leaves before counting. With a limit of 3, touches one and two only raise
    // m_count, and the third makes 3 >= 3 and calls Dead; that touch has already cost the player
    // health.
    if (m_ballHitTimes < 0) return;
    ++m_count;
    if (m_count >= m_ballHitTimes) Dead();
}

void ObjectMonsterStatic::Dead() {
    if (m_dead) return;
    ObjectBase::Dead();
    MonsterDeathSounds::PlayDie(DIE_DISTANCE, transform().position());
    m_dead = true;
    // The force and the contact end here rather than with the object's removal below.
    if (auto* field = GetComponent<engine::PointEffector2D>()) field->SetEnabled(false);
    if (auto* collider = GetComponent<engine::Collider2D>()) collider->SetEnabled(false);
    if (const engine::GameObject* effect = m_effectDead.Get()) {
        // The explosion hangs from the monster's parent, since as a child of the monster it would
        // vanish with it before its second is over.
        if (engine::GameObject* blast = engine::Instantiate(*effect, transform().parent(), false)) {
            blast->transform().SetPosition(center ? center->position() : transform().position());
            blast->SetActive(true);
            engine::Destroy(blast, EFFECT_SECONDS);
        }
    }
    MonsterCoinText::Give(*this, transform().parent());
    GameController::ShakeCameraCustomLoop(1.0f, 0.2f);
    engine::Destroy(&gameObject());
}

void ObjectMonsterStatic::InitEffectBlood() {
    MonsterDeathSounds::PlayExplode(BLOOD_DISTANCE, transform().position());
    // The sound has already played, so a monster without a blood effect is still heard.
    if (m_effectBlood.empty()) return;
    engine::GameObject* blood = engine::AssetCatalog::Main().Instantiate(m_effectBlood, transform().parent());
    if (!blood) return;
    blood->transform().SetPosition(transform().position());
    engine::Destroy(blood, EFFECT_SECONDS);
}

}  // namespace game
