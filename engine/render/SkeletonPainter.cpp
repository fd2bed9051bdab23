/*
 * Places a skeleton's bones and turns each slot's region attachment into one sprite paint. Pose or
 * PoseSetup fills m_bones in skeleton space; Bounds and Paint read that list, so one of the two
 * must have run for the same skeleton first. Both readers set the attachment's offsets on its
 * bone, and Paint then carries the result through the caller's screen map and hands it to
 * SpritePainter.
 */
#include "engine/render/SkeletonPainter.h"

#include <cmath>

#include "engine/anim/Skeleton.h"
#include "engine/core/Mathf.h"
#include "engine/render/SpritePainter.h"
#include "engine/render/SpriteTable.h"

namespace engine {

namespace {

// Applies l first and p second, so the parent goes on the left; swapping them would move a child
// along the wrong axes. With a parent that only scales x by -1, a child at tx 5 lands at -5.
Bone::Affine Multiply(const Bone::Affine& p, const Bone::Affine& l) {
    return {p.a * l.a + p.b * l.c, p.a * l.b + p.b * l.d,          p.c * l.a + p.d * l.c,
            p.c * l.b + p.d * l.d, p.a * l.tx + p.b * l.ty + p.tx, p.c * l.tx + p.d * l.ty + p.ty};
}

// Scales, then turns counter-clockwise, then moves. With 90 degrees and sx 2 the x axis (a, c)
// becomes (0, 2): twice as long and pointing along +y.
Bone::Affine Local(float x, float y, float degrees, float sx, float sy) {
    float rad = degrees * Mathf::DEG_2_RAD;
    float cs = std::cos(rad), sn = std::sin(rad);
    return {cs * sx, -sn * sy, sn * sx, cs * sy, x, y};
}

// The sprite an attachment draws with, or nullptr when it draws nothing.
const SpriteDef* SpriteOf(const Attachment* attachment) {
    // HasDrawable, Bounds and Paint all ask here, so they agree on which slots count.
    if (!attachment || attachment->type != "region") return nullptr;
    return SpriteTable::Find(attachment->name);
}

// The attachment's rectangle in its own units: its size, else its sprite's native size.
Rect AttachmentRect(const Attachment& attachment, const SpriteDef& sprite) {
    // Width and height fall back separately, so an attachment may set one and take the other from
    // the sprite.
    Vector2 size{attachment.width > 0.0f ? attachment.width : sprite.size.x,
                 attachment.height > 0.0f ? attachment.height : sprite.size.y};
    return Rect::FromCenter({0, 0}, size);
}

// The attachment's placement in skeleton space: on its bone, moved and turned by its offsets.
Bone::Affine Placement(const Bone::Affine& bone, const Attachment& attachment) {
    // The scale stays 1 because the attachment's size is already in AttachmentRect.
    return Multiply(bone, Local(attachment.x, attachment.y, attachment.rotation, 1.0f, 1.0f));
}

Affine2D ToScreen(const Affine2D& screen, const Bone::Affine& m) {
    Affine2D out;
    out.origin = screen.Apply({m.tx, m.ty});
    // The axes are directions and go through the screen axes alone; the screen's origin enters
    // once, through the mapped origin above.
    out.xAxis = screen.xAxis * m.a + screen.yAxis * m.c;
    out.yAxis = screen.xAxis * m.b + screen.yAxis * m.d;
    return out;
}

}  // namespace

bool SkeletonPainter::HasDrawable(const Skeleton& skeleton) {
    for (const Slot& slot : skeleton.slots()) {
        if (SpriteOf(slot.attachment())) return true;
    }
    return false;
}

void SkeletonPainter::Pose(const Skeleton& skeleton) {
    const std::vector<Bone>& bones = skeleton.bones();
    m_bones.resize(bones.size());
    // The skeleton's scale sits in the root, so every bone inherits it, a mirroring -1 included.
    const Bone::Affine root{skeleton.scaleX, 0.0f, 0.0f, skeleton.scaleY, 0.0f, 0.0f};
    // The data lists parents before their children.
    for (size_t i = 0; i < bones.size(); ++i) {
        const Bone& b = bones[i];
        int parent = b.data().parentIndex;
        // A parent counts only when it comes earlier in the list, as its entry is then already
        // worked out in this pass. A later one would still hold values from before, so such a bone
        // is set on the root, as is a bone with a negative parent index.
        const Bone::Affine& base =
            parent >= 0 && static_cast<size_t>(parent) < i ? m_bones[static_cast<size_t>(parent)] : root;
        m_bones[i] = Multiply(base, Local(b.x, b.y, b.rotation, b.scaleX, b.scaleY));
    }
}

void SkeletonPainter::PoseSetup(const Skeleton& skeleton) {
    const std::vector<BoneData>& bones = skeleton.data().bones();
    // Fills the same list as Pose, so Bounds and Paint work on the setup pose until Pose is called
    // again.
    m_bones.resize(bones.size());
    const Bone::Affine root{skeleton.scaleX, 0.0f, 0.0f, skeleton.scaleY, 0.0f, 0.0f};
    for (size_t i = 0; i < bones.size(); ++i) {
        const BoneData& b = bones[i];
        const Bone::Affine& base = b.parentIndex >= 0 && static_cast<size_t>(b.parentIndex) < i
                                       ? m_bones[static_cast<size_t>(b.parentIndex)]
                                       : root;
        m_bones[i] = Multiply(base, Local(b.x, b.y, b.rotation, b.scaleX, b.scaleY));
    }
}

bool SkeletonPainter::Bounds(const Skeleton& skeleton, Rect& out) const {
    bool any = false;
    for (const Slot& slot : skeleton.slots()) {
        const Attachment* attachment = slot.attachment();
        const SpriteDef* sprite = SpriteOf(attachment);
        // A negative index turns into a huge size_t and is caught by the range check below.
        size_t bone = static_cast<size_t>(slot.data().boneIndex);
        if (!sprite || bone >= m_bones.size()) continue;
        Bone::Affine m = Placement(m_bones[bone], *attachment);
        Rect r = AttachmentRect(*attachment, *sprite);
        // All four corners are needed, since a turned bone can make any of them the outermost.
        const Vector2 corners[4] = {r.min(), {r.xMax(), r.yMin()}, r.max(), {r.xMin(), r.yMax()}};
        for (Vector2 c : corners) {
            Vector2 p{m.a * c.x + m.b * c.y + m.tx, m.c * c.x + m.d * c.y + m.ty};
            // The first corner starts the rectangle, so whatever the caller had in out does not
            // widen the result. With nothing drawable, out is left as it was.
            out = any ? out.Encapsulate(p) : Rect::FromMinMax(p, p);
            any = true;
        }
    }
    return any;
}

void SkeletonPainter::Paint(DrawList& list, const Skeleton& skeleton, const SkeletonPaint& paint,
                            const TextMetrics& metrics) const {
    const Color tint = SpritePainter::Multiply(paint.tint, skeleton.color);
    for (const Slot& slot : skeleton.slots()) {
        const Attachment* attachment = slot.attachment();
        const SpriteDef* sprite = SpriteOf(attachment);
        size_t bone = static_cast<size_t>(slot.data().boneIndex);
        if (!sprite || bone >= m_bones.size()) continue;
        SpritePaint p;
        p.sprite = sprite;
        p.local = AttachmentRect(*attachment, *sprite);
        p.toScreen = ToScreen(paint.toScreen, Placement(m_bones[bone], *attachment));
        // Colours multiply from the inside out: attachment, slot, then the skeleton and renderer
        // tint combined once before the loop.
        p.tint = SpritePainter::Multiply(SpritePainter::Multiply(attachment->color, slot.color), tint);
        p.flash = paint.flash;
        p.flashColor = paint.flashColor;
        p.grayscale = paint.grayscale;
        SpritePainter::Paint(list, p, metrics);
    }
}

}  // namespace engine
