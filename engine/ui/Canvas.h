#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/EnumNames.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"

namespace engine {

class Camera;
class GameObject;
class RectTransform;

/// How a canvas is placed: over the whole screen on top of everything (ScreenSpaceOverlay),
/// over the whole screen in front of a camera and drawn with it (ScreenSpaceCamera; its UI
/// lives in world units, so a world position can be given to a UI element), or as a
/// rectangle in the world (WorldSpace).
enum class CanvasRenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };
inline EnumNameTable EnumNamesOf(CanvasRenderMode) {
    static constexpr EnumName names[] = {{"ScreenSpaceOverlay", CanvasRenderMode::ScreenSpaceOverlay},
                                         {"ScreenSpaceCamera", CanvasRenderMode::ScreenSpaceCamera},
                                         {"WorldSpace", CanvasRenderMode::WorldSpace}};
    return {names};
}

/// How a canvas with a reference resolution scales to the screen: by a blend of its width and
/// height (MatchWidthOrHeight), or so that the whole reference rectangle fits on the screen and
/// the UI grows past it on the longer side (Expand), or so that the reference rectangle covers
/// the screen (Shrink).
enum class CanvasScreenMatchMode { MatchWidthOrHeight = 0, Expand = 1, Shrink = 2 };
inline EnumNameTable EnumNamesOf(CanvasScreenMatchMode) {
    static constexpr EnumName names[] = {{"MatchWidthOrHeight", CanvasScreenMatchMode::MatchWidthOrHeight},
                                         {"Expand", CanvasScreenMatchMode::Expand},
                                         {"Shrink", CanvasScreenMatchMode::Shrink}};
    return {names};
}

/// The root of a UI tree: every Image, Text and control under it is drawn and hit-tested by
/// it, in hierarchy order (later siblings on top). A root canvas in a screen mode sizes and
/// places its own RectTransform to cover the screen; with a reference resolution the UI is
/// scaled to the screen (matching width, height or in between, or fitting the reference
/// rectangle inside the screen or around it). Switching the canvas off hides
/// its tree. A canvas in camera mode without a camera behaves as an overlay.
class Canvas final : public Component {
    ENGINE_COMPONENT(Canvas)

    CanvasRenderMode renderMode() const { return m_renderMode; }
    /// Switching to WorldSpace gives the object back the placement it had before the canvas
    /// first placed it over the screen.
    void SetRenderMode(CanvasRenderMode mode);
    /// The camera of camera and world modes.
    Camera* worldCamera() const;
    void SetWorldCamera(Camera* camera);
    int sortingOrder() const { return m_sortingOrder; }
    void SetSortingOrder(int order) {
        m_sortingOrder = order;
        ++s_changes;
    }
    const std::string& sortingLayerName() const { return m_sortingLayerName; }
    void SetSortingLayerName(std::string name) {
        m_sortingLayerName = std::move(name);
        ++s_changes;
    }
    /// Distance in front of the camera in camera mode.
    float planeDistance() const { return m_planeDistance; }
    void SetPlaneDistance(float distance) {
        m_planeDistance = distance;
        ++s_changes;
    }
    /// Screen size the UI was laid out for; zero: one UI unit per pixel.
    Vector2 referenceResolution() const { return m_referenceResolution; }
    void SetReferenceResolution(Vector2 resolution) {
        m_referenceResolution = resolution;
        ++s_changes;
    }
    /// 0 scales by width, 1 by height, between blends the two.
    float matchWidthOrHeight() const { return m_matchWidthOrHeight; }
    void SetMatchWidthOrHeight(float match) {
        m_matchWidthOrHeight = match;
        ++s_changes;
    }
    CanvasScreenMatchMode screenMatchMode() const { return m_screenMatchMode; }
    void SetScreenMatchMode(CanvasScreenMatchMode mode) {
        m_screenMatchMode = mode;
        ++s_changes;
    }

    /// Screen pixels per UI unit of the root canvas.
    float scaleFactor() const;
    /// True when no canvas lies above it.
    bool isRootCanvas() const;
    /// The topmost canvas above it (itself when it is a root).
    Canvas* rootCanvas() const {
        // The canvases above change only with the tree; the UI asks many times a frame.
        if (m_root && m_rootStructure == GameObject::structureRevision()) return m_root;
        return FindRootCanvas();
    }
    /// The camera that sees the canvas (nullptr for an overlay).
    Camera* eventCamera() const;
    /// True when drawn over everything after the cameras.
    bool isOverlay() const { return eventCamera() == nullptr; }
    /// World point of this canvas tree -> screen pixels, and back.
    Vector2 WorldToScreen(Vector3 world) const;
    Vector3 ScreenToWorld(Vector2 screen) const;
    /// Sizes and places a root canvas for the current screen (done by the UI module every frame).
    void PlaceRoot();

    /// Enabled canvases on active objects, in the order they were switched on.
    static std::vector<Canvas*> all();
    /// Fills `out` (cleared first) with what all() returns; allocates nothing once it has room.
    static void GetAll(std::vector<Canvas*>& out);
    /// The topmost canvas at or above `object` (switched on or not), or nullptr.
    static Canvas* RootAbove(const GameObject& object);

    /// Notes a change under this canvas that layout reads (see LayoutRebuilder::MarkLayoutDirty).
    void NoteLayoutChange() {
        ++m_layoutRevision;
        ++s_changes;
    }
    /// Notes a change under this canvas of what the UI frame lists besides layout (a canvas
    /// group's alpha or hit setting).
    void NoteLookChange() {
        ++m_lookRevision;
        ++s_changes;
    }
    /// Counts the changes noted with NoteLayoutChange and NoteLookChange.
    uint64_t layoutRevision() const { return m_layoutRevision; }
    uint64_t lookRevision() const { return m_lookRevision; }
    /// Counts the changes noted on any canvas and the settings set on any canvas: equal
    /// values mean none was in between.
    static uint64_t changes() { return s_changes; }
    /// Counts canvases switched on or off anywhere: equal values mean all() lists the same
    /// canvases in the same order.
    static uint64_t enabledChanges() { return s_enabledChanges; }

    void Fields(FieldVisitor& v) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    static inline uint64_t s_changes = 0;
    static inline uint64_t s_enabledChanges = 0;

    CanvasRenderMode m_renderMode = CanvasRenderMode::ScreenSpaceOverlay;
    Ref<Camera> m_worldCamera;
    int m_sortingOrder = 0;
    std::string m_sortingLayerName = "Default";
    float m_planeDistance = 10.0f;
    Vector2 m_referenceResolution;
    float m_matchWidthOrHeight = 0.0f;
    CanvasScreenMatchMode m_screenMatchMode = CanvasScreenMatchMode::MatchWidthOrHeight;
    // Where the object stood before the canvas first placed it over the screen.
    struct Placement {
        Vector3 position;
        float rotation = 0.0f;
        Vector3 scale;
    };
    std::optional<Placement> m_ownPlacement;
    // What a root canvas was last placed from.
    struct PlacedFrom {
        int screenWidth = 0;
        int screenHeight = 0;
        const Camera* camera = nullptr;
        // The camera's world placement as read, compared exactly: its placement revision
        // moves whenever anything marks it, even when it stands where it stood.
        float cameraX = 0.0f, cameraY = 0.0f, cameraZ = 0.0f, cameraRotation = 0.0f;
        float orthographicSize = 0.0f;
        float planeDistance = 0.0f;
        Vector2 referenceResolution;
        float match = 0.0f;
        CanvasScreenMatchMode mode = CanvasScreenMatchMode::MatchWidthOrHeight;
        uint32_t ownPlacement = 0;
        Vector2 anchorMin, anchorMax, pivot, sizeDelta;
        bool operator==(const PlacedFrom&) const = default;
    };
    Canvas* FindRootCanvas() const;
    // What placing a root canvas in a screen mode reads.
    PlacedFrom PlacementInputs(const RectTransform& rect) const;
    void Place(RectTransform* rect, const PlacedFrom& in);
    std::optional<PlacedFrom> m_placedFrom;
    // An overlay is placed from the screen, its settings, its own placement and its rectangle
    // alone: while the screen and these counts stand, so do all its inputs, and reading them
    // one by one is skipped.
    struct OverlayStamp {
        int screenWidth = 0;
        int screenHeight = 0;
        uint64_t canvases = 0;  // Canvas::changes()
        uint64_t rects = 0;     // RectTransform::changes()
        uint32_t ownPlacement = 0;
        bool operator==(const OverlayStamp&) const = default;
    };
    OverlayStamp OverlayStampNow() const;
    std::optional<OverlayStamp> m_overlayStamp;
    struct ScaleInputs {
        float width = 0.0f, height = 0.0f;
        Vector2 reference;
        float match = 0.0f;
        CanvasScreenMatchMode mode = CanvasScreenMatchMode::MatchWidthOrHeight;
        bool operator==(const ScaleInputs&) const = default;
    };
    mutable std::optional<std::pair<ScaleInputs, float>> m_scale;
    mutable Canvas* m_root = nullptr;
    mutable uint64_t m_rootStructure = 0;
    uint64_t m_layoutRevision = 0;
    uint64_t m_lookRevision = 0;
};

}  // namespace engine
