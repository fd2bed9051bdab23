#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/EngineModule.h"
#include "engine/core/Object.h"
#include "engine/render/DrawList.h"

namespace engine {

class DrawSource;
class Renderer;
class RenderBackend;
class TextMetrics;

/// Plugs drawing into the frame loop. In the Render turn of each frame it moves the cameras
/// (virtual-camera brains and impulses), lets draw sources (the UI) prepare, builds the frame's
/// draw list — per camera in depth order, world renderers sorted by layer, order and depth,
/// then screen overlays — tells renderers' objects what came into or went out of view, and
/// hands the list to the backend, if any. Without a backend the list is built only when
/// lastFrame asks for it; what is in view is worked out every frame all the same. Install once after each Engine::Boot;
/// shutting the engine down clears the backend, sources, impulses, sprite table and sorting layers.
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

    void Render() override;
    void Shutdown() override;

private:
    void DrawFrameList();
    void DrawCamera(const class Camera& camera, bool first);
    /// Marks the renderers some camera sees, without drawing.
    void FindVisible();
    void UpdateVisibility();

    RenderBackend* m_backend = nullptr;
    const TextMetrics* m_metrics = nullptr;
    std::vector<DrawSource*> m_sources;
    DrawList m_frame;
    bool m_frameStale = false;           // the last frame was not drawn into m_frame
    std::vector<Renderer*> m_renderers;  // this frame's renderers
    std::vector<uint8_t> m_seen;         // per m_renderers: some camera sees it
    std::vector<std::pair<ObjectId, bool>> m_visibility;
};

}  // namespace engine
