#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

/// A weapon shard thrown out of a shard chest: the player (or a pet with its magnet on) takes it
/// by touching it, or it collects itself once the time the chest set has passed. Collecting shows
/// the pick-up burst and a rising "+count", plays its sound and credits the level's shards; a
/// shard is collected once, however many contacts and timers arrive together.
class DropShards final : public engine::Behaviour {
    ENGINE_COMPONENT(DropShards)

    static constexpr float LABEL_RISE = 2.5f;

    /// The pick-up burst: a skeleton under a container object.
    engine::Ref<engine::GameObject> m_effect;
    /// The world-space "+count" text.
    engine::Ref<engine::GameObject> m_text;
    /// Shards given at pick-up.
    int m_quantity = 1;
    /// Clip name of the collect sound.
    std::string m_audioCollect;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;

    /// Collects the shard `time` seconds (game time) from now.
    void SetTime(float time);
    /// Collects the shard.
    void DoTrigger();
    bool collected() const { return m_collected; }

private:
    void Contact(engine::GameObject& other);
    engine::Routine ITimer(float time);

    bool m_collected = false;
};

}  // namespace game
