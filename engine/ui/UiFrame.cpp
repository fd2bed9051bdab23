#include "engine/ui/UiFrame.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/platform/Device.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderContext.h"
#include "engine/render/RenderModule.h"
#include "engine/render/SortingLayers.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

namespace {

struct WalkState {
    float alpha = 1.0f;
    bool blocks = true;
    std::optional<Rect> clip;
};

void Walk(Transform& t, WalkState state, bool isRoot, std::vector<UiElement>& out) {
    GameObject& go = t.gameObject();
    if (!go.activeInHierarchy()) return;
    if (!isRoot) {
        if (auto* nested = go.GetComponent<Canvas>(); nested && !nested->enabled()) return;
    }
    // One list per kind for the whole walk: each is used up before the walk goes deeper.
    static std::vector<CanvasGroup*> groups;
    static std::vector<Graphic*> graphics;
    go.GetComponents(groups);
    for (CanvasGroup* group : groups) {
        if (!group->isActiveAndEnabled()) continue;
        if (group->ignoreParentGroups()) {
            state.alpha = group->alpha();
            state.blocks = group->blocksRaycasts();
        } else {
            state.alpha *= group->alpha();
            state.blocks = state.blocks && group->blocksRaycasts();
        }
    }
    auto* mask = go.GetComponent<RectMask2D>();
    auto* rect = go.GetComponent<RectTransform>();
    if (mask && mask->isActiveAndEnabled() && rect) {
        Rect area = RectTransformUtility::ScreenRect(*rect);
        state.clip = state.clip ? state.clip->Intersection(area) : area;
    }
    go.GetComponents(graphics);
    for (Graphic* g : graphics) {
        if (g->isActiveAndEnabled()) out.push_back({g, state.alpha, state.blocks, state.clip});
    }
    for (int i = 0; i < t.childCount(); ++i) Walk(*t.GetChild(i), state, false, out);
}

// Higher = drawn later = hit first.
bool Above(const Canvas& a, const Canvas& b) {
    bool ao = a.isOverlay(), bo = b.isOverlay();
    if (ao != bo) return ao;
    if (!ao) {
        float da = a.eventCamera()->depth(), db = b.eventCamera()->depth();
        if (da != db) return da > db;
        int la = SortingLayers::IndexOf(a.sortingLayerName()), lb = SortingLayers::IndexOf(b.sortingLayerName());
        if (la != lb) return la > lb;
    }
    return a.sortingOrder() > b.sortingOrder();
}

}  // namespace

UiFrame& UiFrame::Current() {
    static UiFrame frame;
    return frame;
}

bool UiFrame::Inputs::SameLayout(const Inputs& o) const {
    return structure == o.structure && layout == o.layout && screenWidth == o.screenWidth &&
           screenHeight == o.screenHeight && std::equal(safeArea, safeArea + 4, o.safeArea) && metrics == o.metrics;
}

UiFrame::Inputs UiFrame::Now() {
    Inputs now;
    now.structure = GameObject::structureRevision();
    now.layout = LayoutRebuilder::revision();
    now.frame = s_revision;
    now.screenWidth = Device::screenWidth;
    now.screenHeight = Device::screenHeight;
    const auto& safe = Device::safeArea;
    now.safeArea[0] = static_cast<float>(safe.x);
    now.safeArea[1] = static_cast<float>(safe.y);
    now.safeArea[2] = static_cast<float>(safe.width);
    now.safeArea[3] = static_cast<float>(safe.height);
    now.metrics = &RenderModule::textMetrics();
    return now;
}

void UiFrame::Clear() {
    m_canvases.clear();
    m_laidOut = false;
    m_builtFrame = -1;
}

void UiFrame::Build() {
    m_roots.clear();
    for (Canvas* canvas : Canvas::all()) {
        if (!canvas->isRootCanvas()) continue;
        canvas->PlaceRoot();
        m_roots.push_back(canvas);
    }
    // Layout is a function of what Inputs counts: when none of it moved, it would place
    // everything where it already stands.
    bool layout = !m_laidOut || !Now().SameLayout(m_layoutInputs);
    if (layout) {
        for (Canvas* canvas : m_roots) {
            if (auto* rect = canvas->GetComponent<RectTransform>()) LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
        }
        ++m_layoutPasses;
        m_laidOut = true;
        m_layoutInputs = Now();
    }
    // Entries are reused frame to frame, so their element lists keep their room.
    size_t used = 0;
    for (Canvas* canvas : m_roots) {
        if (used == m_canvases.size()) m_canvases.emplace_back();
        UiCanvasEntry& entry = m_canvases[used++];
        entry.canvas = canvas;
        entry.elements.clear();
        Walk(canvas->transform(), {}, true, entry.elements);
    }
    m_canvases.resize(used);
    m_builtInputs = Now();
    m_builtFrame = Time::frameCount;
}

bool UiFrame::BuildIfStale() {
    // Built in the last frame's drawing (or since) and nothing it depends on changed.
    if (m_builtFrame >= 0 && m_builtFrame >= Time::frameCount - 1 && Now() == m_builtInputs) return false;
    Build();
    return true;
}

std::vector<const UiCanvasEntry*> UiFrame::TopDown() const {
    std::vector<const UiCanvasEntry*> order;
    for (const UiCanvasEntry& e : m_canvases) {
        if (e.canvas) order.push_back(&e);
    }
    // Later-listed canvases of equal rank draw later, so they are hit first.
    std::reverse(order.begin(), order.end());
    std::stable_sort(order.begin(), order.end(),
                     [](const UiCanvasEntry* a, const UiCanvasEntry* b) { return Above(*a->canvas, *b->canvas); });
    return order;
}

std::vector<UiRaycastHit> UiFrame::RaycastAll(Vector2 screen) const {
    std::vector<UiRaycastHit> hits;
    for (const UiCanvasEntry* entry : TopDown()) {
        Canvas* canvas = entry->canvas.Get();
        Vector3 world = canvas->ScreenToWorld(screen);
        for (auto it = entry->elements.rbegin(); it != entry->elements.rend(); ++it) {
            Graphic* g = it->graphic.Get();
            if (!g || !g->isActiveAndEnabled() || !g->raycastTarget() || !it->blocksRaycasts) continue;
            if (it->clip && !it->clip->Contains(screen)) continue;
            Vector2 local = g->transform().InverseTransformPoint(world);
            if (!g->HitTest(local)) continue;
            hits.push_back({&g->gameObject(), g, canvas, canvas->eventCamera()});
        }
    }
    return hits;
}

std::optional<UiRaycastHit> UiFrame::RaycastTop(Vector2 screen) const {
    std::vector<UiRaycastHit> hits = RaycastAll(screen);
    if (hits.empty()) return std::nullopt;
    return hits.front();
}

void UiFrame::DrawCanvas(const UiCanvasEntry& entry, RenderContext& context) const {
    for (const UiElement& e : entry.elements) {
        Graphic* g = e.graphic.Get();
        if (!g || !g->isActiveAndEnabled() || e.alpha <= 0.0f) continue;
        context.list.SetClip(e.clip);
        g->Paint({context, context.LocalToScreen(g->transform()), e.alpha});
    }
    context.list.SetClip(std::nullopt);
}

}  // namespace engine
