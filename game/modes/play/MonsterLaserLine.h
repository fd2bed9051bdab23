#pragma once

#include "engine/anim/Sequence.h"
#include "engine/core/Behaviour.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace engine {
class BoxCollider2D;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace game {

/// One laser of the auto-fire laser monster: first a thin sight that follows the gun, then, when
/// fired, a beam that swells and flashes (the sight, a glow, a dark core), hurts the player in
/// its box once at the core's peak, fades and removes itself. Each (target, seconds) pair below
/// is an alpha or thickness target reached in that many seconds.
class MonsterLaserLine final : public engine::Behaviour {
    ENGINE_COMPONENT(MonsterLaserLine)

    enum class Direction { Left = -1, Right = 1 };
    friend engine::EnumNameTable EnumNamesOf(Direction) {
        static constexpr engine::EnumName names[] = {{"Left", Direction::Left}, {"Right", Direction::Right}};
        return {names};
    }

    static constexpr const char* DAMAGE_SOURCE = "3-object-monster-laser-line";

    /// Length of the beam, world units.
    float m_distance = 10.0f;
    /// The sight's fade-out when fired (alpha, seconds).
    engine::Vector2 m_aimingLineFadeOutInfo{0.0f, 0.2f};
    /// The glow's fade-in (alpha, seconds).
    engine::Vector2 m_glowLineFadeInInfo{0.75f, 0.2f};
    /// The glow's fade-out (alpha, seconds).
    engine::Vector2 m_glowLineFadeOutInfo{0.0f, 0.1f};
    /// The dark core's fade-in (alpha, seconds).
    engine::Vector2 m_darkLineFadeInInfo{0.75f, 0.2f};
    /// The dark core's fade-out (alpha, seconds).
    engine::Vector2 m_darkLineFadeOutInfo{0.0f, 0.1f};
    /// The swell (thickness factor, seconds).
    engine::Vector2 m_bigScaleFirstInfo{5.0f, 0.2f};
    /// The glow's extra thickness factor.
    float m_glowLineScaleOffset = 2.0f;
    /// The box the beam hurts in.
    engine::Ref<engine::BoxCollider2D> m_attackArea;
    /// Layers the beam's box looks for (bit mask).
    int m_enemyContactFilter = 0;
    /// Where the beam starts (the editor's guide).
    engine::Ref<engine::Transform> m_startPoint;
    /// The thin sight.
    engine::Ref<engine::SpriteRenderer> m_aimingLine;
    /// The glow around the beam.
    engine::Ref<engine::SpriteRenderer> m_glowLine;
    /// The beam's dark core.
    engine::Ref<engine::SpriteRenderer> m_darkLine;
    /// Which way the beam runs from its start.
    Direction m_direction = Direction::Right;
    /// Damage of the beam, hit points.
    int m_damage = 0;

    void Fields(engine::FieldVisitor& v) override;
    void Start() override;
    void OnDestroy() override;

    /// The sight's and the box's length become m_distance, toward m_direction.
    void UpdateDistance();
    /// Fades the sight to `targetValue` in `time` seconds (at once for 0 or less).
    void AimingLineFading(float targetValue, float time);
    /// Fades `targetLine` to `targetValue` in `time` seconds (at once for 0 or less).
    void LineFading(engine::SpriteRenderer* targetLine, float targetValue, float time);
    void InitDamage(int damage) { m_damage = damage; }
    /// Fires: the beam's sequence, ending in the line's removal.
    void LaserBeaming();
    /// Hurts every player in the beam's box, once.
    void CausingDame();
    /// Places the line at `worldPos`, turned `angle` degrees.
    void OnUpdateAngleLaserLine(engine::Vector3 worldPos, float angle);

    bool beaming() const { return m_laserBeamingSequence.Get() != nullptr; }
    engine::Vector3 lineBaseScale() const { return m_lineBaseScale; }

private:
    /// Swells `line` to `factor` times the sight's base thickness.
    void Swell(engine::SpriteRenderer* line, float factor) const;

    engine::Ref<engine::Sequence> m_laserBeamingSequence;
    engine::Vector3 m_lineBaseScale{1.0f, 1.0f, 1.0f};
};

}  // namespace game
