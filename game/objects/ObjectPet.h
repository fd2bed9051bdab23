#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"

namespace engine {
class SkeletonAnimation;
}

namespace game {

class Player;

/// The pet companion: follows the player through the level with smooth damping, holding its x
/// while the player faces it, and with the Magnet skill collects coins with its magnet zone.
class ObjectPet final : public engine::Behaviour {
    ENGINE_COMPONENT(ObjectPet)

    /// Seconds of the revive flight to the save point.
    static constexpr float REVIVE_TIME = 0.5f;

    /// The pet: skins by pet skin number, "fly" plus a skill suffix.
    engine::Ref<engine::SkeletonAnimation> m_spine;
    /// The magnet zone, active only with the Magnet skill.
    engine::Ref<engine::GameObject> m_magnet;
    /// Seconds the pet takes to catch up with its place beside the player.
    float m_smoothTime = 0.3f;
    engine::Vector3 velocity;
    engine::Ref<Player> m_target;
    engine::Vector3 m_baseScale = engine::Vector3::one();
    float m_targetY = 0.0f;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

    /// True while the magnet zone is active.
    bool isMagnet() const;

    void OnUpdateTargetY(float y);
    void OnRevival(engine::Vector3 savePoint);

private:
    void Init();
    /// The x the pet flies to: the player's, or its own while pet and player face each other.
    float TargetX(const engine::Vector3& at, const engine::Vector3& player, int facing) const;
};

}  // namespace game
