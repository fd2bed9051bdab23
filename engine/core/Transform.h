#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace engine {

/// Placement of a game object: local position, rotation about z (degrees) and scale relative to
/// its parent, and the parent/child tree. Every game object has exactly one. The local-to-world
/// matrix is kept until this placement or a parent's changes, so world points cost a multiply.
class Transform final : public Component {
    ENGINE_COMPONENT(Transform)

    Transform() = default;

    Vector3 localPosition() const { return m_localPosition; }
    void SetLocalPosition(Vector3 position);
    /// World position.
    Vector3 position() const;
    void SetPosition(Vector3 position);
    /// Local rotation about z, degrees.
    float localRotationZ() const { return m_localRotationZ; }
    void SetLocalRotationZ(float degrees);
    /// World rotation about z, degrees (the sum of the chain of local rotations).
    float rotationZ() const;
    void SetRotationZ(float degrees);
    Vector3 localScale() const { return m_localScale; }
    void SetLocalScale(Vector3 scale);
    /// World scale (product of the chain of local scales).
    Vector3 lossyScale() const;
    /// Moves by a world offset.
    void Translate(Vector3 offset) { SetPosition(position() + offset); }

    /// Local point -> world point.
    Vector3 TransformPoint(Vector3 local) const;
    /// World point -> local point.
    Vector3 InverseTransformPoint(Vector3 world) const;
    /// Local direction -> world direction (rotation only).
    Vector3 TransformDirection(Vector3 local) const;
    /// World direction -> local direction (rotation only).
    Vector3 InverseTransformDirection(Vector3 world) const;
    /// The object's local x axis in world space.
    Vector3 right() const { return TransformDirection({1, 0, 0}); }
    /// The object's local y axis in world space.
    Vector3 up() const { return TransformDirection({0, 1, 0}); }

    Transform* parent() const { return m_parent; }
    /// Moves under `parent` (nullptr: to the scene root). With worldPositionStays the world
    /// position, rotation and scale are kept; otherwise the local ones are. A parent inside this
    /// object's own subtree is refused with an error line.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform* root();
    int childCount() const { return static_cast<int>(m_children.size()); }
    Transform* GetChild(int index) const;
    /// A child by name, or by a slash path of names ("arm/hand"); nullptr when missing.
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform& ancestor) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(1 << 30); }

    /// Set whenever the placement of this object or a parent changes; cleared by whoever watches
    /// (the physics module) with SetHasChanged(false).
    bool hasChanged() const { return m_hasChanged; }
    void SetHasChanged(bool changed);
    /// Counts changes of the world matrix of this object (its placement or a parent's): equal
    /// values mean it stands as it did (what renderers keep their bounds by).
    uint32_t placementRevision() const {
        WorldMatrix();
        return m_placementRevision;
    }
    /// Counts placement changes of any Transform: equal values mean that nothing moved, turned
    /// or was scaled in between (what the UI checks before it looks at its canvases one by one).
    static uint64_t placementChanges() { return s_placementChanges; }

private:
    friend class GameObject;
    friend class Scene;
    friend class EngineLoop;

    struct Affine {
        float a, b, c, d, tx, ty;  // x' = a x + b y + tx, y' = c x + d y + ty
        float z;
    };
    Affine LocalMatrix() const;
    /// The local-to-world matrix, kept until this placement or a parent's changes.
    const Affine& WorldMatrix() const;
    /// Marks this placement and every one under it as changed. A subtree marked before that
    /// is still waiting (dirty, nothing cleared in it since) is not walked again.
    void MarkChanged();
    void DetachFromParent();

    static inline uint64_t s_placementChanges = 0;

    Vector3 m_localPosition;
    float m_localRotationZ = 0.0f;
    Vector3 m_localScale = Vector3::one();
    Transform* m_parent = nullptr;
    std::vector<Transform*> m_children;
    // A dirty transform has only dirty children: computing a world matrix computes the parents'.
    mutable Affine m_world{};
    mutable bool m_worldDirty = true;
    mutable uint32_t m_placementRevision = 0;  // world matrices computed
    bool m_hasChanged = true;
    // This transform and all under it were marked changed and none cleared since (with the
    // dirty flag: all of them still wait for their matrix).
    bool m_subtreeMarked = false;
};

}  // namespace engine
