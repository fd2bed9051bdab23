/*
 * Keeps a registry of enabled virtual cameras and computes the view each one offers. UpdateState
 * moves the object towards its follow target, then derives the view from that position through the
 * confiner and the impulse listener. The result is stored for state() to return.
 */
#include "engine/render/VirtualCamera.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Log.h"
#include "engine/render/CameraConfiner2D.h"
#include "engine/render/ImpulseListener.h"

namespace engine {

namespace {

// Cameras are appended as they are enabled, so the list is in activation order. Sequences start at
// 1; 0 marks a camera that was never enabled.
struct Registry {
    std::vector<Ref<VirtualCamera>> cameras;
    uint64_t nextSequence = 1;
};

Registry& R() {
    static Registry registry;
    return registry;
}

// Share of the way covered in one step when `seconds` is the time to get (99 %) there.
float Damp(float distance, float seconds, float dt) {
    if (seconds <= 0.0f || dt <= 0.0f) return distance;
    const float k = 4.60517f / seconds;  // -ln(0.01)
    // Exponential decay gives the same result however the time is split: over 10 units with 1
    // second, two steps of 0.5 cover 9 and 0.9, one step of 1 covers 9.9.
    return distance * (1.0f - std::exp(-k * dt));
}

}  // namespace

void VirtualCamera::Fields(FieldVisitor& v) {
    v.Field("m_priority", m_priority);
    v.Field("m_follow", m_follow);
    v.Field("m_lensOrthographicSize", m_lensOrthographicSize);
    v.Field("m_followOffset", m_followOffset);
    v.Field("m_damping", m_damping);
}

void VirtualCamera::SetFollow(Transform* target) {
    m_follow = target;
    m_hasPrevious = false;
}

void VirtualCamera::SetLensOrthographicSize(float size) {
    // Written as a negation so that NaN is rejected too.
    if (!(size > 0.0f)) {
        Log::Warning("Virtual camera '" + name() + "': lens size must be positive");
        return;
    }
    m_lensOrthographicSize = size;
}

void VirtualCamera::UpdateState(float dt, float aspect) {
    Vector3 body = transform().position();
    if (Transform* target = m_follow.Get()) {
        Vector3 wanted = target->position() + m_followOffset;
        // The camera keeps its own depth; the z of target and offset has no effect.
        wanted.z = body.z;
        if (m_hasPrevious) {
            body = m_lastBody;
            body.x += Damp(wanted.x - body.x, m_damping.x, dt);
            body.y += Damp(wanted.y - body.y, m_damping.y, dt);
            body.z = wanted.z;
        } else {
            body = wanted;
        }
        transform().SetPosition(body);
    }
    // Stored before confining and shaking, so neither feeds back into the damped motion of the
    // next update.
    m_lastBody = body;
    m_hasPrevious = true;

    Vector3 view = body;
    // Keeps the lens above zero even if the field was set through Fields, which bypasses the
    // setter's check.
    float lens = m_lensOrthographicSize > 0.0f ? m_lensOrthographicSize : 1e-4f;
    auto* confiner = GetComponent<CameraConfiner2D>();
    if (confiner && confiner->isActiveAndEnabled()) {
        Vector2 c = confiner->Confine({view.x, view.y}, {lens * aspect, lens});
        view.x = c.x;
        view.y = c.y;
    }
    auto* listener = GetComponent<ImpulseListener>();
    if (listener && listener->isActiveAndEnabled()) {
        // Shake comes after the confiner, so it can push the view past the confined area.
        Vector3 shake = listener->Displacement(view);
        view.x += shake.x;
        view.y += shake.y;
    }
    m_state = {view, lens};
}

void VirtualCamera::OnEnable() {
    m_sequence = R().nextSequence++;
    m_hasPrevious = false;
    R().cameras.push_back(this);
}

void VirtualCamera::OnDisable() {
    // Also sweeps out references whose camera no longer exists.
    std::erase_if(R().cameras, [this](const Ref<VirtualCamera>& c) { return c.Get() == this || !c; });
}

std::vector<VirtualCamera*> VirtualCamera::allActive() {
    std::vector<VirtualCamera*> out;
    GetAllActive(out);
    return out;
}

void VirtualCamera::GetAllActive(std::vector<VirtualCamera*>& out) {
    out.clear();
    for (const Ref<VirtualCamera>& ref : R().cameras) {
        if (VirtualCamera* c = ref.Get()) out.push_back(c);
    }
}

}  // namespace engine
