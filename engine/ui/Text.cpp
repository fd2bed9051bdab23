#include "engine/ui/Text.h"

#include <cmath>

#include "engine/render/RenderModule.h"
#include "engine/render/SpritePainter.h"
#include "engine/render/SpriteTable.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Text::Fields(FieldVisitor& v) {
    Graphic::Fields(v);
    v.Field("m_text", m_text);
    v.Field("m_fontSize", m_fontSize);
    v.Field("m_alignment", m_alignment);
    v.Field("m_richText", m_richText);
    v.Field("m_bold", m_bold);
    v.Field("m_wrap", m_wrap);
    v.Field("m_maxVisibleCharacters", m_maxVisibleCharacters);
}

int Text::characterCount() const { return RichText::CharacterCount(RichText::Parse(m_text, m_richText)); }

TextLayoutResult Text::Layout(const Rect& box, bool wrap) const {
    TextLayoutSettings s;
    s.fontSize = m_fontSize;
    s.alignment = m_alignment;
    s.box = box;
    s.wrap = wrap;
    s.color = color();
    s.bold = m_bold;
    s.maxVisibleCharacters = m_maxVisibleCharacters;
    return TextLayout::Layout(RichText::Parse(m_text, m_richText), s, RenderModule::textMetrics());
}

float Text::preferredWidth() const { return Layout({}, false).width; }

float Text::preferredHeight() const {
    RectTransform* rt = rectTransform();
    Rect box = rt ? rt->rect() : Rect{};
    return Layout(box, m_wrap).height;
}

void Text::Paint(const GraphicPaint& paint) const {
    if (m_text.empty()) return;
    RectTransform* rt = rectTransform();
    if (!rt) return;
    TextLayoutResult layout = Layout(rt->rect(), m_wrap);
    float scale = paint.toScreen.yAxis.magnitude();
    for (const TextLayoutRun& run : layout.runs) {
        float size = run.fontSize * scale;
        if (!run.sprite.empty()) {
            SpritePaint icon;
            icon.sprite = &SpriteTable::Get(run.sprite);
            icon.local = {run.topLeft.x, run.topLeft.y - run.fontSize, run.fontSize, run.fontSize};
            icon.toScreen = paint.toScreen;
            icon.drawLabel = false;
            icon.tint = DrawColor(Color::white(), paint.alpha * run.color.a);
            icon.grayscale = isGrayscale();
            SpritePainter::Paint(paint.context.list, icon, paint.context.metrics);
            continue;
        }
        Color c = DrawColor(run.color, paint.alpha);
        if (isGrayscale()) c = SpritePainter::Grey(c);
        paint.context.list.AddText(run.text, paint.toScreen.Apply(run.topLeft), size, c, run.bold);
    }
}

}  // namespace engine
