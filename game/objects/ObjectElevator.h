#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

/// A lift in a shaft: its floor rides between local heights MIN_Y and MIN_Y + travel on its key,
/// always at the same speed, with the gear turning and the motor sound running while it moves.
class ObjectElevator final : public engine::Behaviour {
    ENGINE_COMPONENT(ObjectElevator)

    static constexpr float MIN_Y = 0.5f;
    /// The floor travels the shaft's height less this.
    static constexpr float FLOOR_MARGIN = 1.1f;

    /// The trigger key that moves the elevator (its value picks up or down).
    std::string m_key;
    /// Seconds of one full trip.
    float m_time = 4.0f;
    /// How far the floor rises (units; loaded, read by nothing here).
    float m_height = 4.0f;
    /// The lift starts at the top and sinks on true.
    bool m_topToBot = false;
    /// The floor that moves.
    engine::Ref<engine::Transform> m_floor;
    /// The gear turned while the floor moves.
    engine::Ref<engine::Transform> m_gear;
    bool m_state = false;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    void OnTrigger(const std::string& key, bool state);
    void Up();
    void Down();
    float GetDistanceMove() const { return m_height - FLOOR_MARGIN; }
    float GetHeight() const { return m_height; }
    bool IsTop() const { return m_topToBot; }

private:
    void MoveTo(float targetY, float fromEndY, float gearTurn);
    void StopSound();

    engine::Ref<engine::GameObject> m_sound;
};

}  // namespace game
