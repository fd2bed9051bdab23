/*
 * Turns the swing of a hinged arm into an on/off state and lets the lever touched last drive its
 * group. Update reads the arm's angle, flips the state when the opposite end zone is reached and,
 * on the master, raises the keys and broadcasts the arm's pose. Followers with the same sync key
 * take over pose and state. Mastery passes through a second static event.
 */
#include "game/objects/ObjectSwitch.h"

#include "engine/core/Mathf.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/core/GameController.h"
#include "game/frame/GameConstant.h"
#include "game/frame/SoundManager.h"

namespace game {

namespace {
// Angles are wrapped to 0..360, so a lean of -45 reads as 315. Between 45 and 315 the state holds,
// which stops flicker around the middle.
constexpr float ON_ZONE = 45.0f;
constexpr float OFF_ZONE = 315.0f;
}  // namespace

void ObjectSwitch::Fields(engine::FieldVisitor& v) {
    v.Field("m_keys", m_keys);
    v.Field("m_syncKey", m_syncKey);
    v.Field("m_invert", m_invert);
    v.Field("m_switchJoin", m_switchJoin);
    v.Field("m_switchIcon", m_switchIcon);
}

void ObjectSwitch::Start() {
    m_on = false;
    s_syncTransformEvent.Add(this, &ObjectSwitch::OnSyncTransform);
    s_masterEvent.Add(this, &ObjectSwitch::OnMaster);
}

void ObjectSwitch::OnDestroy() {
    s_syncTransformEvent.Remove(this, &ObjectSwitch::OnSyncTransform);
    s_masterEvent.Remove(this, &ObjectSwitch::OnMaster);
}

float ObjectSwitch::ArmAngle() const {
    return m_switchJoin ? engine::Mathf::Repeat(m_switchJoin->transform().localRotationZ(), 360.0f) : 0.0f;
}

void ObjectSwitch::Update() {
    const float a = ArmAngle();
    // A plain lever that is off turns on at 30 and off again at 320; an inverted one does the
    // reverse. Each flip selects the other branch, so resting in a zone raises nothing more.
    if (m_on != m_invert) {
        if (a >= OFF_ZONE) {
            m_on = m_invert;
            Raise();
        }
    } else if (a <= ON_ZONE) {
        m_on = !m_invert;
        Raise();
    }
    if (m_switchIcon) m_switchIcon->transform().SetLocalRotationZ(a);
    if (m_switchJoin && m_master) {
        const engine::Transform& arm = m_switchJoin->transform();
        s_syncTransformEvent.Invoke(arm.localPosition(), engine::Vector3(0, 0, arm.localRotationZ()), m_syncKey, m_on);
    }
}

void ObjectSwitch::Raise() {
    if (!m_master) return;
    for (const std::string& key : m_keys) {
        SoundManager::PlaySound3D("object-switch", 5.0f, false, transform().position());
        GameController::DoTrigger(key, m_on);
    }
}

void ObjectSwitch::OnTriggerEnter2D(engine::Collider2D& other) {
    if (m_master || !other.CompareTag(GameConstant::TAG_PLAYER)) return;
    s_masterEvent.Invoke(&gameObject());
}

// The touched lever gains mastery and the previous master loses it in the same broadcast.
void ObjectSwitch::OnMaster(engine::GameObject* other) { m_master = other == &gameObject(); }

void ObjectSwitch::OnSyncTransform(engine::Vector3 position, engine::Vector3 rotation, const std::string& key,
                                   bool state) {
    // The master hears its own broadcast too and must not write its pose back to itself.
    if (!m_switchJoin || m_master || key != m_syncKey) return;
    engine::Transform& arm = m_switchJoin->transform();
    arm.SetLocalPosition(position);
    arm.SetLocalRotationZ(rotation.z);
    // The state comes with the pose, so the follower's own Update finds no flip left to make.
    m_on = state;
}

void ObjectSwitch::InitDirection() {
    if (!m_switchJoin) return;
    // 320 lies in the off zone of a plain lever and 42 in that of an inverted one, which matches
    // the off state set in Start.
    m_switchJoin->transform().SetLocalRotationZ(m_invert ? 42.0f : 320.0f);
    if (auto* hinge = m_switchJoin->GetComponent<engine::HingeJoint2D>()) {
        engine::JointAngleLimits2D limits = hinge->limits();
        limits.min = 0.0f;
        limits.max = m_invert ? 80.0f : -80.0f;
        hinge->SetLimits(limits);
    }
    if (m_switchIcon) m_switchIcon->transform().SetLocalRotationZ(ArmAngle());
}

void ObjectSwitch::Awake() {
    // Editor tools pose the lever by name.
    Messages("InitDirection", &ObjectSwitch::InitDirection);
}

}  // namespace game
