#pragma once

#include <string>

#include "engine/anim/Tween.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"

namespace engine {
class Rigidbody2D;
}

namespace game {

/// A rotating object (a platform, a blade, a gate) that turns between two angles or in full
/// turns; its trigger key starts and pauses it or, when it may invert, turns it back.
class ObjectRotate final : public engine::Behaviour {
    ENGINE_COMPONENT(ObjectRotate)

    /// Empty: it rotates from its first frame.
    std::string m_key;
    /// Seconds of one rotation.
    float m_timeRotate = 1.0f;
    /// Turn between two angles; false: full turns.
    bool m_useLimits = true;
    /// World points whose directions from the object give the start and the end angle.
    engine::Vector2 m_minAngle;
    /// The world point the object turns towards (stored in its own space at start).
    engine::Vector2 m_maxAngle;
    /// Turns clockwise (false: counter-clockwise).
    bool m_clockwise = false;
    /// Turns for ever (false: once).
    bool m_loop = false;
    /// How a loop repeats: back and forth, again, or on from where it ended.
    engine::LoopType m_loopType = engine::LoopType::Yoyo;
    /// A key turns it back instead of pausing it.
    bool m_canInvert = false;

    bool m_state = false;
    /// The start and end angles in use, degrees in [0, 360) once playing.
    float m_minAngleValue = 0.0f;
    float m_maxAngleValue = 0.0f;
    /// The rotation tween was removed (it completed).
    bool m_tweenerKilled = false;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void Play();
    /// Pauses the rotation.
    void Stop();
    void OnTrigger(const std::string& key, bool state);

    engine::Vector2 localMinAngle() const;
    engine::Vector2 localMaxAngle() const;
    void UpdateLocalPosition(engine::Vector2 localMin, engine::Vector2 localMax);
    engine::Tween* tweener() const { return m_tweener.Get(); }

private:
    void BuildLimited();
    void BuildFullTurns();
    void ApplyAngle(float degrees);
    float AngleTo(engine::Vector2 point) const;

    engine::Ref<engine::Rigidbody2D> m_rig;
    engine::Ref<engine::Tween> m_tweener;
};

}  // namespace game
