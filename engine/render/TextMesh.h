#pragma once

#include <string>

#include "engine/render/Renderer.h"
#include "engine/render/TextAlignment.h"
#include "engine/render/TextLayout.h"

namespace engine {

/// A text label in the world (damage numbers, level labels over objects), placed around its
/// object's position by its alignment, with the same markup as UI text (colour tags, bold,
/// inline sprites) and a limit on the characters shown (typewriter effects).
class TextMesh final : public Renderer {
    ENGINE_COMPONENT(TextMesh)

    const std::string& text() const { return m_text; }
    void SetText(std::string text) { m_text = std::move(text); }
    /// Height of a line in world units.
    float fontSize() const { return m_fontSize; }
    void SetFontSize(float size) { m_fontSize = size; }
    Color color() const { return m_color; }
    void SetColor(Color color) { m_color = color; }
    using Renderer::SetColor;
    TextAlignment alignment() const { return m_alignment; }
    void SetAlignment(TextAlignment alignment) { m_alignment = alignment; }
    bool richText() const { return m_richText; }
    void SetRichText(bool rich) { m_richText = rich; }
    /// Characters drawn from the start; -1 draws all.
    int maxVisibleCharacters() const { return m_maxVisibleCharacters; }
    void SetMaxVisibleCharacters(int count) { m_maxVisibleCharacters = count; }
    /// Characters of the text without markup (spaces count).
    int characterCount() const;
    /// Recounts the characters after a change of text (kept for the callers that expect it).
    void ForceMeshUpdate() {}
    /// Size of the text in world units.
    float preferredWidth() const;
    float preferredHeight() const;

    Rect bounds() const override;
    void Draw(RenderContext& context) const override;
    void Fields(FieldVisitor& v) override;

private:
    TextLayoutResult LayoutInWorld() const;

    std::string m_text;
    float m_fontSize = 0.5f;
    Color m_color = Color::white();
    TextAlignment m_alignment = TextAlignment::MiddleCenter;
    bool m_richText = true;
    bool m_bold = false;
    int m_maxVisibleCharacters = -1;
};

}  // namespace engine
