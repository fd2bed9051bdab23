/*
 * Turns each bone's local pose into a placement in skeleton space and answers position, rotation
 * and point conversions from it. Placement() walks from the bone up to its root and then back
 * down, where PlacementHolds decides whether a stored result still fits and Place rebuilds it if
 * not. Writing a pose field needs no notice to the cache, as the comparison finds the change at
 * the next read.
 */
#include "engine/anim/Bone.h"

#include <bit>
#include <cmath>
#include <cstring>

#include "engine/anim/Skeleton.h"
#include "engine/core/Mathf.h"
#include "engine/core/Transform.h"

namespace engine {

namespace {

// Applies l first and p second, so the child's offset is turned and scaled by the parent before
// the parent's offset is added.
Bone::Affine Multiply(const Bone::Affine& p, const Bone::Affine& l) {
    Bone::Affine r;
    r.a = p.a * l.a + p.b * l.c;
    r.b = p.a * l.b + p.b * l.d;
    r.c = p.c * l.a + p.d * l.c;
    r.d = p.c * l.b + p.d * l.d;
    r.tx = p.a * l.tx + p.b * l.ty + p.tx;
    r.ty = p.c * l.tx + p.d * l.ty + p.ty;
    return r;
}

bool SameBits(float a, float b) { return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b); }

}  // namespace

Bone::Bone(const BoneData& data, Skeleton& skeleton) : m_data(&data), m_skeleton(&skeleton) { SetToSetupPose(); }

Bone* Bone::parent() const {
    int p = m_data->parentIndex;
    return p < 0 ? nullptr : &m_skeleton->bones()[static_cast<size_t>(p)];
}

void Bone::SetToSetupPose() {
    x = m_data->x;
    y = m_data->y;
    rotation = m_data->rotation;
    scaleX = m_data->scaleX;
    scaleY = m_data->scaleY;
}

Bone::Affine Bone::SkeletonMatrix() const { return Placement(); }

// Inline: a read walks the whole chain above the bone, and most links still hold.
inline bool Bone::PlacementHolds(const Bone* parent) const {
    // Padding would bring bytes without a defined value into the memcmp below, and an equal pose
    // could then look changed.
    static_assert(sizeof(BonePose) == 5 * sizeof(float), "a pose is compared as its bytes");
    const BonePose& pose = *this;
    if (!m_placed || std::memcmp(&pose, &m_placedPose, sizeof(BonePose)) != 0) return false;
    // The parent's counter goes up at each Place, so a different number means this bone was placed
    // against an older parent.
    if (parent) return parent->m_placements == m_placedParent;
    return SameBits(m_skeleton->scaleX, m_placedScaleX) && SameBits(m_skeleton->scaleY, m_placedScaleY);
}

void Bone::Place(const Bone* parent) const {
    float rad = rotation * Mathf::DEG_2_RAD;
    float cs = std::cos(rad);
    float sn = std::sin(rad);
    Affine local{cs * scaleX, -sn * scaleY, sn * scaleX, cs * scaleY, x, y};
    Affine base;
    if (parent) {
        // Takes the parent's stored result as it is, so the parent must be brought up to date
        // first.
        base = parent->m_placement;
        m_placedParent = parent->m_placements;
    } else {
        base.a = m_skeleton->scaleX;
        base.d = m_skeleton->scaleY;
        m_placedScaleX = m_skeleton->scaleX;
        m_placedScaleY = m_skeleton->scaleY;
    }
    m_placement = Multiply(base, local);
    m_placedPose = *this;
    m_placed = true;
    ++m_placements;
}

const Bone::Affine& Bone::Placement() const {
    // The chain up to the root, then placed downwards, each link again only when its pose or
    // its parent's placement changed. A chain deeper than the buffer has its upper part
    // placed first.
    constexpr int CHAIN = 16;
    const Bone* chain[CHAIN];
    int length = 0;
    const Bone* above = this;
    while (above && length < CHAIN) {
        chain[length++] = above;
        above = above->parent();
    }
    // With 20 bones from here to the root, the buffer takes 16 and this call places the other 4.
    if (above) (void)above->Placement();
    for (int i = length - 1; i >= 0; --i) {
        const Bone* parent = i + 1 < length ? chain[i + 1] : above;
        if (!chain[i]->PlacementHolds(parent)) chain[i]->Place(parent);
    }
    return m_placement;
}

Vector2 Bone::skeletonPosition() const {
    const Affine& m = Placement();
    return {m.tx, m.ty};
}

float Bone::skeletonRotation() const {
    const Affine& m = Placement();
    // The direction of the bone's x axis, so a negative scaleX reads as a half turn.
    return std::atan2(m.c, m.a) * Mathf::RAD_2_DEG;
}

Vector3 Bone::GetWorldPosition(const Transform& skeletonTransform) const {
    Vector2 p = skeletonPosition();
    return skeletonTransform.TransformPoint(Vector3{p.x, p.y, 0.0f});
}

Vector2 Bone::WorldToLocal(Vector2 point) const {
    const Affine& m = Placement();
    float det = m.a * m.d - m.b * m.c;
    // A zero scale here or higher up flattens the matrix, which then has no inverse to divide by.
    if (std::abs(det) < 1e-12f) return {};
    float dx = point.x - m.tx;
    float dy = point.y - m.ty;
    return {(m.d * dx - m.b * dy) / det, (m.a * dy - m.c * dx) / det};
}

Vector2 Bone::LocalToWorld(Vector2 point) const {
    const Affine& m = Placement();
    return {m.a * point.x + m.b * point.y + m.tx, m.c * point.x + m.d * point.y + m.ty};
}

}  // namespace engine
