/*
 * Connects the shared UiFrame to the engine's frame loop and to the renderer. One static module is
 * registered with both, and it keeps no canvas data itself: its hooks go through
 * UiFrame::Current(). PrepareFrame builds the canvas list, CollectForCamera hands out indices into
 * it, and DrawEntry turns an index back into a canvas, so the list must not be rebuilt between
 * collecting and drawing. Overlays skip the indices and are drawn in their own pass.
 */
#include "engine/ui/UiModule.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/InputModule.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderModule.h"
#include "engine/render/SortingLayers.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SafeArea.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/ScrollSnap.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UiFrame.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine {

UiModule& UiModule::Instance() {
    static UiModule instance;
    return instance;
}

// Input and render are installed first, since the module is added to the render module as a draw
// source. Component types are registered before the engine learns of the module.
UiModule& UiModule::Install() {
    InputModule::Install();
    RenderModule& render = RenderModule::Install();
    RegisterComponents();
    UiModule& module = Instance();
    Engine::AddModule(module);
    render.AddSource(module);
    return module;
}

void UiModule::RegisterComponents() {
    ComponentRegistry::Register<RectTransform>();
    ComponentRegistry::Register<Canvas>();
    ComponentRegistry::Register<CanvasGroup>();
    ComponentRegistry::Register<RectMask2D>();
    ComponentRegistry::Register<Image>();
    ComponentRegistry::Register<Text>();
    ComponentRegistry::Register<Button>();
    ComponentRegistry::Register<Toggle>();
    ComponentRegistry::Register<ToggleGroup>();
    ComponentRegistry::Register<ScrollRect>();
    ComponentRegistry::Register<ScrollSnap>();
    ComponentRegistry::Register<HorizontalLayoutGroup>();
    ComponentRegistry::Register<VerticalLayoutGroup>();
    ComponentRegistry::Register<GridLayoutGroup>();
    ComponentRegistry::Register<LayoutElement>();
    ComponentRegistry::Register<ContentSizeFitter>();
    ComponentRegistry::Register<SafeArea>();
    ComponentRegistry::Register<EventTrigger>();
}

void UiModule::BeginFrame() {
    // The frame drawn last is what the pointer saw; build again only if it changed since.
    UiFrame::Current().BuildIfStale();
    // Runs after the rebuild so that pointers are tested against current canvases, not a list that
    // changes have outdated.
    EventSystem::Process();
}

void UiModule::Shutdown() {
    EventSystem::Reset();
    UiFrame::Current().Clear();
}

void UiModule::PrepareFrame() { UiFrame::Current().Build(); }

void UiModule::CollectForCamera(const Camera& camera, std::vector<Entry>& out) {
    const auto& canvases = UiFrame::Current().canvases();
    uint32_t mask = camera.cullingMask();
    for (size_t i = 0; i < canvases.size(); ++i) {
        Canvas* canvas = canvases[i].canvas.Get();
        if (!canvas || canvas->isOverlay()) continue;
        // A world-space canvas is offered to every camera; any other non-overlay canvas only to
        // the exact camera object it names.
        bool mine = canvas->renderMode() == CanvasRenderMode::WorldSpace || canvas->eventCamera() == &camera;
        int layer = canvas->gameObject().layer;
        // Layer 5 tests mask bit 32 (1 << 5). The range check keeps the shift defined, and a layer
        // outside 0 to 31 bypasses the culling mask.
        if (!mine || (layer >= 0 && layer < 32 && (mask & (1u << layer)) == 0)) continue;
        out.push_back({SortingLayers::IndexOf(canvas->sortingLayerName()), canvas->sortingOrder(),
                       canvas->transform().position().z, static_cast<int>(i)});
    }
}

void UiModule::DrawEntry(int index, RenderContext& context) {
    const auto& canvases = UiFrame::Current().canvases();
    // The sign is tested before the cast, because -1 would become a huge size_t. An index past the
    // end draws nothing.
    if (index >= 0 && static_cast<size_t>(index) < canvases.size())
        UiFrame::Current().DrawCanvas(canvases[static_cast<size_t>(index)], context);
}

void UiModule::DrawOverlay(RenderContext& context) {
    std::vector<const UiCanvasEntry*> overlays;
    for (const UiCanvasEntry& e : UiFrame::Current().canvases()) {
        if (e.canvas && e.canvas->isOverlay()) overlays.push_back(&e);
    }
    // Ascending order draws the highest sorting order last, on top. The stable sort keeps list
    // order for ties: orders 2, 0, 2 draw as 0, the first 2, then the second 2.
    std::stable_sort(overlays.begin(), overlays.end(), [](const UiCanvasEntry* a, const UiCanvasEntry* b) {
        return a->canvas->sortingOrder() < b->canvas->sortingOrder();
    });
    for (const UiCanvasEntry* e : overlays) UiFrame::Current().DrawCanvas(*e, context);
}

}  // namespace engine
