#pragma once

namespace engine {

class DrawList;

/// Turns a frame's draw list into pixels (a window, an offscreen surface). Without a backend
/// the render module still builds every frame, so visibility and tests work headless.
class RenderBackend {
public:
    virtual ~RenderBackend() = default;
    /// Draws and shows one frame.
    virtual void Present(const DrawList& frame) = 0;
};

}  // namespace engine
