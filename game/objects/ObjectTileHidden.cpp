/*
 * Fades an overlay as the player crosses its trigger and keeps `active` as the open state. The
 * enter and exit handlers set that flag before the fade starts, so IsOpen changes at once and does
 * not wait for the picture. IsOpen is static and finds the overlay from the collider it is given,
 * so each Awake registers the same function.
 */
#include "game/objects/ObjectTileHidden.h"

#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/BulletObstacles.h"
#include "game/core/Player.h"
#include "game/frame/GameConstant.h"

namespace game {

void ObjectTileHidden::Fields(engine::FieldVisitor& v) {
    v.Field("m_tile", m_tile);
    v.Field("active", active);
}

void ObjectTileHidden::Awake() { BulletObstacles::SetHiddenOpen(&ObjectTileHidden::IsOpen); }

bool ObjectTileHidden::IsPlayer(const engine::Collider2D& other) {
    const engine::GameObject& object = other.gameObject();
    return object.tag == GameConstant::TAG_PLAYER && object.GetComponent<Player>() != nullptr;
}

void ObjectTileHidden::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!IsPlayer(other)) return;
    active = true;
    Fade(0.0f);
}

void ObjectTileHidden::OnTriggerExit2D(engine::Collider2D& other) {
    if (!IsPlayer(other)) return;
    active = false;
    Fade(1.0f);
}

void ObjectTileHidden::OnDestroy() {
    if (m_tile) engine::Tweens::Kill(*m_tile);
}

// Each fade starts from the alpha the overlay has now, so a quick way in and out turns back
// smoothly.
void ObjectTileHidden::Fade(float alpha) {
    engine::SpriteRenderer* tile = m_tile.Get();
    if (!tile) return;
    engine::Tweens::Kill(*tile);
    engine::Ref<engine::SpriteRenderer> target(tile);
    // The time is not scaled to the distance: turning back at alpha 0.4 still takes the full
    // FADE_TIME to reach 1.
    engine::Tweens::Virtual(tile->color().a, alpha, FADE_TIME, [target](float a) {
        if (target) target->SetColor(engine::Color(1.0f, 1.0f, 1.0f, a));
    }).SetTarget(*tile);
}

bool ObjectTileHidden::IsOpen(const engine::Collider2D& collider) {
    const ObjectTileHidden* overlay = collider.GetComponentInParent<ObjectTileHidden>();
    return overlay && overlay->active;
}

}  // namespace game
