/*
 * Writes an integer to a text, at once or as a tween through whole steps. Each step stores its
 * value in m_shown before Write formats it, so stopping midway leaves m_shown equal to the number
 * on screen.
 */
#include "game/meta/CountingText.h"

#include "engine/anim/Tweens.h"
#include "engine/ui/Text.h"

namespace game {

void CountingText::Attach(engine::Ref<engine::Text> text, Format format, bool realTime) {
    Stop();
    m_text = std::move(text);
    m_format = std::move(format);
    m_realTime = realTime;
}

void CountingText::Set(int value) {
    Stop();
    m_shown = value;
    Write();
}

// A new count starts where the last one got to: a count from 0 to 10 cut off at 6 and sent to 3
// runs down from 6.
void CountingText::CountTo(int value, float seconds) {
    Stop();
    engine::Text* text = m_text.Get();
    if (value == m_shown || seconds <= 0.0f || !text) {
        Set(value);
        return;
    }
    // The count is killed by Stop (also when this display goes) and dies with its text.
    auto& tween = engine::Tweens::VirtualInt(m_shown, value, seconds, [this](int step) {
        m_shown = step;
        Write();
    });
    tween.SetUpdate(m_realTime).SetTarget(*text);
    m_count = &tween;
}

void CountingText::Stop() {
    if (engine::Tween* tween = m_count.Get()) tween->Kill();
    m_count = nullptr;
}

void CountingText::Write() const {
    engine::Text* t = m_text.Get();
    if (!t) return;
    std::string text = m_format ? m_format(m_shown) : std::to_string(m_shown);
    if (m_total) text += "/" + std::to_string(*m_total);
    t->SetText(text);
}

}  // namespace game
