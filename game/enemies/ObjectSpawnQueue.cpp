/*
 * Readies a list of spawners while hidden, then plays them in list order once the player touches
 * the trigger. Awake initialises and deactivates each one; the trigger starts a coroutine that
 * activates one spawner at a time and checks it every frame until its monsters are gone.
 */
#include "game/enemies/ObjectSpawnQueue.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "game/core/GameController.h"
#include "game/enemies/ObjectSpawnMonster.h"
#include "game/frame/GameConstant.h"
#include "game/frame/MainModel.h"

namespace game {

void ObjectSpawnQueue::Fields(engine::FieldVisitor& v) {
    v.Field("m_keyTrigger", m_keyTrigger);
    v.Field("m_queue", m_queue);
}

void ObjectSpawnQueue::Awake() {
    for (const auto& entry : m_queue) {
        engine::GameObject* spawner = entry.Get();
        if (!spawner) continue;
        spawner->SendMessage("Init");
        spawner->SetActive(false);
    }
}

void ObjectSpawnQueue::OnTriggerEnter2D(engine::Collider2D& other) {
    // m_active is not cleared here again, so a second entry cannot start a parallel run.
    if (m_active || !other.CompareTag(GameConstant::TAG_PLAYER)) return;
    m_active = true;
    StartCoroutine(IQueue());
    if (MainModel::IsAutoFire()) GameController::ChangeCameraSmoothTime(CameraSmoothTimeState::Fighting);
}

engine::Routine ObjectSpawnQueue::IQueue() {
    // Iterates over a copy, because the loop is suspended across frames and a change to m_queue
    // would invalidate its iterators.
    for (const auto& entry : std::vector<engine::Ref<engine::GameObject>>(m_queue)) {
        engine::GameObject* spawner = entry.Get();
        if (!spawner) continue;
        spawner->SetActive(true);
        spawner->SendMessage("Active");
        // A spawner without this component does not hold up the queue; the next one starts in the
        // same frame.
        engine::Ref<ObjectSpawnMonster> rows(spawner->GetComponent<ObjectSpawnMonster>());
        while (rows && rows->AnyMonsterLeft()) co_await engine::NextFrame();
    }
    GameController::DoTrigger(m_keyTrigger, true);
    engine::Destroy(&gameObject());
}

}  // namespace game
