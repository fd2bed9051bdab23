/*
 * Ends a triggered spike at its tip's first contact: the player loses health if it was him, the
 * impact sound and the shatter effect appear at the tip, and the whole spike is destroyed.
 */
#include "game/objects/ObjectFlaxFallChild.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "game/core/GameController.h"
#include "game/frame/SoundManager.h"
#include "game/objects/ObjectFlaxFall.h"

namespace game {

namespace {
constexpr float SOUND_DISTANCE = 10.0f;
}

void ObjectFlaxFallChild::Fields(engine::FieldVisitor& v) {
    v.Field("m_flax", m_flax);
    v.Field("m_effectDead", m_effectDead);
}

void ObjectFlaxFallChild::Start() { m_stop = false; }

void ObjectFlaxFallChild::OnTriggerEnter2D(engine::Collider2D& other) {
    ObjectFlaxFall* flax = m_flax.Get();
    // Contacts before the spike is triggered are ignored, so touching the tip while it merely
    // hangs does nothing.
    if (m_stop || !flax || !flax->m_fall) return;
    // Set first so that a second contact cannot hurt or shatter again.
    m_stop = true;
    if (other.gameObject().tag == "Player") GameController::UpdateHealth(-flax->m_healthReduce, gameObject().name, "");
    const engine::Vector3 tip = transform().position();
    SoundManager::PlaySound3D("flax_impact", SOUND_DISTANCE, false, {tip.x, tip.y});
    if (const engine::GameObject* effect = m_effectDead.Get()) {
        // Created under the spike's parent, not the spike, so that it outlives the Destroy below.
        if (engine::GameObject* shatter = engine::Instantiate(*effect, flax->transform().parent(), false)) {
            shatter->transform().SetPosition(tip);
            shatter->SetActive(true);
        }
    }
    engine::Destroy(&flax->gameObject());
}

}  // namespace game
