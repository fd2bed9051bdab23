/*
 * Draws a named sprite or, when the object carries a skeleton with something to show, that
 * skeleton in its place, and works out the bounds of both. Draw and bounds each ask DrawnSkeleton
 * which case holds, so the two follow the same choice. For a sprite, size and Draw go through Def,
 * which keeps a pointer into the sprite table and looks the name up again once the table's
 * revision has moved.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/anim/SkeletonComponent.h"
#include "engine/core/Mathf.h"
#include "engine/core/Transform.h"
#include "engine/render/SpritePainter.h"
#include "engine/render/SpriteTable.h"

namespace engine {

// Drops the cached entry and reports changed bounds after every visit, since nothing here tells
// whether the visitor wrote a value.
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

// The revision is compared before m_def is used because a reload or Clear destroys the entries it
// could point to. The returned reference therefore holds only until the table next changes.
const SpriteDef& SpriteRenderer::Def() const {
    if (!m_def || m_defRevision != SpriteTable::revision()) {
        m_def = &SpriteTable::Get(m_sprite);
        m_defRevision = SpriteTable::revision();
    }
    return *m_def;
}

// Both sides must be positive for the set size to count: {2, 0} gives the native size.
Vector2 SpriteRenderer::size() const {
    if (m_size.x > 0.0f && m_size.y > 0.0f) return m_size;
    // Checked before Def, which would otherwise have the table make a placeholder for the empty
    // name.
    if (m_sprite.empty()) return Vector2::zero();
    return Def().size;
}

const Skeleton* SpriteRenderer::DrawnSkeleton() const {
    const SkeletonComponent* owner = GetComponent<SkeletonComponent>();
    const Skeleton* skeleton = owner ? owner->skeleton() : nullptr;
    if (!skeleton || !SkeletonPainter::HasDrawable(*skeleton)) return nullptr;
    return skeleton;
}

// Wider than DrawnSkeleton: a valid skeleton counts even when it has nothing drawable at the
// moment.
bool SpriteRenderer::BoundsMoveUntold() const {
    const SkeletonComponent* owner = GetComponent<SkeletonComponent>();
    return owner && owner->valid();
}

Rect SpriteRenderer::bounds() const {
    Rect r = SpriteBounds();
    const Skeleton* skeleton = DrawnSkeleton();
    if (!skeleton) return r;
    // Pose comes first, so that the attachments are measured where the bones stand now.
    m_skeletonPainter.Pose(*skeleton);
    Rect posed;
    if (!m_skeletonPainter.Bounds(*skeleton, posed)) return r;
    const Transform& t = transform();
    // All four corners are needed once the object is turned: at 45 degrees the corners (-1,-1) and
    // (1,1) land on one vertical line, and the other two give the width.
    const Vector2 corners[4] = {posed.min(), {posed.xMax(), posed.yMin()}, posed.max(), {posed.xMin(), posed.yMax()}};
    for (Vector2 c : corners) r = r.Encapsulate(t.TransformPoint({c.x, c.y, 0}));
    return r;
}

Rect SpriteRenderer::SpriteBounds() const {
    Vector2 s = size();
    const Transform& t = transform();
    Vector3 corners[4] = {t.TransformPoint({-s.x * 0.5f, -s.y * 0.5f, 0}),
                          t.TransformPoint({s.x * 0.5f, -s.y * 0.5f, 0}), t.TransformPoint({s.x * 0.5f, s.y * 0.5f, 0}),
                          t.TransformPoint({-s.x * 0.5f, s.y * 0.5f, 0})};
    // Starts from a real corner, not an empty rectangle, which could pull the origin into the
    // bounds.
    Rect r = Rect::FromMinMax(corners[0], corners[0]);
    for (const Vector3& c : corners) r = r.Encapsulate(c);
    return r;
}

void SpriteRenderer::Draw(RenderContext& context) const {
    if (const Skeleton* skeleton = DrawnSkeleton()) {
        if (!GetComponent<SkeletonComponent>()->meshVisible()) return;
        SkeletonPaint paint;
        paint.toScreen = context.LocalToScreen(transform());
        // The colour belongs to the stand-in; only its alpha fades the skeleton.
        paint.tint = {1.0f, 1.0f, 1.0f, m_color.a};
        paint.flash = Mathf::Clamp01(GetFloat("_FillPhase"));
        paint.flashColor = GetColor("_FillColor");
        m_skeletonPainter.Pose(*skeleton);
        m_skeletonPainter.Paint(context.list, *skeleton, paint, context.metrics);
        return;
    }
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
    // In the other modes tileSize stays zero, which the painter takes as not tiled.
    if (m_drawMode == SpriteDrawMode::Tiled) paint.tileSize = def.size;
    SpritePainter::Paint(context.list, paint, context.metrics);
}

}  // namespace engine
