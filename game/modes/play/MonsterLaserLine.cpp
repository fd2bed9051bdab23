/*
 * Runs one laser line from thin sight to beam to its own destruction. While aiming, the owner
 * moves it and fades the sight in; LaserBeaming then builds one sequence that passes from sight to
 * glow to dark line, deals the damage between the dark line's fade-in and fade-out, and destroys
 * the object at the end. In the fade settings x is the target alpha and y the seconds. Start must
 * have read the base scale before any swell is worked out from it.
 */
#include "game/modes/play/MonsterLaserLine.h"

#include <vector>

#include "engine/anim/Sequence.h"
#include "engine/anim/TransformTweens.h"
#include "engine/anim/Tweens.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/ContactFilter2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/GameController.h"
#include "game/core/Player.h"
#include "game/objects/SpriteFade.h"

namespace game {

void MonsterLaserLine::Fields(engine::FieldVisitor& v) {
    v.Field("m_distance", m_distance);
    v.Field("m_aimingLineFadeOutInfo", m_aimingLineFadeOutInfo);
    v.Field("m_glowLineFadeInInfo", m_glowLineFadeInInfo);
    v.Field("m_glowLineFadeOutInfo", m_glowLineFadeOutInfo);
    v.Field("m_darkLineFadeInInfo", m_darkLineFadeInInfo);
    v.Field("m_darkLineFadeOutInfo", m_darkLineFadeOutInfo);
    v.Field("m_bigScaleFirstInfo", m_bigScaleFirstInfo);
    v.Field("m_glowLineScaleOffset", m_glowLineScaleOffset);
    v.Field("m_attackArea", m_attackArea);
    v.Field("m_enemyContactFilter", m_enemyContactFilter);
    v.Field("m_startPoint", m_startPoint);
    v.Field("m_aimingLine", m_aimingLine);
    v.Field("m_glowLine", m_glowLine);
    v.Field("m_darkLine", m_darkLine);
    v.Field("m_direction", m_direction);
    v.Field("m_damage", m_damage);
}

// The line sets itself up at its first frame, after the sight's fade-in has begun: with a
// fade-in of no time the sight stays unseen, with a longer one it fades in from nothing.
void MonsterLaserLine::Start() {
    // Read before UpdateDistance, which overwrites the sight's y scale with 1. A sight authored at
    // 0.4 would otherwise swell from 1.
    if (const engine::SpriteRenderer* sight = m_aimingLine.Get()) m_lineBaseScale = sight->transform().localScale();
    UpdateDistance();
    for (engine::SpriteRenderer* line : {m_aimingLine.Get(), m_glowLine.Get(), m_darkLine.Get()})
        if (line) SpriteFade::SetAlpha(*line, 0.0f);
}

void MonsterLaserLine::OnDestroy() {
    // The sequence's callbacks use this object, so it must not outlive it. The per-line kills are
    // needed too: the sight's fade-in and the swells started from callbacks are not part of the
    // sequence.
    if (engine::Sequence* sequence = m_laserBeamingSequence.Get()) sequence->Kill();
    for (engine::SpriteRenderer* line : {m_aimingLine.Get(), m_glowLine.Get(), m_darkLine.Get()}) {
        if (!line) continue;
        engine::Tweens::Kill(*line);
        engine::TransformTweens::DOKill(line->transform());
    }
}

void MonsterLaserLine::UpdateDistance() {
    const float direction = static_cast<float>(m_direction);
    if (engine::SpriteRenderer* sight = m_aimingLine.Get()) {
        sight->SetSize({m_distance, sight->size().y});
        sight->transform().SetLocalScale({direction, 1.0f, 1.0f});
    }
    if (engine::BoxCollider2D* box = m_attackArea.Get()) {
        box->SetSize({m_distance, box->size().y});
        // Half the length as offset puts one end of the box at the local origin: a distance of 10
        // is centred on 5 and covers 0 to 10. The height and y offset stay as authored.
        box->SetOffset({m_distance * 0.5f, box->offset().y});
    }
}

void MonsterLaserLine::AimingLineFading(float targetValue, float time) {
    LineFading(m_aimingLine.Get(), targetValue, time);
}

void MonsterLaserLine::LineFading(engine::SpriteRenderer* targetLine, float targetValue, float time) {
    if (!targetLine) return;
    // No time means the alpha is set at once, without a tween.
    if (time <= 0.0f) {
        SpriteFade::SetAlpha(*targetLine, targetValue);
        return;
    }
    SpriteFade::DOFade(*targetLine, targetValue, time);
}

// Every line swells relative to the sight's base scale, not its own. With a base of 0.5 and a
// factor of 3 the y scale goes to 1.5.
void MonsterLaserLine::Swell(engine::SpriteRenderer* line, float factor) const {
    if (line) engine::TransformTweens::DOScaleY(line->transform(), m_lineBaseScale.y * factor, m_bigScaleFirstInfo.y);
}

void MonsterLaserLine::LaserBeaming() {
    // A beam already running is stopped first, so its damage and destruction do not come on top of
    // the new one's.
    if (engine::Sequence* running = m_laserBeamingSequence.Get()) running->Kill();
    engine::Sequence& beam = engine::Tweens::NewSequence();
    beam.SetTarget(*this);
    const float swell = m_bigScaleFirstInfo.x;
    engine::SpriteRenderer* sight = m_aimingLine.Get();
    engine::SpriteRenderer* glow = m_glowLine.Get();
    engine::SpriteRenderer* dark = m_darkLine.Get();
    if (sight) {
        beam.Append(
            engine::TransformTweens::DOScaleY(sight->transform(), m_lineBaseScale.y * swell, m_bigScaleFirstInfo.y));
        auto& fadeSight = SpriteFade::DOFade(*sight, m_aimingLineFadeOutInfo.x, m_aimingLineFadeOutInfo.y);
        // The glow's swell waits for the sight to fade out, as the dark line's waits for the glow.
        // The sight is held by Ref because it may be gone by the time the callback runs.
        fadeSight.OnComplete([this, sight = engine::Ref<engine::SpriteRenderer>(sight), swell] {
            if (engine::SpriteRenderer* s = sight.Get()) s->gameObject().SetActive(false);
            Swell(m_glowLine.Get(), swell * m_glowLineScaleOffset);
        });
        beam.Join(fadeSight);
    }
    if (glow) {
        // The glow fades in beside the sight's fade-out; its own fade-out is appended as the next
        // step, and the dark line's fade-in joins that one.
        beam.Join(SpriteFade::DOFade(*glow, m_glowLineFadeInInfo.x, m_glowLineFadeInInfo.y));
        auto& fadeGlow = SpriteFade::DOFade(*glow, m_glowLineFadeOutInfo.x, m_glowLineFadeOutInfo.y);
        fadeGlow.OnComplete([this, swell] { Swell(m_darkLine.Get(), swell); });
        beam.Append(fadeGlow);
    }
    if (dark) beam.Join(SpriteFade::DOFade(*dark, m_darkLineFadeInInfo.x, m_darkLineFadeInInfo.y));
    // Damage falls once, after the steps so far. If those of the first group take 0.1 s and those
    // of the second 0.2 s, it comes at 0.3 s.
    beam.AppendCallback([this] { CausingDame(); });
    if (dark) beam.Append(SpriteFade::DOFade(*dark, m_darkLineFadeOutInfo.x, m_darkLineFadeOutInfo.y));
    // Last in the sequence, so the object stays until the dark line has faded out.
    beam.AppendCallback([this] { engine::Destroy(&gameObject()); });
    m_laserBeamingSequence = &beam;
}

void MonsterLaserLine::CausingDame() {
    const engine::BoxCollider2D* box = m_attackArea.Get();
    if (!box) return;
    std::vector<engine::Collider2D*> touching;
    // The area is tested at this moment only, so a player who walks in during the final fade is
    // not hurt. The field is used as a layer mask, and the Player component must be on the touched
    // collider's own object.
    box->OverlapCollider(engine::ContactFilter2D::Layers(static_cast<uint32_t>(m_enemyContactFilter)), touching);
    for (const engine::Collider2D* other : touching) {
        if (other && other->GetComponent<Player>())
            GameController::UpdateHealth(-m_damage, DAMAGE_SOURCE, gameObject().name);
    }
}

void MonsterLaserLine::OnUpdateAngleLaserLine(engine::Vector3 worldPos, float angle) {
    // The depth is always set to 0, whatever z the caller passes.
    transform().SetPosition({worldPos.x, worldPos.y, 0.0f});
    transform().SetRotationZ(angle);
}

}  // namespace game
