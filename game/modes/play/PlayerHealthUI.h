#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace engine {
class GameObject;
class SpriteRenderer;
class TextMesh;
class Tween;
}  // namespace engine

namespace game {

/// The health bar drawn next to the player in an auto-fire room: the health as a number, a
/// green bar at the health's fraction of a full bar and a white bar that trails it down. Both
/// bars keep their left end where it was laid out. It hides while the player is stopped and
/// shows again when he resumes, and it keeps its place beside the player as he moves.
class PlayerHealthUI final : public engine::Behaviour {
    ENGINE_COMPONENT(PlayerHealthUI)

public:
    static constexpr float TRAIL_DELAY = 0.2f;
    static constexpr float TRAIL_TIME = 0.2f;

    /// The bar shown and hidden as a whole.
    engine::Ref<engine::GameObject> m_healthBarObject;
    /// The health bar (drawn at an adjustable size, a full bar 1 unit wide).
    engine::Ref<engine::SpriteRenderer> m_progressGreen;
    /// The trailing bar behind it (same size rules).
    engine::Ref<engine::SpriteRenderer> m_progressWhite;
    /// The health as a whole number (world-space text).
    engine::Ref<engine::TextMesh> m_hpProgressText;
    /// Where the bar sits from the player's position (world units).
    engine::Vector3 m_offset{0.0f, 1.4f, 0.0f};

    void Fields(engine::FieldVisitor& v) override;
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

    void OnUpdateHealth(float percent, bool isPlus);
    void OnStopPlayer(bool isFinish);
    void OnResumePlayer();
    /// Shows or hides the bar (for templates).
    void SetActivePlayerHealthBar(bool isActive);

    engine::Vector2 baseSize() const { return m_baseSize; }

private:
    void SetWidth(engine::SpriteRenderer& bar, float width);
    void ShowHealthText();

    /// The green sprite's size when set up (world units).
    engine::Vector2 m_baseSize;
    /// The bars' left end (local x).
    float m_left = 0.0f;
    engine::Ref<engine::Tween> m_whiteTween;
};

}  // namespace game
