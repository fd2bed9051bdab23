#include "engine/render/SpriteRenderer.h"

#include "engine/core/Mathf.h"
#include "engine/core/Transform.h"
#include "engine/render/SpritePainter.h"
#include "engine/render/SpriteTable.h"

namespace engine {

void SpriteRenderer::Fields(FieldVisitor& v) {
    Renderer::Fields(v);
    v.Field("m_sprite", m_sprite);
    v.Field("m_color", m_color);
    v.Field("m_size", m_size);
    v.Field("m_flipX", m_flipX);
    v.Field("m_flipY", m_flipY);
    v.Field("m_drawMode", m_drawMode);
    m_def = nullptr;  // the sprite's name may have been written
    BoundsChanged();
}

const SpriteDef& SpriteRenderer::Def() const {
    if (!m_def || m_defRevision != SpriteTable::revision()) {
        m_def = &SpriteTable::Get(m_sprite);
        m_defRevision = SpriteTable::revision();
    }
    return *m_def;
}

Vector2 SpriteRenderer::size() const {
    if (m_size.x > 0.0f && m_size.y > 0.0f) return m_size;
    if (m_sprite.empty()) return Vector2::zero();
    return Def().size;
}

Rect SpriteRenderer::bounds() const {
    Vector2 s = size();
    const Transform& t = transform();
    Vector3 corners[4] = {t.TransformPoint({-s.x * 0.5f, -s.y * 0.5f, 0}),
                          t.TransformPoint({s.x * 0.5f, -s.y * 0.5f, 0}), t.TransformPoint({s.x * 0.5f, s.y * 0.5f, 0}),
                          t.TransformPoint({-s.x * 0.5f, s.y * 0.5f, 0})};
    Rect r = Rect::FromMinMax(corners[0], corners[0]);
    for (const Vector3& c : corners) r = r.Encapsulate(c);
    return r;
}

void SpriteRenderer::Draw(RenderContext& context) const {
    if (m_sprite.empty()) return;
    const SpriteDef& def = Def();
    Vector2 s = size();
    SpritePaint paint;
    paint.sprite = &def;
    paint.local = Rect::FromCenter({0, 0}, s);
    paint.toScreen = context.LocalToScreen(transform());
    paint.tint = m_color;
    paint.flash = Mathf::Clamp01(GetFloat("_FillPhase"));
    paint.flashColor = GetColor("_FillColor");
    paint.flipX = m_flipX;
    paint.flipY = m_flipY;
    if (m_drawMode == SpriteDrawMode::Tiled) paint.tileSize = def.size;
    SpritePainter::Paint(context.list, paint, context.metrics);
}

}  // namespace engine
