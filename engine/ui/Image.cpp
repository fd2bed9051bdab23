/*
 * Draws a UI image and works out the shape of a partly filled one. Paint first lets PaintSkeleton
 * take over, and builds a sprite paint only when that returns false, so type and fill have no
 * effect on a skeleton. DrawRect is the common frame: the skeleton is fitted into it, the sprite
 * drawn in it and the bar or pie of FillPolygon cut out of it. Angles are in degrees,
 * counter-clockwise from the right, with y pointing up.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/SkeletonComponent.h"
#include "engine/core/Mathf.h"
#include "engine/render/SpritePainter.h"
#include "engine/render/SpriteTable.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

constexpr float STEP_DEGREES = 5.0f;

// Where a ray from p (inside or on the edge of r) along the angle leaves the rectangle.
Vector2 Exit(const Rect& r, Vector2 p, float degrees) {
    // The direction has unit length, so t is a distance and the smallest one belongs to the first
    // side hit. The 1e-6 limits leave out a side the ray runs almost parallel to, which avoids
    // dividing by nearly zero.
    float a = degrees * Mathf::DEG_2_RAD;
    Vector2 d{std::cos(a), std::sin(a)};
    float t = Mathf::INFINITY_F;
    if (d.x > 1e-6f) t = std::min(t, (r.xMax() - p.x) / d.x);
    if (d.x < -1e-6f) t = std::min(t, (r.xMin() - p.x) / d.x);
    if (d.y > 1e-6f) t = std::min(t, (r.yMax() - p.y) / d.y);
    if (d.y < -1e-6f) t = std::min(t, (r.yMin() - p.y) / d.y);
    // A start outside the rectangle can give a negative distance; zero keeps the point at p.
    if (t == Mathf::INFINITY_F || t < 0.0f) t = 0.0f;
    return p + d * t;
}

// The centre comes first, then steps + 1 rim points: a 90 degree sweep takes 18 steps and gives 20
// points in all. A negative sweep runs clockwise. At least one step is taken, so a zero sweep does
// not divide by zero.
std::vector<Vector2> Pie(const Rect& r, Vector2 centre, float from, float sweep) {
    std::vector<Vector2> out{centre};
    int steps = std::max(1, static_cast<int>(std::ceil(std::fabs(sweep) / STEP_DEGREES)));
    for (int i = 0; i <= steps; ++i)
        out.push_back(Exit(r, centre, from + sweep * static_cast<float>(i) / static_cast<float>(steps)));
    return out;
}

}  // namespace

void Image::Fields(FieldVisitor& v) {
    Graphic::Fields(v);
    v.Field("m_sprite", m_sprite);
    v.Field("m_type", m_type);
    v.Field("m_fillMethod", m_fillMethod);
    v.Field("m_fillAmount", m_fillAmount);
    v.Field("m_fillOrigin", m_fillOrigin);
    v.Field("m_fillClockwise", m_fillClockwise);
    v.Field("m_preserveAspect", m_preserveAspect);
    // Clamped after the visit, because the visitor gets the field by reference and may leave a
    // value outside 0..1 in it.
    m_fillAmount = Mathf::Clamp01(m_fillAmount);
}

void Image::SetFillAmount(float amount) { m_fillAmount = Mathf::Clamp01(amount); }

// The zero without a sprite adds nothing where LayoutUtility takes the largest natural size.
float Image::preferredWidth() const {
    return m_sprite.empty() ? 0.0f : SpriteTable::Get(m_sprite).size.x * SpriteTable::pixelsPerUnit();
}

float Image::preferredHeight() const {
    return m_sprite.empty() ? 0.0f : SpriteTable::Get(m_sprite).size.y * SpriteTable::pixelsPerUnit();
}

void Image::SetNativeSize() {
    if (m_sprite.empty()) return;
    if (RectTransform* rt = rectTransform()) rt->SetSizeDelta({preferredWidth(), preferredHeight()});
}

Rect Image::DrawRect() const {
    RectTransform* rt = rectTransform();
    Rect r = rt ? rt->rect() : Rect{};
    if (!m_preserveAspect || m_sprite.empty() || r.width <= 0.0f || r.height <= 0.0f) return r;
    Vector2 native = SpriteTable::Get(m_sprite).size;
    float aspect = native.x / native.y;
    // A frame relatively wider than the sprite keeps its height, any other keeps its width: a
    // square sprite in 200 by 100 becomes 100 by 100.
    Vector2 size =
        r.width / r.height > aspect ? Vector2{r.height * aspect, r.height} : Vector2{r.width, r.width / aspect};
    return Rect::FromCenter(r.center(), size);
}

std::vector<Vector2> Image::FillPolygon() const {
    Rect r = DrawRect();
    std::vector<Vector2> whole{r.min(), {r.xMax(), r.yMin()}, r.max(), {r.xMin(), r.yMax()}};
    if (m_type != ImageType::Filled || m_fillAmount >= 1.0f) return whole;
    float f = m_fillAmount;
    int origin = m_fillOrigin;
    switch (m_fillMethod) {
        case FillMethod::Horizontal: {
            float w = r.width * f;
            // Any origin other than 1 counts as 0 for a bar; the wrapping further down serves the
            // pies only.
            Rect part = origin == 1 ? Rect{r.xMax() - w, r.y, w, r.height} : Rect{r.x, r.y, w, r.height};
            return {part.min(), {part.xMax(), part.yMin()}, part.max(), {part.xMin(), part.yMax()}};
        }
        case FillMethod::Vertical: {
            float h = r.height * f;
            Rect part = origin == 1 ? Rect{r.x, r.yMax() - h, r.width, h} : Rect{r.x, r.y, r.width, h};
            return {part.min(), {part.xMax(), part.yMin()}, part.max(), {part.xMin(), part.yMax()}};
        }
        case FillMethod::Radial90:
        case FillMethod::Radial180:
        case FillMethod::Radial360:
            break;
    }
    // Only pies get here. The empty polygon tells Paint to draw nothing, whereas a bar at zero has
    // already returned four points.
    if (f <= 0.0f) return {};
    // Wraps any origin, negative ones too, into 0..3 so that it can index the arrays below: -1
    // becomes 3 and 5 becomes 1.
    origin = ((origin % 4) + 4) % 4;
    float range = 360.0f;
    Vector2 centre = r.center();
    float clockwiseStart = -90.0f + 90.0f * static_cast<float>(origin);
    if (m_fillMethod == FillMethod::Radial90) {
        range = 90.0f;
        const Vector2 corners[] = {r.min(), {r.xMin(), r.yMax()}, r.max(), {r.xMax(), r.yMin()}};
        centre = corners[origin];
        // Corner 0 starts at 90 degrees, up the left side, and sweeps clockwise towards 0, along
        // the bottom. Each further corner turns that start by -90.
        clockwiseStart = 90.0f - 90.0f * static_cast<float>(origin);
    } else if (m_fillMethod == FillMethod::Radial180) {
        range = 180.0f;
        const Vector2 edges[] = {
            {r.center().x, r.yMin()}, {r.xMin(), r.center().y}, {r.center().x, r.yMax()}, {r.xMax(), r.center().y}};
        centre = edges[origin];
        clockwiseStart = 180.0f - 90.0f * static_cast<float>(origin);
    }
    float sweep = range * f;
    if (m_fillClockwise) return Pie(r, centre, clockwiseStart, -sweep);
    // Counter-clockwise, a quarter or half pie starts from the other end of its range: Radial90 at
    // corner 0 with amount 0.5 covers 0 to 45 degrees instead of 90 to 45. A full circle starts at
    // the same angle both ways.
    float start = range >= 360.0f ? clockwiseStart : clockwiseStart - range;
    return Pie(r, centre, start, sweep);
}

bool Image::PaintSkeleton(const GraphicPaint& paint) const {
    const SkeletonComponent* owner = GetComponent<SkeletonComponent>();
    const Skeleton* skeleton = owner ? owner->skeleton() : nullptr;
    if (!skeleton || !SkeletonPainter::HasDrawable(*skeleton)) return false;
    // True with nothing drawn: a hidden mesh must not make Paint fall back to the sprite.
    if (!owner->meshVisible()) return true;
    // Fitted by the setup pose, so that the animations move within the frame, not the frame.
    Rect frame = DrawRect();
    Rect setup;
    // Order matters, as one painter serves both poses: the bounds are taken after the setup pose,
    // and the current pose is set only afterwards, just before painting.
    m_skeletonPainter.PoseSetup(*skeleton);
    if (!m_skeletonPainter.Bounds(*skeleton, setup) || frame.width <= 0.0f || frame.height <= 0.0f) return true;
    float scale = SpriteTable::pixelsPerUnit();
    // The tighter side wins: a setup pose of 4 by 2 in a 200 by 200 frame allows 50 and 100, so at
    // most 50 is used. A side of zero length sets no limit and is not divided by.
    if (setup.width > 0.0f) scale = std::min(scale, frame.width / setup.width);
    if (setup.height > 0.0f) scale = std::min(scale, frame.height / setup.height);
    // Puts the scaled centre of the setup pose on the centre of the frame.
    Vector2 offset = frame.center() - setup.center() * scale;
    SkeletonPaint p;
    p.toScreen.origin = paint.toScreen.Apply(offset);
    p.toScreen.xAxis = paint.toScreen.xAxis * scale;
    p.toScreen.yAxis = paint.toScreen.yAxis * scale;
    // The colour belongs to the stand-in; only its alpha fades the skeleton.
    p.tint = DrawColor({1.0f, 1.0f, 1.0f, color().a}, paint.alpha);
    p.grayscale = isGrayscale();
    m_skeletonPainter.Pose(*skeleton);
    m_skeletonPainter.Paint(paint.context.list, *skeleton, p, paint.context.metrics);
    return true;
}

void Image::Paint(const GraphicPaint& paint) const {
    if (PaintSkeleton(paint)) return;
    SpritePaint p;
    p.sprite = m_sprite.empty() ? nullptr : &SpriteTable::Get(m_sprite);
    p.local = DrawRect();
    p.toScreen = paint.toScreen;
    p.tint = DrawColor(color(), paint.alpha);
    p.grayscale = isGrayscale();
    if (m_type == ImageType::Tiled && p.sprite) p.tileSize = p.sprite->size * SpriteTable::pixelsPerUnit();
    if (m_type == ImageType::Filled && m_fillAmount < 1.0f) {
        p.fillPolygon = FillPolygon();
        if (p.fillPolygon.empty()) return;
        p.drawLabel = false;
    }
    SpritePainter::Paint(paint.context.list, p, paint.context.metrics);
}

}  // namespace engine
