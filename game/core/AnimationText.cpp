/*
 * Types a label's text by raising its visible character limit from a coroutine, so the full text
 * is set once and only the limit changes.
 */
#include "game/core/AnimationText.h"

#include "engine/ui/Text.h"

namespace game {

void AnimationText::Fields(engine::FieldVisitor& v) {
    v.Field("m_textLabel", m_textLabel);
    v.Field("m_textData", m_textData);
}

void AnimationText::WritingTextEffect() {
    engine::Text* label = m_textLabel.Get();
    if (!label) return;
    label->SetText(m_textData);
    const int count = static_cast<int>(m_textData.size());
    label->SetMaxVisibleCharacters(0);
    // Ends an earlier run, which would otherwise keep writing its own count to the label.
    StopAllCoroutines();
    if (count > 0) StartCoroutine(IWriting(count));
}

engine::Routine AnimationText::IWriting(int count) {
    // Waits before each character, so the eight of "new wave" take 0.4 s.
    for (int shown = 1; shown <= count; ++shown) {
        co_await engine::WaitSeconds(CHARACTER_SECONDS);
        if (engine::Text* label = m_textLabel.Get()) label->SetMaxVisibleCharacters(shown);
    }
}

}  // namespace game
