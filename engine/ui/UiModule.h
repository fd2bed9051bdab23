#pragma once

#include "engine/core/EngineModule.h"
#include "engine/render/DrawSource.h"

namespace engine {

/// Plugs the UI into the frame loop: when the frame is drawn it builds the UI frame (layout
/// only where something changed) and draws the canvases; at the start of the next frame (after
/// input) it turns pointers into UI events against that build, building again only if
/// something changed in between. It draws the canvases — camera and world canvases with their camera, overlays on top.
/// Installing it also installs the input and render modules. Shutting the engine down forgets all pointers.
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
