#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class BoxCollider2D;
}

namespace game {

/// A timed warning sign: the player's first entry grows the sign, keeps it for m_time seconds
/// in all and shrinks it away again.
class ObjectWarningTime final : public engine::Behaviour {
    ENGINE_COMPONENT(ObjectWarningTime)

    /// Share of m_time each of the growth and the shrinking takes.
    static constexpr float SCALE_SHARE = 0.25f;

    /// Seconds the warning lasts (its sign grows over part of it).
    float m_time = 4.0f;
    /// The zone, switched off once the warning has started.
    engine::Ref<engine::BoxCollider2D> m_boxCollider;
    /// The warning sign.
    engine::Ref<engine::GameObject> m_objectWarning;
    bool m_opened = false;

    void Fields(engine::FieldVisitor& v) override;
    void Start() override;
    void OnDestroy() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

private:
    engine::Routine IWarning();
};

}  // namespace game
