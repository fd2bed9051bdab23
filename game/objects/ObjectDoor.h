#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"

namespace engine {
class BoxCollider2D;
class SpriteRenderer;
}  // namespace engine

namespace game {

/// A sliding door panel: every raise of its key (either state) moves it up (open) or back down
/// (closed). It blocks while closing and until it is fully open; a raise during a move reverses
/// it from where the panel is.
class ObjectDoor final : public engine::Behaviour {
    ENGINE_COMPONENT(ObjectDoor)

    /// The key that opens the door (held key name and trigger key).
    std::string m_key;
    /// Seconds of one move.
    float m_time = 1.0f;
    /// How far the panel rises.
    float m_distance = 4.0f;
    /// The sliding panel.
    engine::Ref<engine::GameObject> m_door;
    /// What blocks the way.
    engine::Ref<engine::BoxCollider2D> m_collider;
    /// The panel's sprite.
    engine::Ref<engine::SpriteRenderer> m_sprite;
    /// The panel's closed local position.
    engine::Vector2 m_starPos;
    /// Open.
    bool m_state = false;
    /// The looped door sound while a move runs.
    engine::Ref<engine::GameObject> m_sound;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;

    void OnTrigger(const std::string& key, bool state);
    void Open();
    void Close();

private:
    void StartSound();
    void StopSound();
    void Move(float y, bool openAtEnd);
};

}  // namespace game
