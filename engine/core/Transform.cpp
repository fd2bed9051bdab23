/*
 * Keeps a tree of placements and turns local values into world ones and back. The setters write
 * local fields and call MarkChanged, which marks the cached matrices below as stale; WorldMatrix
 * rebuilds one on the next read, bringing stale parents up to date first. World setters convert
 * through the parent and end in the local setters. SetParent keeps both sides of a link in step,
 * the child's m_parent and the parent's m_children, and hands roots to the scene. Code that writes
 * a local field or m_parent directly has to call MarkChanged afterwards.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Scene.h"
#include "engine/platform/Log.h"

namespace engine {

namespace {

// cos and sin of an angle in degrees; an unturned object (the usual case) needs neither call.
void CosSin(float degrees, float& cs, float& sn) {
    float radians = degrees * Mathf::DEG_2_RAD;
    if (radians == 0.0f) {
        cs = 1.0f;
        sn = radians;  // sin keeps the sign of a zero
        return;
    }
    cs = std::cos(radians);
    sn = std::sin(radians);
}

}  // namespace

// Scales first, then turns, then moves. Rotation 90 with scale (2, 1) and no offset gives a = 0, b
// = -1, c = 2, d = 0, so (1, 0) lands on (0, 2).
Transform::Affine Transform::LocalMatrix() const {
    float cs, sn;
    CosSin(m_localRotationZ, cs, sn);
    return {cs * m_localScale.x, -sn * m_localScale.y, sn * m_localScale.x, cs * m_localScale.y,
            m_localPosition.x,   m_localPosition.y,    m_localPosition.z};
}

const Transform::Affine& Transform::WorldMatrix() const {
    if (!m_worldDirty) return m_world;
    Affine local = LocalMatrix();
    if (!m_parent) {
        m_world = local;
    } else {
        const Affine& p = m_parent->WorldMatrix();
        // Parent times local, so the local matrix applies first. z is only added, untouched by
        // scale: parent z 2 and local z 3 give 5.
        m_world = {p.a * local.a + p.b * local.c,
                   p.a * local.b + p.b * local.d,
                   p.c * local.a + p.d * local.c,
                   p.c * local.b + p.d * local.d,
                   p.a * local.tx + p.b * local.ty + p.tx,
                   p.c * local.tx + p.d * local.ty + p.ty,
                   p.z + local.z};
    }
    m_worldDirty = false;
    // Counts rebuilds, not writes: three moves between two reads raise it by one.
    ++m_placementRevision;
    return m_world;
}

void Transform::MarkChanged() {
    ++s_placementChanges;
    m_hasChanged = true;
    m_worldDirty = true;
    for (Transform* child : m_children) {
        // Still dirty with its whole subtree marked: marking it again would change nothing.
        if (child->m_worldDirty && child->m_subtreeMarked) continue;
        child->MarkChanged();
    }
    // Reading a matrix leaves this set, which is why the skip above tests m_worldDirty as well.
    m_subtreeMarked = true;
}

// Clearing walks up until it meets an unmarked transform: a marked one has only marked ones below
// it, so above an unmarked one nothing is marked. Without the walk, MarkChanged could skip this
// transform later and leave m_hasChanged false after a move.
void Transform::SetHasChanged(bool changed) {
    m_hasChanged = changed;
    if (changed) return;
    // The subtrees above no longer hold only changed placements.
    for (Transform* t = this; t && t->m_subtreeMarked; t = t->m_parent) t->m_subtreeMarked = false;
}

void Transform::SetLocalPosition(Vector3 position) {
    m_localPosition = position;
    MarkChanged();
}

Vector3 Transform::position() const {
    if (!m_parent) return m_localPosition;
    // Needs the parent's matrix only, so this transform's own may stay dirty.
    return m_parent->TransformPoint(m_localPosition);
}

void Transform::SetPosition(Vector3 position) {
    SetLocalPosition(m_parent ? m_parent->InverseTransformPoint(position) : position);
}

void Transform::SetLocalRotationZ(float degrees) {
    m_localRotationZ = degrees;
    MarkChanged();
}

float Transform::rotationZ() const {
    // The sum is not wrapped: 350 under a parent at 20 reads 370.
    float total = m_localRotationZ;
    for (Transform* p = m_parent; p; p = p->m_parent) total += p->m_localRotationZ;
    return total;
}

void Transform::SetRotationZ(float degrees) { SetLocalRotationZ(m_parent ? degrees - m_parent->rotationZ() : degrees); }

void Transform::SetLocalScale(Vector3 scale) {
    m_localScale = scale;
    MarkChanged();
}

Vector3 Transform::lossyScale() const {
    Vector3 scale = m_localScale;
    for (Transform* p = m_parent; p; p = p->m_parent) scale = Vector3::Scale(scale, p->m_localScale);
    return scale;
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    const Affine& m = WorldMatrix();
    return {m.a * local.x + m.b * local.y + m.tx, m.c * local.x + m.d * local.y + m.ty, m.z + local.z};
}

// Undoes the move, then applies the inverse of the 2x2 part. With the transform at (10, 0) turned
// by 90, world (10, 2) becomes the offset (0, 2) and then local (2, 0).
Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    const Affine& m = WorldMatrix();
    float det = m.a * m.d - m.b * m.c;
    if (std::fabs(det) < 1e-12f) return {0, 0, world.z - m.z};  // collapsed scale: no inverse
    float x = world.x - m.tx, y = world.y - m.ty;
    return {(m.d * x - m.b * y) / det, (-m.c * x + m.a * y) / det, world.z - m.z};
}

Vector3 Transform::TransformDirection(Vector3 local) const {
    float cs, sn;
    CosSin(rotationZ(), cs, sn);
    return {cs * local.x - sn * local.y, sn * local.x + cs * local.y, local.z};
}

Vector3 Transform::InverseTransformDirection(Vector3 world) const {
    float cs, sn;
    CosSin(-rotationZ(), cs, sn);
    return {cs * world.x - sn * world.y, sn * world.x + cs * world.y, world.z};
}

// Leaves the transform in no list at all, so the caller must add it to a parent or to the scene's
// roots. The erase relies on the parent's list holding this transform.
void Transform::DetachFromParent() {
    if (m_parent) {
        GameObject::StructureChanged(&m_parent->gameObject());
        auto& siblings = m_parent->m_children;
        siblings.erase(std::find(siblings.begin(), siblings.end(), this));
        m_parent = nullptr;
    } else {
        gameObject().scene().RemoveRoot(gameObject());
    }
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    // Setting the same parent again keeps the sibling order too.
    if (parent == m_parent) return;
    if (parent && (parent == this || parent->IsChildOf(*this))) {
        Log::Error("Cannot make '" + parent->gameObject().name + "' the parent of its own ancestor '" +
                   gameObject().name + "'");
        return;
    }
    // World values must be read before detaching, while the old parent chain is still there.
    Vector3 worldPosition = position();
    float worldRotation = rotationZ();
    Vector3 worldScale = lossyScale();

    DetachFromParent();
    // The scene move happens while the object hangs under no parent and before the new link is
    // made.
    if (parent && &parent->gameObject().scene() != &gameObject().scene()) {
        parent->gameObject().scene().MoveSubtreeHere(gameObject());
    }
    m_parent = parent;
    if (parent)
        parent->m_children.push_back(this);
    else
        gameObject().scene().AddRoot(gameObject());

    if (worldPositionStays) {
        Vector3 parentScale = parent ? parent->lossyScale() : Vector3::one();
        // A parent axis scaled to almost nothing can't be divided out, so the world value is kept:
        // 6 under 2 gives 3, 6 under 0 stays 6.
        auto divide = [](float a, float b) { return std::fabs(b) < 1e-12f ? a : a / b; };
        m_localScale = {divide(worldScale.x, parentScale.x), divide(worldScale.y, parentScale.y),
                        divide(worldScale.z, parentScale.z)};
        m_localRotationZ = parent ? worldRotation - parent->rotationZ() : worldRotation;
        m_localPosition = parent ? parent->InverseTransformPoint(worldPosition) : worldPosition;
    }
    // Needed even when the local values stay, as the cached matrix was built from the old parent.
    MarkChanged();
    GameObject::StructureChanged(&gameObject());
    // A root has no parent to switch it off, so it counts as being under an active one.
    gameObject().RefreshActive(!parent || parent->gameObject().activeInHierarchy());
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->m_parent) t = t->m_parent;
    return t;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return m_children[static_cast<size_t>(index)];
}

// Takes one name per round: "arm/hand" looks for "arm" here, then "hand" under it. The first child
// with a matching name is taken and later namesakes are not tried. An empty path gives nullptr.
Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* child : current->m_children) {
            if (child->gameObject().name == part) {
                next = child;
                break;
            }
        }
        if (!next) return nullptr;
        current = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return current == this ? nullptr : const_cast<Transform*>(current);
}

// The walk starts at this transform, so it counts as a child of itself.
bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->m_parent) {
        if (t == &ancestor) return true;
    }
    return false;
}

int Transform::GetSiblingIndex() const {
    const auto& siblings = m_parent ? m_parent->m_children : std::vector<Transform*>{};
    if (!m_parent) {
        const auto& roots = gameObject().scene().GetRootGameObjects();
        auto it = std::find(roots.begin(), roots.end(), &gameObject());
        return static_cast<int>(it - roots.begin());
    }
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

// Roots are left as they are.
void Transform::SetSiblingIndex(int index) {
    if (!m_parent) return;
    auto& siblings = m_parent->m_children;
    siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    // Clamped after the erase, so the size no longer counts this transform: in A, B, C, moving A
    // to 5 gives 2 and the order B, C, A.
    size_t at = std::min(static_cast<size_t>(std::max(index, 0)), siblings.size());
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(at), this);
    GameObject::StructureChanged(&m_parent->gameObject());
}

}  // namespace engine
