#pragma once

#include <string>

#include "engine/render/TextAlignment.h"
#include "engine/render/TextLayout.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutRebuilder.h"

namespace engine {

/// A UI label inside its rectangle: markup (`<color=red>`, `<color="red">`, `<b>`,
/// `<size=..>`, `<br>`, inline sprites `<sprite name="coin">`), alignment, word wrap, a limit
/// on the characters shown (typewriter effects) and its preferred size for layout.
class Text final : public Graphic {
    ENGINE_COMPONENT(Text)

    const std::string& text() const { return m_text; }
    void SetText(std::string text) {
        if (text == m_text) return;
        m_text = std::move(text);
        LayoutRebuilder::MarkLayoutDirty(*this, LayoutRebuilder::Change::Content);
    }
    /// Font size in UI units (pixels at scale 1).
    float fontSize() const { return m_fontSize; }
    void SetFontSize(float size) {
        m_fontSize = size;
        LayoutRebuilder::MarkLayoutDirty(*this, LayoutRebuilder::Change::Content);
    }
    TextAlignment alignment() const { return m_alignment; }
    void SetAlignment(TextAlignment alignment) { m_alignment = alignment; }
    bool richText() const { return m_richText; }
    void SetRichText(bool rich) {
        m_richText = rich;
        LayoutRebuilder::MarkLayoutDirty(*this, LayoutRebuilder::Change::Content);
    }
    bool bold() const { return m_bold; }
    void SetBold(bool bold) {
        m_bold = bold;
        LayoutRebuilder::MarkLayoutDirty(*this, LayoutRebuilder::Change::Content);
    }
    /// Break lines at spaces to stay inside the rectangle's width.
    bool wrap() const { return m_wrap; }
    void SetWrap(bool wrap) {
        m_wrap = wrap;
        LayoutRebuilder::MarkLayoutDirty(*this, LayoutRebuilder::Change::Content);
    }
    /// Characters drawn from the start; -1 draws all.
    int maxVisibleCharacters() const { return m_maxVisibleCharacters; }
    void SetMaxVisibleCharacters(int count) { m_maxVisibleCharacters = count; }
    /// Characters of the text without markup (spaces and line breaks count).
    int characterCount() const;
    /// Recounts the characters after a change of text (kept for the callers that expect it).
    void ForceMeshUpdate() {}

    /// Width and height of the text unwrapped (height: wrapped at the current width).
    float preferredWidth() const override;
    float preferredHeight() const override;
    void Paint(const GraphicPaint& paint) const override;
    void Fields(FieldVisitor& v) override;

private:
    TextLayoutResult Layout(const Rect& box, bool wrap) const;

    std::string m_text;
    float m_fontSize = 24.0f;
    TextAlignment m_alignment = TextAlignment::UpperLeft;
    bool m_richText = true;
    bool m_bold = false;
    bool m_wrap = true;
    int m_maxVisibleCharacters = -1;
};

}  // namespace engine
