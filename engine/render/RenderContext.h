#pragma once

#include "engine/render/Affine2D.h"
#include "engine/render/CameraView.h"
#include "engine/render/DrawList.h"
#include "engine/render/TextMetrics.h"

namespace engine {

class Transform;

/// What a renderer draws with: the frame's draw list, the view of the camera being drawn and
/// the text measure.
struct RenderContext {
    DrawList& list;
    CameraView view;
    const TextMetrics& metrics;

    /// World point -> screen pixels.
    Vector2 ToScreen(Vector3 world) const { return view.WorldToScreen(world); }
    /// The map from a transform's local x/y plane to screen pixels.
    Affine2D LocalToScreen(const Transform& transform) const;
};

}  // namespace engine
