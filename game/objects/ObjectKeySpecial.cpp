/*
 * Gives the player one treasure key on touch and then destroys itself. Trigger and solid contacts
 * both lead to Take, so the object works with either kind of collider.
 */
#include "game/objects/ObjectKeySpecial.h"

#include "engine/anim/TransformTweens.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "game/core/GameController.h"
#include "game/core/Player.h"
#include "game/frame/GameConstant.h"
#include "game/frame/SoundManager.h"
#include "game/objects/ObjectPulse.h"

namespace game {

void ObjectKeySpecial::Awake() { m_baseScale = transform().localScale(); }

void ObjectKeySpecial::Start() {
    m_stop = false;
    ObjectPulse::Start(transform(), m_baseScale);
}

void ObjectKeySpecial::OnDestroy() { engine::TransformTweens::DOKill(transform()); }

void ObjectKeySpecial::OnTriggerEnter2D(engine::Collider2D& other) { Take(other); }

void ObjectKeySpecial::OnCollisionEnter2D(const engine::Collision2D& collision) {
    if (collision.collider()) Take(*collision.collider());
}

void ObjectKeySpecial::Take(engine::Collider2D& other) {
    if (m_stop || !other.CompareTag(GameConstant::TAG_PLAYER)) return;
    // The tag alone is not enough: Player must sit on the collider's own object, because its
    // direction is passed on. Otherwise the key stays for a later contact.
    Player* player = other.GetComponent<Player>();
    if (!player) return;
    SoundManager::PlaySound("collect-item");
    engine::TransformTweens::DOKill(transform());
    transform().SetLocalScale(m_baseScale);
    // Set before the count is raised, so a trigger and a collision from one touch add 1, not 2.
    m_stop = true;
    GameController::UpdateKeyTreasure(1, transform().position(), player->Direction());
    engine::Destroy(&gameObject());
}

}  // namespace game
