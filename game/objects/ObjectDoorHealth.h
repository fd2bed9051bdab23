#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Collider2D;
class SkeletonAnimation;
class SpriteRenderer;
}  // namespace engine

namespace game {

/// A breakable door with its own health bar, broken by the player's bullets (they find it by
/// the tag "door-health" on its collider and call Broken with their damage).
class ObjectDoorHealth final : public engine::Behaviour {
    ENGINE_COMPONENT(ObjectDoorHealth)

    /// Width of the full front bar.
    static constexpr float MAX_WIDTH_PROGRESS = 0.78125f;
    /// Seconds the bar shows after a hit.
    static constexpr float SHOW_BAR_TIME = 1.5f;

    /// Damage the door takes before it breaks (health points).
    int _health = 100;
    /// The front bar; its parent object is the whole bar.
    engine::Ref<engine::SpriteRenderer> _healthProgress;
    /// The trailing bar behind it.
    engine::Ref<engine::SpriteRenderer> _healthBlack;
    /// The door's drawing, with "hit", "dong_idle" and "pha".
    engine::Ref<engine::SkeletonAnimation> _spine;
    /// Disabled when the door breaks, so bullets pass.
    engine::Ref<engine::Collider2D> _collider;
    /// Clip played when the door breaks.
    std::string m_audio;
    int _curHealth = 0;
    bool _isBroken = false;
    engine::CoroutineHandle _hpTimer;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    /// Takes `damage` off the door; ignored once broken.
    void Broken(int damage);
    void Dead();
    void UpdateHealthProgress();
    engine::Routine IHideHp();

    /// A bullet's hit on the collider: its door, if it has one, takes the damage.
    static bool BreakAt(engine::Collider2D& collider, int damage);

private:
    void ShowBar(bool show);
    void OnAnimationComplete(const std::string& name);
};

}  // namespace game
