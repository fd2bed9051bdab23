/*
 * Collects a shard on the first of three triggers: a touch by the player, a touch by a pet whose
 * magnet is on, or the end of the timer started by a SetTime message. Trigger and collision
 * callbacks both go through Contact, and every route ends in DoTrigger, which shows the effects,
 * credits the shards and destroys the object.
 */
#include "game/enemies/DropShards.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "game/frame/GameConstant.h"
#include "game/frame/MainController.h"
#include "game/frame/SoundManager.h"
#include "game/objects/ObjectCoin.h"
#include "game/objects/ObjectPet.h"

namespace game {

void DropShards::Fields(engine::FieldVisitor& v) {
    v.Field("m_effect", m_effect);
    v.Field("m_text", m_text);
    v.Field("m_quantity", m_quantity);
    v.Field("m_audioCollect", m_audioCollect);
}

void DropShards::Awake() { Messages("SetTime", &DropShards::SetTime); }

void DropShards::OnTriggerEnter2D(engine::Collider2D& other) { Contact(other.gameObject()); }

void DropShards::OnCollisionEnter2D(const engine::Collision2D& collision) {
    if (const engine::Collider2D* other = collision.collider()) Contact(other->gameObject());
}

void DropShards::Contact(engine::GameObject& other) {
    if (other.CompareTag(GameConstant::TAG_PLAYER)) {
        DoTrigger();
    } else if (other.CompareTag(GameConstant::TAG_PET)) {
        const ObjectPet* pet = other.GetComponent<ObjectPet>();
        if (pet && pet->isMagnet()) DoTrigger();
    }
}

void DropShards::SetTime(float time) { StartCoroutine(ITimer(time)); }

engine::Routine DropShards::ITimer(float time) {
    co_await engine::WaitSeconds(time);
    DoTrigger();
}

void DropShards::DoTrigger() {
    // The flag is set before anything else happens, so a later contact or timer that still reaches
    // this shard cannot credit it twice.
    if (m_collected) return;
    m_collected = true;
    if (auto* box = GetComponent<engine::BoxCollider2D>()) box->SetEnabled(false);
    engine::Transform& self = transform();
    ObjectCoin::PlayPickupBurst(m_effect.Get(), self);
    ObjectCoin::RiseText(m_text.Get(), "+" + std::to_string(m_quantity), LABEL_RISE, self);
    // The sound is optional: a shard with no clip name is collected silently.
    if (!m_audioCollect.empty()) SoundManager::PlaySound(m_audioCollect);
    // The credit is given with the shard's position, so it has to come before the object is
    // destroyed.
    MainController::UpdateShard(m_quantity, self.position());
    engine::Destroy(&gameObject());
}

}  // namespace game
