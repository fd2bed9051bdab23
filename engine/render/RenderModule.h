#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/EngineModule.h"
#include "engine/core/Object.h"
#include "engine/render/DrawList.h"
#include "engine/render/Rect.h"

namespace engine {

class Camera;
class DrawSource;
class Renderer;
class RenderBackend;
class TextMetrics;

/// Plugs drawing into the frame loop. In the Render turn of each frame it moves the cameras
/// (virtual-camera brains and impulses), lets draw sources (the UI) prepare, builds the frame's
/// draw list — per camera in depth order, world renderers sorted by layer, order and depth,
/// then screen overlays — tells renderers' objects what came into or went out of view, and
/// hands the list to the backend, if any. Without a backend the list is built only when
/// lastFrame asks for it; what is in view is worked out every frame all the same, for the
/// renderers whose objects have visibility hooks (the others answer isVisible from the
/// cameras of the last frame). Install once after each Engine::Boot; shutting the engine down
/// clears the backend, sources, impulses, sprite table and sorting layers.
class RenderModule final : public EngineModule {
public:
    /// Adds the module to the running engine and registers the render component types.
    static RenderModule& Install();
    static RenderModule& Instance();
    /// Registers Camera, SpriteRenderer, LineRenderer, TextMesh and the camera-rig types
    /// for loading from data.
    static void RegisterComponents();

    /// The backend frames go to (not owned; nullptr: none).
    void SetBackend(RenderBackend* backend) { m_backend = backend; }
    RenderBackend* backend() const { return m_backend; }
    /// The measure used to lay text out (not owned; nullptr: the fixed estimate).
    void SetTextMetrics(const TextMetrics* metrics) { m_metrics = metrics; }
    static const TextMetrics& textMetrics();
    void AddSource(DrawSource& source);
    void RemoveSource(DrawSource& source);

    /// The draw list of the last frame (built now if no backend took it).
    const DrawList& lastFrame() const;
    /// Builds a frame now (what Render does, without moving the cameras).
    void BuildFrame();
    /// Number of frames whose visibility has been worked out so far.
    uint64_t visibilityPasses() const { return m_passes; }
    /// True when some camera of the last frame that was worked out sees `renderer` where it is now.
    bool SeenInLastFrame(const Renderer& renderer) const;

    void Render() override;
    void Shutdown() override;

private:
    // What one camera saw of the world.
    struct View {
        Rect seen;
        uint32_t mask = 0;
    };

    void PrepareSources();
    void DrawFrameList();
    void DrawCamera(const class Camera& camera, bool first);
    /// Tells the objects with visibility hooks what came into or went out of view.
    void UpdateVisibility();
    /// Rebuilds the list of renderers whose objects have visibility hooks (a component that
    /// has them was added somewhere).
    void FindListeners();
    bool InSomeView(const Renderer& renderer) const;

    RenderBackend* m_backend = nullptr;
    const TextMetrics* m_metrics = nullptr;
    std::vector<DrawSource*> m_sources;
    DrawList m_frame;
    bool m_frameStale = false;  // the last frame was not drawn into m_frame
    std::vector<View> m_views;  // the cameras of the last visibility pass
    uint64_t m_passes = 0;
    uint64_t m_listenersAdded = 0;  // GameObject::visibilityListenersAdded() at the last FindListeners
    std::vector<std::pair<ObjectId, bool>> m_visibility;
    // Scratch lists kept between frames, so a frame allocates nothing.
    std::vector<DrawSource*> m_preparing;
    std::vector<Camera*> m_cameras;
};

}  // namespace engine
