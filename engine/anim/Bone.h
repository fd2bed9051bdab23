#pragma once

#include <cstdint>
#include <string>

#include "engine/anim/BoneData.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace engine {

class Skeleton;
class Transform;

/// The local pose of a bone (relative to its parent), as Bone's own public fields.
struct BonePose {
    /// Position (units), rotation (degrees), scale.
    float x = 0.0f;
    float y = 0.0f;
    float rotation = 0.0f;
    float scaleX = 1.0f;
    float scaleY = 1.0f;
};

/// A bone of a running skeleton. Its local pose (relative to the parent) is set by animations
/// and by code; positions in "skeleton space" include the parents and the skeleton's own
/// scale, and are computed when asked, so a local change shows at once. The last placement
/// is kept and served again while the pose it came from (this bone's, its parents', the
/// skeleton's scale) holds the same bits.
class Bone : public BonePose {
public:
    Bone(const BoneData& data, Skeleton& skeleton);

    const BoneData& data() const { return *m_data; }
    const std::string& name() const { return m_data->name; }
    int index() const { return m_data->index; }
    /// The parent bone, or nullptr for a root.
    Bone* parent() const;

    Vector2 localPosition() const { return {x, y}; }
    void SetLocalPosition(Vector2 position) {
        x = position.x;
        y = position.y;
    }
    /// Back to the setup pose of the data.
    void SetToSetupPose();

    /// Position in skeleton space (before the skeleton object's Transform).
    Vector2 skeletonPosition() const;
    /// Rotation in skeleton space, degrees.
    float skeletonRotation() const;
    /// World position through the skeleton object's Transform.
    Vector3 GetWorldPosition(const Transform& skeletonTransform) const;
    /// A skeleton-space point in this bone's own coordinates.
    Vector2 WorldToLocal(Vector2 skeletonPoint) const;
    /// A point in this bone's coordinates in skeleton space.
    Vector2 LocalToWorld(Vector2 localPoint) const;

    /// A 2D affine placement: p' = (a x + b y + tx, c x + d y + ty).
    struct Affine {
        float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    };
    /// This bone's placement in skeleton space.
    Affine SkeletonMatrix() const;

private:
    // The placement in skeleton space, made again only when its inputs changed.
    const Affine& Placement() const;
    bool PlacementHolds(const Bone* parent) const;
    void Place(const Bone* parent) const;

    const BoneData* m_data;
    Skeleton* m_skeleton;
    mutable bool m_placed = false;
    // Compared with the pose bit for bit (a -0 rotation or a NaN is a pose of its own).
    mutable BonePose m_placedPose;
    // A root's: the skeleton scale it was placed with; a child's: its parent's m_placements.
    mutable float m_placedScaleX = 0.0f;
    mutable float m_placedScaleY = 0.0f;
    mutable uint64_t m_placedParent = 0;
    // Counts the placements made (children compare it to see their parent moved).
    mutable uint64_t m_placements = 0;
    mutable Affine m_placement;
};

}  // namespace engine
