/*
 * Draws a label around its object's position and reports its size, both through TextLayout. Sizes
 * and bounds come from a layout in world units with the fixed-pitch estimate, while Draw lays the
 * text out again in pixels with the context's metrics.
 */
#include "engine/render/TextMesh.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/render/SpritePainter.h"
#include "engine/render/SpriteTable.h"

namespace engine {

void TextMesh::Fields(FieldVisitor& v) {
    Renderer::Fields(v);
    v.Field("m_text", m_text);
    v.Field("m_fontSize", m_fontSize);
    v.Field("m_color", m_color);
    v.Field("m_alignment", m_alignment);
    v.Field("m_richText", m_richText);
    v.Field("m_bold", m_bold);
    v.Field("m_maxVisibleCharacters", m_maxVisibleCharacters);
}

int TextMesh::characterCount() const { return RichText::CharacterCount(RichText::Parse(m_text, m_richText)); }

// The object's scale is not applied here; bounds multiplies it in afterwards. The character limit
// leaves width and height unchanged.
TextLayoutResult TextMesh::LayoutInWorld() const {
    TextLayoutSettings s;
    s.fontSize = m_fontSize;
    s.alignment = m_alignment;
    s.color = m_color;
    s.bold = m_bold;
    s.maxVisibleCharacters = m_maxVisibleCharacters;
    return TextLayout::Layout(RichText::Parse(m_text, m_richText), s, TextMetrics::Estimate());
}

float TextMesh::preferredWidth() const { return LayoutInWorld().width; }
float TextMesh::preferredHeight() const { return LayoutInWorld().height; }

Rect TextMesh::bounds() const {
    TextLayoutResult layout = LayoutInWorld();
    Vector3 p = transform().position();
    Vector3 scale = transform().lossyScale();
    float w = layout.width * std::fabs(scale.x), h = layout.height * std::fabs(scale.y);
    // Column and row shift the box by halves of its size around the position: for a width of 4,
    // left, centre and right alignment put the left edge at x, x - 2 and x - 4.
    int col = static_cast<int>(m_alignment) % 3, row = static_cast<int>(m_alignment) / 3;
    float x = p.x - w * 0.5f * static_cast<float>(col);
    float y = p.y - h + h * 0.5f * static_cast<float>(row);
    return {x, y, w, h};
}

void TextMesh::Draw(RenderContext& context) const {
    if (m_text.empty()) return;
    float scale = std::fabs(transform().lossyScale().y);
    TextLayoutSettings s;
    // Only the vertical scale counts, so uneven scaling does not stretch the letters.
    s.fontSize = m_fontSize * scale * context.view.pixelsPerUnit();
    if (s.fontSize < 1.0f) return;
    s.alignment = m_alignment;
    Vector2 at = context.ToScreen(transform().position());
    // The box has no size, so the alignment works around the point itself.
    s.box = {at.x, at.y, 0.0f, 0.0f};
    s.color = ApplyFill(m_color);
    s.bold = m_bold;
    s.maxVisibleCharacters = m_maxVisibleCharacters;
    TextLayoutResult layout = TextLayout::Layout(RichText::Parse(m_text, m_richText), s, context.metrics);
    for (const TextLayoutRun& run : layout.runs) {
        if (!run.sprite.empty()) {
            SpritePaint icon;
            icon.sprite = &SpriteTable::Get(run.sprite);
            // The layout gives the top-left corner with y up, and the rectangle starts at the
            // bottom, one font size lower.
            icon.local = {run.topLeft.x, run.topLeft.y - run.fontSize, run.fontSize, run.fontSize};
            icon.drawLabel = false;
            // White keeps the sprite's own colours; only the text's alpha carries over, so icons
            // fade with the label.
            icon.tint = {1, 1, 1, run.color.a};
            SpritePainter::Paint(context.list, icon, context.metrics);
        } else {
            context.list.AddText(run.text, run.topLeft, run.fontSize, run.color, run.bold);
        }
    }
}

}  // namespace engine
