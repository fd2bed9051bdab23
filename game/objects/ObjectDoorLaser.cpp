/*
 * Toggles a laser beam each time its key is raised on the trigger bus. The new state is stored
 * first, then a one-shot animation plays, and its finish callback starts the idle loop and sets
 * the body's activity to match.
 */
#include "game/objects/ObjectDoorLaser.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "game/core/GameController.h"
#include "game/objects/ObjectAnimation.h"

namespace game {

void ObjectDoorLaser::Fields(engine::FieldVisitor& v) {
    v.Field("m_key", m_key);
    v.Field("m_isOn", m_isOn);
    v.Field("m_body", m_body);
    v.Field("m_spine", m_spine);
}

void ObjectDoorLaser::Awake() {
    m_state = m_isOn;
    GameController::triggerEvent.Add(this, &ObjectDoorLaser::OnTrigger);
}

void ObjectDoorLaser::Start() { StartCoroutine(IFirstPose()); }

// Reads m_state after the one-frame wait, so a raise during that frame is already reflected in the
// first pose.
engine::Routine ObjectDoorLaser::IFirstPose() {
    co_await engine::NextFrame();
    if (m_state) {
        Open();
    } else {
        Close();
    }
}

void ObjectDoorLaser::OnDestroy() { GameController::triggerEvent.Remove(this, &ObjectDoorLaser::OnTrigger); }

void ObjectDoorLaser::OnTrigger(const std::string& key, bool /*state*/) {
    if (key != m_key) return;
    const bool wasOn = m_state;
    m_state = !m_state;
    if (wasOn) {
        Close();
    } else {
        Open();
    }
}

void ObjectDoorLaser::Open() {
    ObjectAnimation::Play(m_spine.Get(), "on", false, *this, [this] {
        ObjectAnimation::Play(m_spine.Get(), "on_idle", true, *this);
        // m_state is checked again because another raise may have switched the beam off while "on"
        // was playing.
        if (m_body && m_state) m_body->SetActive(true);
    });
}

void ObjectDoorLaser::Close() {
    ObjectAnimation::Play(m_spine.Get(), "off", false, *this, [this] {
        ObjectAnimation::Play(m_spine.Get(), "idle", true, *this);
        // The body stays active until "off" has finished.
        if (m_body && !m_state) m_body->SetActive(false);
    });
}

}  // namespace game
