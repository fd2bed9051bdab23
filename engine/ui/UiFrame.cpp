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

void Walk(Transform& t, WalkState state, bool isRoot, std::vector<UiElement>& out, bool& masked) {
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
        masked = true;
        Rect area = RectTransformUtility::ScreenRect(*rect);
        state.clip = state.clip ? state.clip->Intersection(area) : area;
    }
    go.GetComponents(graphics);
    for (Graphic* g : graphics) {
        if (g->isActiveAndEnabled()) out.push_back({g, state.alpha, state.blocks, state.clip});
    }
    for (int i = 0; i < t.childCount(); ++i) Walk(*t.GetChild(i), state, false, out, masked);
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
    return layout == o.layout && screenWidth == o.screenWidth && screenHeight == o.screenHeight &&
           std::equal(safeArea, safeArea + 4, o.safeArea) && metrics == o.metrics;
}

UiFrame::Inputs UiFrame::Now() {
    Inputs now;
    now.layout = LayoutRebuilder::revision();
    now.look = s_revision;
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

bool UiFrame::Stamp::operator==(const Stamp& o) const {
    return valid && o.valid && structure == o.structure && placements == o.placements && rects == o.rects &&
           canvases == o.canvases && inputs.SameLayout(o.inputs) && inputs.look == o.inputs.look;
}

UiFrame::Stamp UiFrame::StampNow(const Inputs& inputs) {
    Stamp stamp;
    stamp.valid = true;
    stamp.structure = GameObject::structureRevision();
    stamp.placements = Transform::placementChanges();
    stamp.rects = RectTransform::changes();
    stamp.canvases = Canvas::changes();
    stamp.inputs = inputs;
    return stamp;
}

bool UiFrame::Unchanged() const {
    if (!(StampNow(Now()) == m_stamp)) return false;
    // With the tree as it was, no camera has gone; a lens is set on the camera itself.
    for (const auto& [camera, size] : m_lenses) {
        if (camera->orthographicSize() != size) return false;
    }
    return true;
}

UiFrame::CanvasState UiFrame::StateOf(const Canvas& canvas) {
    CanvasState state;
    state.built = true;
    state.subtree = canvas.gameObject().subtreeRevision();
    state.layout = canvas.layoutRevision();
    state.look = canvas.lookRevision();
    return state;
}

void UiFrame::MarkDirty(const Component& changed) {
    if (Canvas* root = Canvas::RootAbove(changed.gameObject())) root->NoteLookChange();
}

void UiFrame::Clear() {
    m_canvases.clear();
    m_states.clear();
    m_roots.clear();
    m_lenses.clear();
    m_rootsKept = false;
    m_anyMasked = false;
    m_stamp = {};
    m_laidOut = false;
    m_builtFrame = -1;
}

bool UiFrame::MatchEntries() {
    bool changed = m_canvases.size() != m_roots.size();
    for (size_t i = 0; i < m_roots.size(); ++i) {
        size_t j = i;
        while (j < m_canvases.size() && m_canvases[j].canvas.Get() != m_roots[i]) ++j;
        if (j == m_canvases.size()) {
            // A canvas not listed before: a new entry, built below.
            m_canvases.emplace(m_canvases.begin() + static_cast<std::ptrdiff_t>(i));
            m_states.emplace(m_states.begin() + static_cast<std::ptrdiff_t>(i));
            m_canvases[i].canvas = m_roots[i];
            changed = true;
        } else if (j != i) {
            std::swap(m_canvases[i], m_canvases[j]);
            std::swap(m_states[i], m_states[j]);
            changed = true;
        }
    }
    m_canvases.resize(m_roots.size());
    m_states.resize(m_roots.size());
    return changed;
}

bool UiFrame::BuildEntry(size_t index, bool layoutAll, bool walkAll, bool walkMasked) {
    Canvas& canvas = *m_roots[index];
    UiCanvasEntry& entry = m_canvases[index];
    CanvasState& kept = m_states[index];
    const CanvasState now = StateOf(canvas);
    const bool layout = layoutAll || !kept.built || now.subtree != kept.subtree || now.layout != kept.layout;
    const bool changed = layout || walkAll || now.look != kept.look;
    if (!changed && !(walkMasked && kept.masked)) return false;
    if (layout) {
        if (auto* rect = canvas.GetComponent<RectTransform>()) LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
        ++m_layoutPasses;
    }
    // The entry keeps its list's room from build to build.
    entry.elements.clear();
    bool masked = false;
    Walk(canvas.transform(), {}, true, entry.elements, masked);
    // Taken after layout: what layout itself set is no change to build for again.
    kept = StateOf(canvas);
    kept.masked = masked;
    return changed;
}

bool UiFrame::KeptRoots() {
    if (!m_rootsKept || m_rootsStructure != GameObject::structureRevision() ||
        m_rootsEnabled != Canvas::enabledChanges() || m_canvases.size() != m_roots.size())
        return false;
    // The entries hold the roots in order; one gone (destroyed) means they are found again.
    for (size_t i = 0; i < m_canvases.size(); ++i) {
        Canvas* canvas = m_canvases[i].canvas.Get();
        if (!canvas) return false;
        m_roots[i] = canvas;
    }
    return true;
}

bool UiFrame::FindRoots() {
    m_roots.clear();
    Canvas::GetAll(m_all);
    for (Canvas* canvas : m_all) {
        if (canvas->isRootCanvas()) m_roots.push_back(canvas);
    }
    const bool changed = MatchEntries();
    m_rootsKept = true;
    m_rootsStructure = GameObject::structureRevision();
    m_rootsEnabled = Canvas::enabledChanges();
    return changed;
}

bool UiFrame::BuildAll(bool walkMasked) {
    // Which canvases are roots changes only with the tree and with canvases switched on or off.
    bool changed = !KeptRoots() && FindRoots();
    // Placing moves no object between trees and switches nothing, so the roots stay roots.
    for (Canvas* canvas : m_roots) canvas->PlaceRoot();
    // Layout of a canvas is a function of its tree and of the inputs below: when none of it
    // moved, it would place everything where it already stands.
    const Inputs now = Now();
    const bool layoutAll = !m_laidOut || !now.SameLayout(m_layoutInputs);
    const bool walkAll = layoutAll || now.look != m_builtInputs.look;
    // An entry is built again for its subtree (which moves only with the whole tree's count),
    // its canvas's own revisions (which move Canvas::changes()) or a mask; with none of them
    // moved since the last build, every entry stands as that build left it.
    const bool entriesStand = !changed && !layoutAll && !walkAll &&
                              m_entriesStructure == GameObject::structureRevision() &&
                              m_entriesCanvasChanges == Canvas::changes() && !(walkMasked && m_anyMasked);
    if (!entriesStand) {
        m_anyMasked = false;
        for (size_t i = 0; i < m_roots.size(); ++i) {
            if (BuildEntry(i, layoutAll, walkAll, walkMasked)) changed = true;
            m_anyMasked = m_anyMasked || m_states[i].masked;
        }
        m_entriesStructure = GameObject::structureRevision();
        m_entriesCanvasChanges = Canvas::changes();
    }
    if (layoutAll) {
        m_laidOut = true;
        m_layoutInputs = Now();
    }
    m_builtInputs = Now();
    m_builtFrame = Time::frameCount;
    m_lenses.clear();
    for (const Canvas* canvas : m_roots) {
        if (const Camera* camera = canvas->eventCamera()) m_lenses.emplace_back(camera, camera->orthographicSize());
    }
    m_stamp = StampNow(m_builtInputs);
    return changed;
}

bool UiFrame::Build() { return BuildAll(true); }

bool UiFrame::BuildIfStale() {
    // Built in the last frame's drawing (or since): build only what changed since, and
    // nothing at all when nothing a build reads moved (the common case between two frames).
    if (m_builtFrame >= 0 && m_builtFrame >= Time::frameCount - 1) {
        if (!Unchanged()) return BuildAll(false);
        m_builtFrame = Time::frameCount;
        return false;
    }
    BuildAll(true);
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
