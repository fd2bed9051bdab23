#pragma once

#include <vector>

#include "engine/anim/Bone.h"
#include "engine/core/Color.h"
#include "engine/render/Affine2D.h"
#include "engine/render/DrawList.h"
#include "engine/render/Rect.h"
#include "engine/render/TextMetrics.h"

namespace engine {

class Skeleton;

/// How a posed skeleton is drawn this time: the map from skeleton space to screen pixels and
/// the colours laid over every attachment.
struct SkeletonPaint {
    Affine2D toScreen;
    /// Multiplies the attachments' colours (the renderer's colour, a canvas group's alpha).
    Color tint = Color::white();
    /// Blends every fill towards flashColor (0 none, 1 all), e.g. a hit flash.
    float flash = 0.0f;
    Color flashColor = Color::white();
    bool grayscale = false;
};

/// Draws a running skeleton: each slot's attachment — the sprite of the sprite table named by
/// the attachment, at the attachment's size and place on its bone — in slot order, tinted by
/// the attachment's, the slot's and the skeleton's colours. The bones' placements include the
/// skeleton's scale, so a skeleton flipped with scaleX -1 draws mirrored. Only "region"
/// attachments draw; a skeleton none of whose slots shows an attachment the table knows draws
/// nothing (its object's own sprite stands in). One painter belongs to one renderer and keeps
/// its scratch list of bone placements between frames, so drawing allocates nothing of its own.
class SkeletonPainter {
public:
    /// True when some slot shows a region attachment whose name the sprite table knows.
    static bool HasDrawable(const Skeleton& skeleton);

    /// Works out every bone's placement in skeleton space from its current pose.
    void Pose(const Skeleton& skeleton);
    /// The same from the data's setup pose (what a UI frame fits the skeleton with).
    void PoseSetup(const Skeleton& skeleton);
    /// The skeleton-space area of what Paint would draw after the last Pose; false when nothing.
    bool Bounds(const Skeleton& skeleton, Rect& out) const;
    /// Draws the slots of the skeleton as placed by the last Pose.
    void Paint(DrawList& list, const Skeleton& skeleton, const SkeletonPaint& paint, const TextMetrics& metrics) const;

private:
    std::vector<Bone::Affine> m_bones;
};

}  // namespace engine
