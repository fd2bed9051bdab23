/*
 * Takes a gate from Off through On, while the opening animation plays, to OnLoop, where the exit
 * works and the light pulses. SetState brings colliders, light and animation into line with the
 * state, and the end of the animation calls it again to reach OnLoop. The opening starts from
 * GameController's trigger event, and the player's entry in OnLoop leads to a single DoorWin call.
 */
#include "game/objects/ObjectTeleportGateWithKey.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/GameController.h"
#include "game/core/Player.h"
#include "game/modes/autofire/AutoFireController.h"
#include "game/objects/ObjectAnimation.h"
#include "game/objects/SpriteFade.h"

namespace game {

void ObjectTeleportGateWithKey::Fields(engine::FieldVisitor& v) {
    v.Field("m_key", m_key);
    v.Field("m_isShowRoomClear", m_isShowRoomClear);
    v.Field("m_isClearBoss", m_isClearBoss);
    v.Field("m_spine", m_spine);
    v.Field("m_onCollider", m_onCollider);
    v.Field("m_offCollider", m_offCollider);
    v.Field("m_exitCollider", m_exitCollider);
    v.Field("m_light", m_light);
    v.Field("m_finishPoint", m_finishPoint);
}

void ObjectTeleportGateWithKey::Awake() {
    GameController::triggerEvent.Add(this, &ObjectTeleportGateWithKey::OnTrigger);
}

void ObjectTeleportGateWithKey::Start() {
    // Going through SetState also applies the closed state to the colliders and the light, however
    // the scene left them.
    SetState(GateState::Off);
    GameController::UpdateTarget(TargetType::Star);
}

void ObjectTeleportGateWithKey::OnDestroy() {
    GameController::triggerEvent.Remove(this, &ObjectTeleportGateWithKey::OnTrigger);
    // The pulse loops without end, so it has to be stopped along with any single fade on the
    // light.
    if (m_lightSequence) m_lightSequence->Kill();
    if (engine::SpriteRenderer* light = m_light.Get()) engine::Tweens::Kill(*light);
}

void ObjectTeleportGateWithKey::SetState(GateState state) {
    m_gateState = state;
    // Open covers On and OnLoop: the blocker goes as soon as the gate starts to open, but the exit
    // collider and the light wait for OnLoop.
    const bool open = state != GateState::Off;
    if (engine::GameObject* on = m_onCollider.Get()) on->SetActive(open);
    if (engine::GameObject* off = m_offCollider.Get()) off->SetActive(!open);
    const bool loop = state == GateState::OnLoop;
    if (engine::Collider2D* exit = m_exitCollider.Get()) exit->SetEnabled(loop);
    ActiveLight(loop);
    if (state == GateState::On) {
        ObjectAnimation::Play(m_spine.Get(), "on", false, *this, [this] {
            // If the state changed while the animation played, its end must not force the gate
            // into OnLoop.
            if (m_gateState == GateState::On) SetState(GateState::OnLoop);
        });
    }
}

void ObjectTeleportGateWithKey::ActiveLight(bool active) {
    engine::SpriteRenderer* light = m_light.Get();
    if (!light) return;
    if (!active) {
        m_isLightActive = false;
        if (m_lightSequence) m_lightSequence->Kill();
        engine::Tweens::Kill(*light);
        // The fade ends half a second later, when the object may be gone, so the callback holds a
        // Ref and tests it.
        engine::Ref<engine::GameObject> glow(light->gameObject());
        SpriteFade::DOFade(*light, 0.0f, 0.5f).OnComplete([glow] {
            if (glow) glow->SetActive(false);
        });
        return;
    }
    if (m_isLightActive) return;
    m_isLightActive = true;
    // A fade-out still running would go on to switch the light's object off after it is lit again.
    engine::Tweens::Kill(*light);
    SpriteFade::SetAlpha(*light, 0.0f);
    light->gameObject().SetActive(true);
    if (m_lightSequence) m_lightSequence->Kill();
    // It comes up to half, then pulses between half and full for as long as it is on.
    auto& pulse = engine::Tweens::NewSequence();
    // One pass takes 1 + 0.75 + 1 + 0.75 = 3.5 seconds and starts and ends at half, so the loops
    // join without a jump.
    pulse.Append(SpriteFade::DOFade(*light, 1.0f, 1.0f))
        .Append(SpriteFade::DOFade(*light, 0.5f, 0.75f))
        .Append(SpriteFade::DOFade(*light, 1.0f, 1.0f))
        .Append(SpriteFade::DOFade(*light, 0.5f, 0.75f))
        .SetLoops(-1, engine::LoopType::Yoyo);
    pulse.SetTarget(*light);
    // The pulse is held until the rise to half has finished; otherwise two tweens would write the
    // same alpha.
    pulse.Pause();
    m_lightSequence = &pulse;
    engine::Ref<engine::Sequence> sequence(pulse);
    SpriteFade::DOFade(*light, 0.5f, 1.0f).OnComplete([sequence] {
        if (sequence) sequence->Play();
    });
}

void ObjectTeleportGateWithKey::OnTrigger(const std::string& key, bool state) {
    // Only the first true for this key opens the gate; a false or a repeat does nothing, so the
    // key cannot close it.
    if (key != m_key || !state || m_gateState != GateState::Off) return;
    SetState(GateState::On);
    GameController::ChangeCameraSmoothTime(CameraSmoothTimeState::ChangeRoom);
    if (m_isShowRoomClear) AutoFireController::ShowRoomClear(m_isClearBoss);
}

void ObjectTeleportGateWithKey::OnTriggerEnter2D(engine::Collider2D& other) {
    if (m_isDone || m_gateState != GateState::OnLoop) return;
    if (other.gameObject().tag != "Player" || !other.GetComponent<Player>()) return;
    // Set before the call, so another player collider entering the trigger does not start the exit
    // again.
    m_isDone = true;
    const engine::Transform* finish = m_finishPoint.Get();
    // Without a finish point, the gate's own position is used.
    const engine::Vector3 p = finish ? finish->position() : transform().position();
    GameController::DoorWin({p.x, p.y}, {p.x, p.y});
}

}  // namespace game
