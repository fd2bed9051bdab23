#pragma once

#include "engine/core/Ref.h"
#include "game/enemies/MonsterFlyer.h"

namespace engine {
class Rigidbody2D;
}

namespace game {

/// A flyer the vehicle hubs (helicopter, moto) reach: their kill event kills it silently, with no
/// drops; their stop event stops it (no firing, turning, following or ranges) to hover flying in
/// place. Its death is the flyer death without the base death, heard closer once it has stopped.
class MonsterVehicleFlyer : public MonsterFlyer {
public:
    /// Hearing distance of the death sounds.
    static constexpr float MAX_VOLUME = 100.0f;

    /// The flyer's body, stopped at death.
    engine::Ref<engine::Rigidbody2D> m_rigidbody;
    /// Set by the vehicle hubs' kill and stop events (and by a kind's own stop).
    bool m_stop = false;

    void Fields(engine::FieldVisitor& v) override;
    void Start() override;
    void OnDestroy() override;
    void Dead() override;

    void OnKillMonster();
    void OnStopMonster();

protected:
    /// Starts hearing the vehicle hubs (once).
    void ListenToVehicles();
    /// The item dropper on the object drops nothing more.
    void StopDrops();
    /// Switches off the kind's range colliders when it is stopped.
    virtual void DisableRanges() = 0;
    /// m_body hides at death.
    virtual bool HidesBodyAtDeath() const { return true; }

private:
    bool m_listening = false;
};

}  // namespace game
