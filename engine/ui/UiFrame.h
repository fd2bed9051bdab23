#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/Rect.h"

namespace engine {

class Camera;
class Canvas;
class Component;
class GameObject;
class Graphic;
struct RenderContext;

/// One graphic in drawing order with what the tree above it says about it.
struct UiElement {
    Ref<Graphic> graphic;
    /// Product of the canvas groups' alpha above it.
    float alpha = 1.0f;
    /// False when a canvas group above lets hits fall through.
    bool blocksRaycasts = true;
    /// Screen area it is clipped to (RectMask2D above it).
    std::optional<Rect> clip;
};

/// A root canvas and its graphics in drawing order.
struct UiCanvasEntry {
    Ref<Canvas> canvas;
    std::vector<UiElement> elements;
};

/// A graphic under a screen point.
struct UiRaycastHit {
    GameObject* object = nullptr;
    Graphic* graphic = nullptr;
    Canvas* canvas = nullptr;
    /// Camera of the canvas (nullptr for an overlay).
    Camera* camera = nullptr;
};

/// The UI as it stands this frame: root canvases placed, layout run, and every visible graphic
/// listed in drawing order per canvas. Drawing and pointer hit testing both read it, so what
/// is hit is what is drawn on top. The UI module builds it once a frame, when the frame is
/// drawn; pointer events at the start of the next frame read that build unless something
/// changed in between. Each root canvas keeps its list: a canvas is laid out and walked again
/// only when something under it changed (its objects and components, or a change noted with
/// LayoutRebuilder::MarkLayoutDirty or MarkDirty), or the screen, the safe area or the text
/// measure did. A canvas with a RectMask2D is walked every build (its clip follows the screen).
class UiFrame {
public:
    static UiFrame& Current();

    /// Places root canvases, lays out and lists again the canvases under which something
    /// changed. Returns true when a canvas was laid out or listed again for a change (or the
    /// set of root canvases changed).
    bool Build();
    /// Builds again unless nothing changed since a build made in the last frame's drawing turn.
    /// Returns true when it built.
    bool BuildIfStale();
    /// Notes a change under `changed`'s canvas of what the frame lists besides layout (a
    /// canvas group's alpha or hit setting), so that canvas is listed again.
    static void MarkDirty(const Component& changed);
    /// The same without saying where: every canvas is listed again.
    static void MarkDirty() { ++s_revision; }
    /// Number of canvas layouts run so far (for tests and benchmarks).
    uint64_t layoutPasses() const { return m_layoutPasses; }
    void Clear();
    const std::vector<UiCanvasEntry>& canvases() const { return m_canvases; }

    /// Graphics under a screen point, topmost first: overlays above camera canvases, higher
    /// sorting order above lower, later in the hierarchy above earlier.
    std::vector<UiRaycastHit> RaycastAll(Vector2 screen) const;
    std::optional<UiRaycastHit> RaycastTop(Vector2 screen) const;

    /// Draws one canvas's graphics in the context.
    void DrawCanvas(const UiCanvasEntry& entry, RenderContext& context) const;
    /// Canvas entries from the top down, as hit testing walks them.
    std::vector<const UiCanvasEntry*> TopDown() const;

private:
    // What every canvas's build depends on beyond its own tree.
    struct Inputs {
        uint64_t layout = 0;  // LayoutRebuilder::revision()
        uint64_t look = 0;    // s_revision
        int screenWidth = 0;
        int screenHeight = 0;
        float safeArea[4] = {};
        const void* metrics = nullptr;
        bool SameLayout(const Inputs& o) const;
    };
    // What one canvas's entry was built from.
    struct CanvasState {
        bool built = false;
        bool masked = false;  // a RectMask2D clips part of it
        uint64_t subtree = 0;
        uint64_t layout = 0;
        uint64_t look = 0;
    };
    // What anything a build reads was when the last build ended: while it all stands, a build
    // would find every canvas as it left it.
    struct Stamp {
        bool valid = false;
        uint64_t structure = 0;   // GameObject::structureRevision()
        uint64_t placements = 0;  // Transform::placementChanges()
        uint64_t rects = 0;       // RectTransform::changes()
        uint64_t canvases = 0;    // Canvas::changes()
        Inputs inputs;
        bool operator==(const Stamp&) const;
    };
    static Stamp StampNow(const Inputs& inputs);
    /// True when nothing a build reads changed since the last one.
    bool Unchanged() const;
    static Inputs Now();
    static CanvasState StateOf(const Canvas& canvas);
    /// Puts the entry of each root canvas at its place in the list, keeping the entries of
    /// canvases already listed; returns true when the list of canvases changed.
    bool MatchEntries();
    /// True when the root canvases found last still stand (m_roots filled from the entries).
    bool KeptRoots();
    /// Finds the root canvases and matches the entries to them; true when the list changed.
    bool FindRoots();
    /// Builds one entry again as far as needed; true when it did for a change.
    bool BuildEntry(size_t index, bool layoutAll, bool walkAll, bool walkMasked);
    bool BuildAll(bool walkMasked);

    static inline uint64_t s_revision = 0;
    std::vector<UiCanvasEntry> m_canvases;
    std::vector<CanvasState> m_states;  // per m_canvases
    std::vector<Canvas*> m_roots;
    std::vector<Canvas*> m_all;  // scratch: every enabled canvas
    // The tree and the canvases switched on when the roots were found.
    bool m_rootsKept = false;
    uint64_t m_rootsStructure = 0;
    uint64_t m_rootsEnabled = 0;
    // The tree and the canvases' changes when the entries were last looked at one by one.
    uint64_t m_entriesStructure = 0;
    uint64_t m_entriesCanvasChanges = 0;
    bool m_anyMasked = false;  // some entry has a RectMask2D
    bool m_laidOut = false;
    Inputs m_layoutInputs;  // as they stood after the last layout of every canvas
    Inputs m_builtInputs;   // as they stood after the last build
    int m_builtFrame = -1;  // frame of the last build
    Stamp m_stamp;          // as things stood after the last build
    // The cameras the root canvases were placed in front of, with the lens size they had.
    std::vector<std::pair<const Camera*, float>> m_lenses;
    uint64_t m_layoutPasses = 0;
};

}  // namespace engine
