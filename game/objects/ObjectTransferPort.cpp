/*
 * Passes a body between ports over the static m_trigger event: the sender broadcasts its public
 * key, and a port whose private key matches takes the body. The receiver marks itself open and
 * runs IHandOver, which waits behind the portal image, resumes the player, places the body and
 * moves the wave on. The ignore and growing lists keep a port from taking a body it has just sent
 * or is still bringing out. A port can receive only between Start and OnDestroy, which add and
 * remove its subscription.
 */
#include "game/objects/ObjectTransferPort.h"

#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Wait.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/core/GameController.h"
#include "game/frame/MainModel.h"
#include "game/modes/challenge/ChallengeController.h"
#include "game/objects/PortalArrival.h"
#include "game/services/TrackingManager.h"

namespace game {

void ObjectTransferPort::Fields(engine::FieldVisitor& v) {
    v.Field("m_privateKey", m_privateKey);
    v.Field("m_publicKey", m_publicKey);
    v.Field("m_showPoint", m_showPoint);
    v.Field("m_startShowPoint", m_startShowPoint);
    v.Field("m_safeZone", m_safeZone);
}

void ObjectTransferPort::Start() {
    m_opened = false;
    m_trigger.Add(this, &ObjectTransferPort::OnReceive);
}

void ObjectTransferPort::OnDestroy() { m_trigger.Remove(this, &ObjectTransferPort::OnReceive); }

bool ObjectTransferPort::Ignores(const engine::GameObject& body) const {
    return PortalArrival::Contains(m_ignoreObj, body);
}
bool ObjectTransferPort::IsGrowing(const engine::GameObject& body) const {
    return PortalArrival::Contains(m_growingObj, body);
}

void ObjectTransferPort::RemoveIgnore(engine::GameObject& body) {
    if (!m_ignoreObj.empty()) PortalArrival::Remove(m_ignoreObj, body);
}

void ObjectTransferPort::OnTriggerEnter2D(engine::Collider2D& other) {
    engine::GameObject& body = other.gameObject();
    if (m_opened || Ignores(body) || IsGrowing(body) || !PortalArrival::CanTravel(body)) return;
    // Listed before the broadcast, so this port leaves the body alone until it is taken off the
    // list again.
    m_ignoreObj.emplace_back(&body);
    const auto* rigidbody = other.attachedRigidbody();
    m_trigger.Invoke(m_publicKey, this, &body, rigidbody ? rigidbody->velocity() : engine::Vector2::zero());
}

// The sender hears its own broadcast too, so it is turned away even if its two keys are equal.
void ObjectTransferPort::OnReceive(const std::string& key, ObjectTransferPort* sender, engine::GameObject* body,
                                   engine::Vector2 velocity) {
    // An open port has handed over its wave: a second receive would advance the wave again.
    if (m_opened || sender == this || key != m_privateKey || !body || Ignores(*body) || IsGrowing(*body)) return;
    m_opened = true;
    ChallengeController::ActiveTransferPort(true);
    // The coroutine runs on after this call, so body and sender go in as Refs that can be tested
    // after the waits.
    StartCoroutine(IHandOver(engine::Ref<engine::GameObject>(body), engine::Ref<ObjectTransferPort>(sender), velocity));
}

// The next wave comes 1 + 0.5 + 1 = 2.5 seconds after the body is received. A lost body or an
// unset m_showPoint skips only the arrival; the waits and the wave change still run.
engine::Routine ObjectTransferPort::IHandOver(engine::Ref<engine::GameObject> body,
                                              engine::Ref<ObjectTransferPort> sender, engine::Vector2 velocity) {
    co_await engine::WaitSeconds(FADE_IN_TIME);
    GameController::ResumePlayer();
    engine::GameObject* traveller = body.Get();
    engine::Transform* show = m_showPoint.Get();
    if (traveller && show) {
        m_growingObj.emplace_back(traveller);
        const engine::Vector2 direction = PortalArrival::ExitDirection(m_startShowPoint.Get(), show);
        engine::Ref<ObjectTransferPort> self(this);
        // Only the speed of entry is kept, not its heading: a body that came in at (3, 4) is given
        // the exit direction times 5.
        PortalArrival::Arrive(*traveller, show->position(), direction, direction * velocity.magnitude(), GROW_DELAY,
                              [self, body, sender] {
                                  if (self && body) PortalArrival::Settle(*self, *body, sender.Get());
                              });
    }
    co_await engine::WaitSeconds(SHOW_TIME);
    ChallengeController::ActiveTransferPort(false);
    // Reported before the wave moves on: with waveChallenge at 3, wave 3 is reported here and 4 is
    // passed on after the delay.
    TrackingManager::DetailChallengeNextWave(MainModel::challengeLevel, MainModel::levelNameChallenge,
                                             MainModel::waveChallenge);
    co_await engine::WaitSeconds(WAVE_DELAY);
    ChallengeController::UpdateWaveChallenge(MainModel::waveChallenge + 1);
    GameController::UpdatePoint(1, std::nullopt, 0);
}

bool ObjectTransferPort::InSafeZone(const engine::GameObject& body) const {
    return PortalArrival::InZone(body, m_safeZone.Get());
}

void ObjectTransferPort::AddIgnore(engine::GameObject& body) {
    if (!Ignores(body)) m_ignoreObj.emplace_back(&body);
}

void ObjectTransferPort::StopGrowing(const engine::GameObject& body) { PortalArrival::Remove(m_growingObj, body); }

}  // namespace game
