#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector2.h"

namespace engine {
class GameObject;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace game {

/// A laser whose beams, cast from one centre through their muzzles, take all of the player's
/// remaining health. It sweeps between two directions or spins, and switches on and off by
/// itself or by its trigger key.
class ObjectLaser final : public engine::Behaviour {
    ENGINE_COMPONENT(ObjectLaser)

    enum class SwitchTime { None = 0, Auto = 1, Time = 2 };
    enum class State { On = 0, Off = 1 };

    /// Seconds per rotation or sweep.
    float m_timeRotate = 1.0f;
    /// Sweep between two directions instead of spinning.
    bool m_useLimits = true;
    /// World points whose directions from the start point bound the sweep.
    engine::Vector2 m_minAngle;
    /// The world point the laser turns towards from its centre.
    engine::Vector2 m_maxAngle;
    /// Turns clockwise in a full turn (false: counter-clockwise).
    bool m_clockwise = false;
    /// One beam sprite per beam, drawn with an adjustable size.
    std::vector<engine::Ref<engine::SpriteRenderer>> m_lines;
    /// The centre the rays are cast from.
    engine::Ref<engine::Transform> m_startPoint;
    /// The muzzle of each beam.
    std::vector<engine::Ref<engine::Transform>> m_endPoints;
    /// What stops a beam.
    int64_t m_layerMask = 0;
    /// The hit spark, copied once per beam.
    engine::Ref<engine::GameObject> m_fx;
    /// The laser does not turn.
    bool m_lockRotate = false;
    /// How it switches on and off: never, every `m_timeSwitchState`, or on and off times.
    SwitchTime m_switchState = SwitchTime::Auto;
    /// Seconds between switches in the Auto mode (0 or less: never).
    float m_timeSwitchState = -1.0f;
    /// Seconds on in the Time mode.
    float m_timeStateOn = -1.0f;
    /// Seconds off in the Time mode.
    float m_timeStateOff = -1.0f;
    /// The trigger key that switches the laser (empty: none).
    std::string m_keyTrigger;

    State m_currentState = State::On;
    /// One spark per beam.
    std::vector<engine::Ref<engine::GameObject>> m_listEff;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    bool m_isActiveLaser() const { return m_currentState == State::On; }
    /// Keeps a switching mode only when its times allow it.
    void UpdateSwitchState();
    void OnTrigger(const std::string& key, bool state);
    void Toggle();

    static constexpr float NO_HIT_LENGTH = 100.0f;

private:
    engine::Routine ISwitch();
    void StartRotation();
    void CastBeam(size_t index);
    void SetBeamLength(size_t index, float length);
    void StopSpark(size_t index);
};

inline engine::EnumNameTable EnumNamesOf(ObjectLaser::SwitchTime) {
    using S = ObjectLaser::SwitchTime;
    static constexpr engine::EnumName names[] = {{"None", S::None}, {"Auto", S::Auto}, {"Time", S::Time}};
    return {names};
}

}  // namespace game
