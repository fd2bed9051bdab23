/*
 * Slides a door panel between its closed height and a raised one, switching direction each time
 * its key arrives on triggerEvent. Awake records the closed position, and both targets are
 * computed from it, so reversed moves do not add up to a drift. Each move shares one looped sound
 * and one tween on the panel.
 */
#include "game/objects/ObjectDoor.h"

#include "engine/anim/TransformTweens.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/GameController.h"
#include "game/frame/SoundManager.h"

namespace game {

void ObjectDoor::Fields(engine::FieldVisitor& v) {
    v.Field("m_key", m_key);
    v.Field("m_time", m_time);
    v.Field("m_distance", m_distance);
    v.Field("m_door", m_door);
    v.Field("m_collider", m_collider);
    v.Field("m_sprite", m_sprite);
}

void ObjectDoor::Awake() {
    m_state = false;
    GameController::triggerEvent.Add(this, &ObjectDoor::OnTrigger);
    if (m_door) m_starPos = m_door->transform().localPosition();
}

void ObjectDoor::OnDestroy() {
    GameController::triggerEvent.Remove(this, &ObjectDoor::OnTrigger);
    if (m_door) engine::TransformTweens::DOKill(m_door->transform());
    StopSound();
}

void ObjectDoor::OnTrigger(const std::string& key, bool /*state*/) {
    if (key != m_key) return;
    const bool wasOpen = m_state;
    m_state = !m_state;
    if (wasOpen) {
        Close();
    } else {
        Open();
    }
}

void ObjectDoor::Open() { Move(m_starPos.y + m_distance, true); }

void ObjectDoor::Close() {
    // Turned on before the panel moves, so the way is blocked during the whole closing move.
    if (m_collider) m_collider->SetEnabled(true);
    Move(m_starPos.y, false);
}

void ObjectDoor::Move(float y, bool openAtEnd) {
    StartSound();
    if (!m_door) return;
    engine::Transform& panel = m_door->transform();
    // The old move must go first: two tweens would fight over the same height, and an opening move
    // that finished late would unblock a closing door.
    engine::TransformTweens::DOKill(panel);
    engine::Ref<ObjectDoor> self(this);
    engine::TransformTweens::DOLocalMoveY(panel, y, m_time).OnComplete([self, openAtEnd] {
        if (!self) return;
        if (openAtEnd && self->m_collider) self->m_collider->SetEnabled(false);
        self->StopSound();
    });
}

void ObjectDoor::StartSound() {
    // A move that reverses another keeps the loop already playing.
    if (m_sound) return;
    m_sound = SoundManager::PlaySound3D("object-door-switch", 10.0f, true, transform().position());
}

void ObjectDoor::StopSound() {
    if (m_sound) engine::Destroy(m_sound.Get());
    m_sound.Reset();
}

}  // namespace game
