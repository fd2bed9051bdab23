#include "engine/anim/Bone.h"

#include <cmath>

#include "engine/anim/Skeleton.h"
#include "engine/core/Mathf.h"
#include "engine/core/Transform.h"

namespace engine {

namespace {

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

Bone::Affine Bone::SkeletonMatrix() const {
    float rad = rotation * Mathf::DEG_2_RAD;
    float cs = std::cos(rad);
    float sn = std::sin(rad);
    Affine local{cs * scaleX, -sn * scaleY, sn * scaleX, cs * scaleY, x, y};
    Affine base;
    if (Bone* p = parent()) {
        base = p->SkeletonMatrix();
    } else {
        base.a = m_skeleton->scaleX;
        base.d = m_skeleton->scaleY;
    }
    return Multiply(base, local);
}

Vector2 Bone::skeletonPosition() const {
    Affine m = SkeletonMatrix();
    return {m.tx, m.ty};
}

float Bone::skeletonRotation() const {
    Affine m = SkeletonMatrix();
    return std::atan2(m.c, m.a) * Mathf::RAD_2_DEG;
}

Vector3 Bone::GetWorldPosition(const Transform& skeletonTransform) const {
    Vector2 p = skeletonPosition();
    return skeletonTransform.TransformPoint(Vector3{p.x, p.y, 0.0f});
}

Vector2 Bone::WorldToLocal(Vector2 point) const {
    Affine m = SkeletonMatrix();
    float det = m.a * m.d - m.b * m.c;
    if (std::abs(det) < 1e-12f) return {};
    float dx = point.x - m.tx;
    float dy = point.y - m.ty;
    return {(m.d * dx - m.b * dy) / det, (m.a * dy - m.c * dx) / det};
}

Vector2 Bone::LocalToWorld(Vector2 point) const {
    Affine m = SkeletonMatrix();
    return {m.a * point.x + m.b * point.y + m.tx, m.c * point.x + m.d * point.y + m.ty};
}

}  // namespace engine
