/*
 * Plays the hurt feedback as a single tween sequence holding a position shake and a scale punch
 * for each part that still exists. Shake ends the previous run through KillShake, builds a new
 * sequence and keeps a Ref to it, through which KillShake and shakeSequence reach it later.
 * OnDestroy also goes through KillShake, so a running shake is ended with the bar.
 */
#include "game/core/InGamePlayerBar.h"

#include "engine/anim/Tweens.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

namespace game {

void InGamePlayerBar::Fields(engine::FieldVisitor& v) {
    v.Field("m_shakeList", m_shakeList);
    v.Field("m_shakeDuration", m_shakeDuration);
    v.Field("m_shakeStrength", m_shakeStrength);
    v.Field("m_shakeVibrato", m_shakeVibrato);
    v.Field("m_scaleVector", m_scaleVector);
}

void InGamePlayerBar::OnDestroy() { KillShake(); }

engine::Sequence* InGamePlayerBar::shakeSequence() const { return m_shakeSequence.Get(); }

void InGamePlayerBar::KillShake() {
    // Completing puts every part back where the shake started from; a plain kill would leave
    // them mid-swing, and the next shake would start from there, so hurts would walk the bar.
    if (engine::Sequence* running = m_shakeSequence.Get()) running->Kill(true);
    m_shakeSequence.Reset();
}

void InGamePlayerBar::Shake() {
    KillShake();
    // The previous shake has been ended by now, so an empty list still stops it and starts nothing
    // new.
    if (m_shakeList.empty()) return;
    engine::ShakeOptions options;
    options.vibrato = m_shakeVibrato;
    options.randomness = 0.0f;
    options.snapping = false;
    options.fadeOut = false;
    options.mode = engine::ShakeRandomness::Harmonic;
    const engine::Vector3 strength(m_shakeStrength, m_shakeStrength, m_shakeStrength);

    engine::Sequence& sequence = engine::Tweens::NewSequence();
    for (const engine::Ref<engine::RectTransform>& part : m_shakeList) {
        engine::RectTransform* rect = part.Get();
        if (!rect) continue;
        // The lambdas hold Refs because a part may be destroyed while its tween runs: the getter
        // then gives a zero position and the setter does nothing.
        engine::Ref<engine::RectTransform> target(rect);
        auto& shake = engine::Tweens::Shake<engine::Vector2>(
            [target] { return target ? target->anchoredPosition() : engine::Vector2{}; },
            [target](engine::Vector2 position) {
                if (engine::RectTransform* r = target.Get()) r->SetAnchoredPosition(position);
            },
            m_shakeDuration, strength, options);
        shake.SetTarget(*rect);
        engine::Ref<engine::Transform> scaled(rect->transform());
        auto& punch = engine::Tweens::Punch<engine::Vector3>(
            [scaled] { return scaled ? scaled->localScale() : engine::Vector3::one(); },
            [scaled](engine::Vector3 scale) {
                if (engine::Transform* t = scaled.Get()) t->SetLocalScale(scale);
            },
            m_scaleVector, m_shakeDuration, PUNCH_VIBRATO, PUNCH_ELASTICITY);
        punch.SetEase(engine::Ease::OutQuad).SetTarget(rect->transform());
        // Inserting at time 0 starts all tweens together. Each lasts m_shakeDuration, so with the
        // default 0.3 three parts finish in 0.3 seconds; appended one after another, their six
        // tweens would take 1.8.
        sequence.Insert(0.0f, shake);
        sequence.Insert(0.0f, punch);
    }
    sequence.SetTarget(*this);
    m_shakeSequence = engine::Ref<engine::Sequence>(sequence);
}

}  // namespace game
