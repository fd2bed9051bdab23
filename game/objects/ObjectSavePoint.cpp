/*
 * Marks the point as reached on the player's first entry, then hands its position to
 * GameController and reports the tracking action. Start shows the unreached look and clears
 * m_saved, which rearms the point. Reset and Reach are static and take the looks as arguments, so
 * ObjectOnOff can use them without saving anything.
 */
#include "game/objects/ObjectSavePoint.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "game/core/GameController.h"
#include "game/frame/GameConstant.h"
#include "game/frame/SoundManager.h"
#include "game/services/TrackingManager.h"

namespace game {

void ObjectSavePoint::Fields(engine::FieldVisitor& v) {
    v.Field("m_trackingName", m_trackingName);
    v.Field("m_isSound", m_isSound);
    v.Field("m_off", m_off);
    v.Field("m_on", m_on);
}

void ObjectSavePoint::Reset(const engine::Ref<engine::GameObject>& off, const engine::Ref<engine::GameObject>& on) {
    // Each look is optional: a marker with only one of them still switches that one.
    if (off) off->SetActive(true);
    if (on) on->SetActive(false);
}

void ObjectSavePoint::Reach(const engine::Component& zone, bool sound, const engine::Ref<engine::GameObject>& off,
                            const engine::Ref<engine::GameObject>& on) {
    if (sound) SoundManager::PlaySound3D("object-check-point", 5.0f, false, zone.transform().position());
    if (off) off->SetActive(false);
    if (on) on->SetActive(true);
}

void ObjectSavePoint::Start() {
    Reset(m_off, m_on);
    m_saved = false;
}

void ObjectSavePoint::OnTriggerEnter2D(engine::Collider2D& other) {
    if (m_saved || !other.CompareTag(GameConstant::TAG_PLAYER)) return;
    Reach(*this, m_isSound, m_off, m_on);
    m_saved = true;
    GameController::SavePoint(transform().position());
    TrackingManager::IngameAction(m_trackingName);
}

}  // namespace game
