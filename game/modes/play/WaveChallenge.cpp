/*
 * Keeps the list of a wave's living members and reacts when it runs empty. Start collects the
 * objects under the wave, the add event appends offspring, and the update event removes the dead
 * and calls Clear once none are left. The wave number filters both member events, while a camera
 * request is taken by every wave that has a camera set.
 */
#include "game/modes/play/WaveChallenge.h"

#include <algorithm>
#include <optional>

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Wait.h"
#include "game/core/GameController.h"
#include "game/core/ObjectBase.h"
#include "game/frame/MainModel.h"
#include "game/modes/challenge/ChallengeController.h"

namespace game {

void WaveChallenge::Fields(engine::FieldVisitor& v) {
    v.Field("m_wave", m_wave);
    v.Field("m_isEndWave", m_isEndWave);
    v.Field("m_keyDoorHome", m_keyDoorHome);
    v.Field("m_outDoorNextWave", m_outDoorNextWave);
    v.Field("m_virtualCamera", m_virtualCamera);
}

void WaveChallenge::Awake() {
    ChallengeController::addMonstersToWaveEvent.Add(this, &WaveChallenge::OnAddMonsterToCurrentWave);
    ChallengeController::onUpdateMonstersEvent.Add(this, &WaveChallenge::OnUpdateMonsterInWave);
    ChallengeController::updateCameraEvent.Add(this, &WaveChallenge::OnUpdateTargetCamera);
}

void WaveChallenge::OnDestroy() {
    ChallengeController::addMonstersToWaveEvent.Remove(this, &WaveChallenge::OnAddMonsterToCurrentWave);
    ChallengeController::onUpdateMonstersEvent.Remove(this, &WaveChallenge::OnUpdateMonsterInWave);
    ChallengeController::updateCameraEvent.Remove(this, &WaveChallenge::OnUpdateTargetCamera);
}

void WaveChallenge::Start() {
    // Offspring announced before this first frame are kept.
    for (ObjectBase* member : gameObject().GetComponentsInChildren<ObjectBase>(true)) {
        // Offspring that joined through the event may also sit under this object, and a second
        // entry would make memberCount too high.
        const bool known = std::any_of(m_maxObjectBase.begin(), m_maxObjectBase.end(),
                                       [member](const engine::Ref<ObjectBase>& ref) { return ref.Get() == member; });
        if (!known) m_maxObjectBase.emplace_back(*member);
    }
}

bool WaveChallenge::IsDead(const engine::Ref<ObjectBase>& member) {
    const ObjectBase* base = member.Get();
    if (!base) return true;
    // A declared death counts at once, even on an inactive object. Zero health alone counts only
    // while the object is active.
    return base->deathDeclared() || (base->isDead() && base->gameObject().activeInHierarchy());
}

void WaveChallenge::OnUpdateMonsterInWave(int wave) {
    // An empty list returns here, so further kill reports after the clear don't run Clear again
    // while nobody has joined. It also means that a wave which never had a member isn't cleared by
    // a report.
    if (wave != m_wave || m_maxObjectBase.empty()) return;
    std::erase_if(m_maxObjectBase, &WaveChallenge::IsDead);
    if (m_maxObjectBase.empty()) Clear();
}

void WaveChallenge::Clear() {
    m_cleared = true;
    // The callback gets copies of the flag and the exit instead of the wave itself, so it doesn't
    // depend on the wave still existing after the slow motion.
    const bool endWave = m_isEndWave;
    const engine::Ref<engine::Transform> exit = m_outDoorNextWave;
    ChallengeController::SlowMotion(SLOW_MOTION_SECONDS, [endWave, exit] {
        if (endWave) return;
        if (const engine::Transform* door = exit.Get()) ChallengeController::UpdateTargetCamera(door->position());
    });
    // The end wave's points and trigger are sent right away, without waiting for the slow motion
    // to finish.
    if (!m_isEndWave) return;
    GameController::UpdatePoint(MainModel::remainPoint, std::nullopt, 0);
    GameController::DoTrigger(m_keyDoorHome, true);
}

void WaveChallenge::OnAddMonsterToCurrentWave(engine::GameObject* monster,
                                              const std::vector<engine::GameObject*>& offspring) {
    if (!monster || offspring.empty()) return;
    const WaveChallenge* owner = monster->GetComponentInParent<WaveChallenge>();
    // Waves are matched by number, not by object. Offspring have to join before the recount that
    // drops their parent: if the parent were the last member, the list would run empty and the
    // wave would clear.
    if (!owner || owner->CurrentWave() != m_wave) return;
    for (engine::GameObject* child : offspring) {
        if (ObjectBase* base = child ? child->GetComponent<ObjectBase>() : nullptr) m_maxObjectBase.emplace_back(*base);
    }
}

void WaveChallenge::OnUpdateTargetCamera(engine::Vector3 position) {
    engine::GameObject* camera = m_virtualCamera.Get();
    if (!camera) return;
    // The camera keeps its own z and takes only x and y from the request.
    camera->transform().SetPosition({position.x, position.y, camera->transform().position().z});
    camera->SetActive(true);
    // A new request restarts the wait: with requests at 0 s and 1.5 s, the camera hides at about
    // 3.5 s, not at 2 s.
    StopCoroutine(m_hideCamera);
    m_hideCamera = StartCoroutine(IHideCamera());
}

engine::Routine WaveChallenge::IHideCamera() {
    co_await engine::WaitSeconds(CAMERA_SECONDS);
    if (engine::GameObject* camera = m_virtualCamera.Get()) camera->SetActive(false);
}

}  // namespace game
