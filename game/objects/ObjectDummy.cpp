/*
 * Replaces an object with an instance of its template, either when it is destroyed or when it
 * receives the "Drop" message. One flag, m_isQuitting, holds back the spawn on destruction,
 * whether the level is closing or Drop has already spawned.
 */
#include "game/objects/ObjectDummy.h"

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/core/GameController.h"
#include "game/frame/GameConstant.h"

namespace game {

void ObjectDummy::Fields(engine::FieldVisitor& v) {
    v.Field("dummyObject", dummyObject);
    v.Field("m_isDestroy", m_isDestroy);
}

void ObjectDummy::Awake() {
    GameController::quitEvent.Add(this, &ObjectDummy::OnQuit);
    // Monsters and templates ask for the substitute by name.
    Messages("Drop", &ObjectDummy::Drop);
}

void ObjectDummy::OnQuit(QuitGameReason /*reason*/) { m_isQuitting = true; }

void ObjectDummy::OnApplicationQuit() { m_isQuitting = true; }

void ObjectDummy::OnDestroy() {
    GameController::quitEvent.Remove(this, &ObjectDummy::OnQuit);
    if (!m_isQuitting) Spawn();
}

void ObjectDummy::Drop() {
    if (m_isDestroy) return;
    // Set before spawning so that the later OnDestroy does not spawn a second substitute.
    m_isQuitting = true;
    Spawn();
}

void ObjectDummy::Spawn() {
    const engine::GameObject* original = dummyObject.Get();
    if (!original) return;
    // Position and parent come from this object, but the rotation comes from the template.
    engine::GameObject* spawned =
        engine::Instantiate(*original, transform().position(), original->transform().rotationZ(), transform().parent());
    if (!spawned) return;
    spawned->SetActive(true);
    if (!spawned->CompareTag(GameConstant::TAG_KEY_SPECIAL)) return;
    // A special key dropped in mid-air falls to the ground.
    if (auto* box = spawned->GetComponent<engine::BoxCollider2D>()) box->SetIsTrigger(false);
    // A body is added only when the template brought none, so an existing one keeps its settings.
    if (!spawned->GetComponent<engine::Rigidbody2D>()) spawned->AddComponent<engine::Rigidbody2D>();
}

}  // namespace game
