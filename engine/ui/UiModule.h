#pragma once

#include "engine/core/EngineModule.h"
#include "engine/render/DrawSource.h"

namespace engine {

/// Plugs the UI into the frame loop: at the start of each frame (after input) it lays the UI
/// out and turns pointers into UI events; when the frame is drawn it lays out again and draws
/// the canvases — camera and world canvases with their camera, overlays on top. Installing it
/// also installs the input and render modules. Shutting the engine down forgets all pointers.
class UiModule final : public EngineModule, public DrawSource {
public:
    /// Adds the module (and input and render) to the running engine; registers the UI types.
    static UiModule& Install();
    static UiModule& Instance();
    /// Registers Canvas, RectTransform, Image, Text, Button and the other UI types for data.
    static void RegisterComponents();

    void BeginFrame() override;
    void Shutdown() override;

    void PrepareFrame() override;
    void CollectForCamera(const Camera& camera, std::vector<Entry>& out) override;
    void DrawEntry(int index, RenderContext& context) override;
    void DrawOverlay(RenderContext& context) override;
};

}  // namespace engine
