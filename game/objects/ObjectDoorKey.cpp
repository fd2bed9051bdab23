/*
 * Opens a two-part door once, for a player who holds its key. Contact with such a player starts
 * the opening pose, and when its time is over WaitingOpen calls ActiveKey. The halves move only
 * when the key arrives on triggerEvent, so OnOpen also answers a key raised from elsewhere.
 * m_trigger marks that the pose has begun and m_stop that the door has opened.
 */
#include "game/objects/ObjectDoorKey.h"

#include "engine/anim/TransformTweens.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/core/GameController.h"
#include "game/core/Player.h"
#include "game/frame/GameConstant.h"
#include "game/frame/MainModel.h"
#include "game/frame/SoundManager.h"

namespace game {

void ObjectDoorKey::Fields(engine::FieldVisitor& v) {
    v.Field("m_key", m_key);
    v.Field("m_top", m_top);
    v.Field("m_bot", m_bot);
    v.Field("m_topCollider", m_topCollider);
    v.Field("m_botCollider", m_botCollider);
}

void ObjectDoorKey::Start() {
    m_stop = false;
    m_trigger = false;
    m_collider = GetComponent<engine::BoxCollider2D>();
    GameController::triggerEvent.Add(this, &ObjectDoorKey::OnOpen);
}

void ObjectDoorKey::OnDestroy() {
    GameController::triggerEvent.Remove(this, &ObjectDoorKey::OnOpen);
    if (m_top) engine::TransformTweens::DOKill(m_top->transform());
    if (m_bot) engine::TransformTweens::DOKill(m_bot->transform());
    if (m_sound) engine::Destroy(m_sound.Get());
}

void ObjectDoorKey::OnTriggerStay2D(engine::Collider2D& other) {
    // Checked on every stay rather than on entry, so a player who gets the key while already
    // standing here can still open the door.
    if (m_stop || m_trigger || !MainModel::HasKey(m_key) || !other.CompareTag(GameConstant::TAG_PLAYER)) return;
    Player* player = other.GetComponent<Player>();
    if (!player) return;
    // The door waits out the player's opening pose before it asks for the key.
    player->Lock();
    const float pose = player->OpenDoor();
    // Stay contacts keep coming during the pose, and this flag stops them from starting it again.
    m_trigger = true;
    StartCoroutine(WaitingOpen(pose));
}

engine::Routine ObjectDoorKey::WaitingOpen(float time) {
    co_await engine::WaitSeconds(time);
    GameController::ActiveKey(m_key, transform().position());
}

void ObjectDoorKey::OnOpen(const std::string& key, bool /*state*/) {
    if (key != m_key || m_stop) return;
    if (!m_sound) m_sound = SoundManager::PlaySound3D("object-door-switch", 10.0f, true, transform().position());
    // Nothing sets this back, so the door opens once and ignores later raises of its key.
    m_stop = true;
    engine::Ref<ObjectDoorKey> self(this);
    if (m_top) {
        // The top half's completion also ends the looped sound.
        engine::TransformTweens::DOLocalMoveY(m_top->transform(), HALF_OPEN_Y, HALF_OPEN_TIME).OnComplete([self] {
            if (!self) return;
            if (self->m_topCollider) self->m_topCollider->SetEnabled(false);
            if (self->m_sound) engine::Destroy(self->m_sound.Get());
            self->m_sound.Reset();
        });
    }
    if (m_bot) {
        // The bottom half moves the opposite way by the same amount, and its completion also turns
        // off the door's own box.
        engine::TransformTweens::DOLocalMoveY(m_bot->transform(), -HALF_OPEN_Y, HALF_OPEN_TIME).OnComplete([self] {
            if (!self) return;
            if (self->m_botCollider) self->m_botCollider->SetEnabled(false);
            if (self->m_collider) self->m_collider->SetEnabled(false);
        });
    }
}

}  // namespace game
