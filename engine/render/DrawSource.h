#pragma once

#include <vector>

namespace engine {

class Camera;
struct RenderContext;

/// Something besides world renderers that draws into the frame (the UI). The render module
/// asks it to prepare, then lets it draw in two places: with each camera (camera and world
/// canvases, sorted among the camera's renderers by layer and order) and over everything after
/// the last camera (screen overlays).
class DrawSource {
public:
    /// One piece to sort among a camera's renderers.
    struct Entry {
        int sortingLayer = 0;
        int sortingOrder = 0;
        /// Farther pieces (higher z) draw first among equals.
        float depth = 0.0f;
        /// Handed back to DrawEntry.
        int index = 0;
    };

    virtual ~DrawSource() = default;
    /// Before any drawing of the frame (layout).
    virtual void PrepareFrame() {}
    /// The pieces to draw with this camera.
    virtual void CollectForCamera(const Camera& /*camera*/, std::vector<Entry>& /*out*/) {}
    /// Draws one piece collected for the camera in the context.
    virtual void DrawEntry(int /*index*/, RenderContext& /*context*/) {}
    /// Draws what lies over all cameras.
    virtual void DrawOverlay(RenderContext& /*context*/) {}
};

}  // namespace engine
