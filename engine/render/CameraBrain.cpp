/*
 * Moves a Camera to follow the winning virtual camera and blends when the winner changes.
 * UpdateAll first updates the states of the active virtual cameras, then runs the brains, because
 * Output reads those states. In each brain ChooseLive picks the winner, SwitchTo starts a blend or
 * a cut if it differs from m_active, and UpdateBrain writes what Output returns to the transform
 * and the Camera.
 */
#include "engine/render/CameraBrain.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/VirtualCamera.h"

namespace engine {

namespace {

std::vector<Ref<CameraBrain>>& Brains() {
    static std::vector<Ref<CameraBrain>> brains;
    return brains;
}

}  // namespace

void CameraBrain::Fields(FieldVisitor& v) {
    v.Field("m_defaultBlendStyle", m_defaultBlendStyle);
    v.Field("m_defaultBlendTime", m_defaultBlendTime);
    v.Field("m_ignoreTimeScale", m_ignoreTimeScale);
}

void CameraBrain::OnEnable() { Brains().push_back(this); }

void CameraBrain::OnDisable() {
    std::erase_if(Brains(), [this](const Ref<CameraBrain>& b) { return b.Get() == this || !b; });
    // With no active camera left, the first update after switching on again cuts to its choice
    // instead of blending.
    m_active.Reset();
    m_blend.reset();
}

bool CameraBrain::IsLive(const VirtualCamera& camera) const {
    if (m_active.Get() == &camera) return true;
    return m_blend && m_blend->from.Get() == &camera;
}

VirtualCamera* CameraBrain::ChooseLive() {
    VirtualCamera* best = nullptr;
    for (VirtualCamera* c : VirtualCamera::allActive()) {
        // Equal priorities go to the higher activation sequence: priorities 10, 20, 20 with
        // sequences 3, 1, 2 choose the third camera.
        if (!best || c->priority() > best->priority() ||
            (c->priority() == best->priority() && c->activationSequence() > best->activationSequence())) {
            best = c;
        }
    }
    return best;
}

CameraState CameraBrain::Output() const {
    VirtualCamera* live = m_active.Get();
    if (!live) return m_lastOutput;
    if (!m_blend) return live->state();
    VirtualCamera* from = m_blend->from.Get();
    // While the source camera is on, its current state is used, so the blend follows its movement;
    // after that the stored state stands in.
    CameraState start = from && from->isActiveAndEnabled() ? from->state() : m_blend->fromState;
    return CameraState::Lerp(start, live->state(), m_blend->weight());
}

void CameraBrain::SwitchTo(VirtualCamera* incoming) {
    VirtualCamera* outgoing = m_active.Get();
    // Must come before m_blend and m_active change, since Output reads both and the new blend has
    // to start from the old view.
    CameraState current = Output();
    std::optional<CameraBlend> previous = std::move(m_blend);
    m_blend.reset();
    if (outgoing && incoming && m_defaultBlendStyle != CameraBlendStyle::Cut && m_defaultBlendTime > 0.0f) {
        CameraBlend blend;
        blend.from = outgoing;
        blend.to = incoming;
        blend.fromState = current;
        blend.style = m_defaultBlendStyle;
        blend.duration = m_defaultBlendTime;
        if (previous) {
            // Mid-blend: start from where the view is now, not from the outgoing camera.
            blend.from.Reset();
            if (previous->from.Get() == incoming && previous->to.Get() == outgoing) {
                // Turning back costs only the time already spent: with a default of 2 s, a blend
                // from A to B reversed after 0.5 s returns in min(0.5, 2) = 0.5 s.
                blend.duration = std::min(previous->timeInBlend, m_defaultBlendTime);
            }
        }
        // The duration is 0 when the way back begins before the blend has advanced; the view is
        // then still at its start, so a cut shows no jump.
        if (blend.duration > 0.0f) m_blend = blend;
    }
    // Set before the event is raised, so a handler that asks for the active camera or the blend
    // gets the new ones.
    m_active = incoming;
    if (incoming) cameraActivatedEvent.Invoke(incoming, outgoing);
}

void CameraBrain::UpdateBrain(float deltaTime, float unscaledDeltaTime) {
    float dt = m_ignoreTimeScale ? unscaledDeltaTime : deltaTime;
    VirtualCamera* live = ChooseLive();
    if (live != m_active.Get()) {
        SwitchTo(live);
    } else if (m_blend) {
        m_blend->timeInBlend += dt;
        if (m_blend->isComplete()) m_blend.reset();
    }
    // With no virtual camera active the Camera keeps its last position and size.
    if (!m_active) return;
    CameraState out = Output();
    m_lastOutput = out;
    if (auto* camera = GetComponent<Camera>()) {
        Vector3 p = transform().position();
        // The object keeps its own z, because the blended state steers only x and y.
        transform().SetPosition({out.position.x, out.position.y, p.z});
        camera->SetOrthographicSize(out.orthographicSize);
    }
}

void CameraBrain::UpdateAll(float deltaTime, float unscaledDeltaTime) {
    // Kept from frame to frame so a frame allocates nothing; the render module calls this
    // once a frame, never from inside.
    static std::vector<CameraBrain*> brains;
    static std::vector<VirtualCamera*> cameras;
    brains.clear();
    for (const Ref<CameraBrain>& ref : Brains()) {
        if (CameraBrain* b = ref.Get()) brains.push_back(b);
    }
    if (brains.empty()) return;
    Camera* anyCamera = brains.front()->GetComponent<Camera>();
    // Virtual cameras are updated once for all brains, so the first brain supplies the aspect and
    // the choice of time. The fallbacks are the main camera's aspect, then 16:9.
    float aspect = anyCamera ? anyCamera->aspect() : Camera::main() ? Camera::main()->aspect() : 16.0f / 9.0f;
    VirtualCamera::GetAllActive(cameras);
    for (VirtualCamera* c : cameras) {
        float dt = brains.front()->m_ignoreTimeScale ? unscaledDeltaTime : deltaTime;
        c->UpdateState(dt, aspect);
    }
    for (CameraBrain* brain : brains) {
        if (Object::IsAlive(brain->id())) brain->UpdateBrain(deltaTime, unscaledDeltaTime);
    }
}

}  // namespace engine
