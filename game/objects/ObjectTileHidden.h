#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Collider2D;
class SpriteRenderer;
}  // namespace engine

namespace game {

/// The overlay drawn over a secret area. Its trigger covers the area and carries the tag
/// "ground-hidden": while the player is inside, the overlay fades out and `active` lets the
/// player's bullets and view through; when he leaves it fades back in and they stop at it.
class ObjectTileHidden final : public engine::Behaviour {
    ENGINE_COMPONENT(ObjectTileHidden)

    /// Seconds of a fade out or in.
    static constexpr float FADE_TIME = 1.0f;

    /// The overlay covering the secret area.
    engine::Ref<engine::SpriteRenderer> m_tile;
    /// The player is inside the secret area.
    bool active = false;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;
    void OnDestroy() override;

    /// The secret area of the collider's overlay is open; false for a collider without one.
    static bool IsOpen(const engine::Collider2D& collider);

private:
    static bool IsPlayer(const engine::Collider2D& other);
    void Fade(float alpha);
};

}  // namespace game
