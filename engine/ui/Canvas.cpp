/*
 * Finds the root canvas of a UI tree, works out its scale and places its rectangle over the screen
 * or in front of a camera. PlaceRoot gathers the inputs, compares them with those of the last
 * placement and calls Place only when one differs. The scale and the root are cached too, keyed by
 * the scale's inputs and by the structure revision. Change counters shared by all canvases let an
 * overlay skip even the gathering.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Device.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

std::vector<Ref<Canvas>>& Registry() {
    static std::vector<Ref<Canvas>> canvases;
    return canvases;
}

// At least 1, so the scale never becomes zero and the divisions and logarithms below stay defined.
float ScreenW() { return static_cast<float>(std::max(Device::screenWidth, 1)); }
float ScreenH() { return static_cast<float>(std::max(Device::screenHeight, 1)); }

void SetIfChanged(Transform& t, Vector3 position, float rotation, Vector3 scale) {
    if (t.position() != position) t.SetPosition(position);
    if (t.rotationZ() != rotation) t.SetRotationZ(rotation);
    if (t.localScale() != scale) t.SetLocalScale(scale);
}

}  // namespace

void Canvas::Fields(FieldVisitor& v) {
    ++s_changes;  // a writer may set any of them
    v.Field("m_renderMode", m_renderMode);
    v.Field("m_worldCamera", m_worldCamera);
    v.Field("m_sortingOrder", m_sortingOrder);
    v.Field("m_sortingLayerName", m_sortingLayerName);
    v.Field("m_planeDistance", m_planeDistance);
    v.Field("m_referenceResolution", m_referenceResolution);
    v.Field("m_matchWidthOrHeight", m_matchWidthOrHeight);
    v.Field("m_screenMatchMode", m_screenMatchMode);
}

void Canvas::Awake() {
    // PlaceRoot does nothing without a rectangle, so one is added when the object lacks it.
    if (!GetComponent<RectTransform>()) gameObject().AddComponent<RectTransform>();
}

void Canvas::OnEnable() {
    Registry().push_back(this);
    ++s_enabledChanges;
    PlaceRoot();
}

void Canvas::OnDisable() {
    // Entries that no longer resolve to a canvas are swept out along with this one.
    std::erase_if(Registry(), [this](const Ref<Canvas>& c) { return c.Get() == this || !c; });
    ++s_enabledChanges;
}

std::vector<Canvas*> Canvas::all() {
    std::vector<Canvas*> out;
    GetAll(out);
    return out;
}

void Canvas::GetAll(std::vector<Canvas*>& out) {
    out.clear();
    for (const Ref<Canvas>& ref : Registry()) {
        if (Canvas* c = ref.Get()) out.push_back(c);
    }
}

void Canvas::SetRenderMode(CanvasRenderMode mode) {
    if (mode == m_renderMode) return;
    m_renderMode = mode;
    ++s_changes;
    if (mode != CanvasRenderMode::WorldSpace) return;
    if (auto* rect = GetComponent<RectTransform>()) rect->SetDrivenByCanvas(false);
    // Set only if the canvas was ever placed over the screen. Clearing it after the restore lets a
    // later switch to a screen mode save the placement afresh.
    if (m_ownPlacement) {
        transform().SetPosition(m_ownPlacement->position);
        transform().SetRotationZ(m_ownPlacement->rotation);
        transform().SetLocalScale(m_ownPlacement->scale);
        m_ownPlacement.reset();
    }
}

Camera* Canvas::worldCamera() const { return m_worldCamera.Get(); }
void Canvas::SetWorldCamera(Camera* camera) {
    m_worldCamera = camera;
    ++s_changes;
}

Canvas* Canvas::RootAbove(const GameObject& object) {
    Canvas* root = nullptr;
    for (Transform* t = &object.transform(); t; t = t->parent()) {
        if (auto* c = t->GetComponent<Canvas>()) root = c;
    }
    return root;
}

Canvas* Canvas::FindRootCanvas() const {
    Canvas* root = const_cast<Canvas*>(this);
    // Each canvas found replaces the one before, so the topmost wins; with none above, the canvas
    // is its own root.
    for (Transform* t = transform().parent(); t; t = t->parent()) {
        if (auto* c = t->GetComponent<Canvas>()) root = c;
    }
    // Stored as a pair: rootCanvas() trusts the pointer only while the revision beside it is still
    // the current one.
    m_root = root;
    m_rootStructure = GameObject::structureRevision();
    return root;
}

bool Canvas::isRootCanvas() const { return rootCanvas() == this; }

float Canvas::scaleFactor() const {
    const Canvas* root = rootCanvas();
    // A nested canvas takes the root's scale, and its own reference resolution and match settings
    // have no effect here.
    if (root != this) return root->scaleFactor();
    Vector2 ref = m_referenceResolution;
    if (ref.x <= 0.0f || ref.y <= 0.0f) return 1.0f;
    // Kept while the screen and the settings stay: the UI asks several times a frame.
    const ScaleInputs in{ScreenW(), ScreenH(), ref, m_matchWidthOrHeight, m_screenMatchMode};
    if (m_scale && m_scale->first == in) return m_scale->second;
    const float byWidth = in.width / ref.x, byHeight = in.height / ref.y;
    float scale = 1.0f;
    if (m_screenMatchMode == CanvasScreenMatchMode::Expand) {
        scale = std::min(byWidth, byHeight);
    } else if (m_screenMatchMode == CanvasScreenMatchMode::Shrink) {
        scale = std::max(byWidth, byHeight);
    } else {
        // Blending logarithms makes doubling and halving cancel out: with 2 by width, 0.5 by
        // height and a match of 0.5, the logs 1 and -1 blend to 0 and the scale is 1, where a
        // plain average would give 1.25.
        float logW = std::log2(byWidth), logH = std::log2(byHeight);
        float match = std::clamp(m_matchWidthOrHeight, 0.0f, 1.0f);
        scale = std::pow(2.0f, logW + (logH - logW) * match);
    }
    m_scale = std::pair{in, scale};
    return scale;
}

Camera* Canvas::eventCamera() const {
    const Canvas* root = rootCanvas();
    if (root->m_renderMode == CanvasRenderMode::ScreenSpaceOverlay) return nullptr;
    Camera* camera = root->m_worldCamera.Get();
    // Only world mode falls back to the main camera. Camera mode without a camera returns nullptr,
    // which is what makes it act as an overlay.
    if (!camera && root->m_renderMode == CanvasRenderMode::WorldSpace) camera = Camera::main();
    return camera;
}

Vector2 Canvas::WorldToScreen(Vector3 world) const {
    Camera* camera = eventCamera();
    return camera ? Vector2(camera->WorldToScreenPoint(world)) : Vector2(world);
}

Vector3 Canvas::ScreenToWorld(Vector2 screen) const {
    Camera* camera = eventCamera();
    if (!camera) return {screen.x, screen.y, 0.0f};
    const Canvas* root = rootCanvas();
    // Depth from the camera to the canvas plane: the plane distance in camera mode, else the gap
    // in z. A canvas at z 0 seen from z -10 gives 10.
    float distance = root->m_renderMode == CanvasRenderMode::ScreenSpaceCamera
                         ? root->m_planeDistance
                         : root->transform().position().z - camera->transform().position().z;
    return camera->ScreenToWorldPoint({screen.x, screen.y, distance});
}

Canvas::PlacedFrom Canvas::PlacementInputs(const RectTransform& rect) const {
    PlacedFrom in;
    in.screenWidth = Device::screenWidth;
    in.screenHeight = Device::screenHeight;
    // A root canvas in a screen mode: its camera is its own (none for an overlay).
    in.camera = m_renderMode == CanvasRenderMode::ScreenSpaceOverlay ? nullptr : m_worldCamera.Get();
    if (in.camera) {
        const Transform& view = in.camera->transform();
        const Vector3 at = view.position();
        in.cameraX = at.x;
        in.cameraY = at.y;
        in.cameraZ = at.z;
        in.cameraRotation = view.rotationZ();
        in.orthographicSize = in.camera->orthographicSize();
    }
    in.planeDistance = m_planeDistance;
    in.referenceResolution = m_referenceResolution;
    in.match = m_matchWidthOrHeight;
    in.mode = m_screenMatchMode;
    // Included so that moving the object from elsewhere counts as a changed input and the canvas
    // is put back in place.
    in.ownPlacement = transform().placementRevision();
    in.anchorMin = rect.anchorMin();
    in.anchorMax = rect.anchorMax();
    in.pivot = rect.pivot();
    in.sizeDelta = rect.sizeDelta();
    return in;
}

Canvas::OverlayStamp Canvas::OverlayStampNow() const {
    return {Device::screenWidth, Device::screenHeight, s_changes, RectTransform::changes(),
            transform().placementRevision()};
}

void Canvas::PlaceRoot() {
    if (!isRootCanvas() || m_renderMode == CanvasRenderMode::WorldSpace) return;
    auto* rect = GetComponent<RectTransform>();
    if (!rect) return;
    const bool overlay = m_renderMode == CanvasRenderMode::ScreenSpaceOverlay;
    // The counts cover every canvas and rectangle, so a change elsewhere also ends this shortcut;
    // the full comparison below then decides whether placing is needed.
    if (overlay && m_placedFrom && m_overlayStamp && *m_overlayStamp == OverlayStampNow()) return;
    // Placing again with what it was placed from would change nothing.
    PlacedFrom now = PlacementInputs(*rect);
    if (!m_placedFrom || !(*m_placedFrom == now)) {
        Place(rect, now);
        // Of the inputs, placing changes only the rectangle and the object's own placement.
        now.ownPlacement = transform().placementRevision();
        now.anchorMin = rect->anchorMin();
        now.anchorMax = rect->anchorMax();
        now.pivot = rect->pivot();
        now.sizeDelta = rect->sizeDelta();
        m_placedFrom = now;
    }
    // Taken after placing: what placing itself set is no change to read the inputs for again.
    if (overlay)
        m_overlayStamp = OverlayStampNow();
    else
        m_overlayStamp.reset();
}

void Canvas::Place(RectTransform* rect, const PlacedFrom& in) {
    float s = scaleFactor();
    // Saved on the first placing only and before anything is written; a later save would record
    // the screen placement as the object's own.
    if (!m_ownPlacement) {
        m_ownPlacement = Placement{transform().position(), transform().rotationZ(), transform().localScale()};
    }
    rect->SetDrivenByCanvas(true);
    // In UI units, so that size times scale covers the screen: 1920 by 1080 pixels at scale 2
    // gives 960 by 540.
    Vector2 size{ScreenW() / s, ScreenH() / s};
    if (rect->anchorMin() != Vector2::zero() || rect->anchorMax() != Vector2::zero()) rect->SetAnchors({0, 0}, {0, 0});
    if (rect->pivot() != Vector2{0.5f, 0.5f}) rect->SetPivot({0.5f, 0.5f});
    bool resized = rect->sizeDelta() != size;
    if (resized) rect->SetSizeDelta(size);
    // The camera as the inputs read it: placing runs no code that could move it.
    if (!in.camera) {
        // Without a camera one world unit is one pixel, and the centred pivot puts the object at
        // half the screen size.
        SetIfChanged(transform(), {ScreenW() * 0.5f, ScreenH() * 0.5f, 0.0f}, 0.0f, {s, s, 1.0f});
    } else {
        // The orthographic size is half the visible height. With size 5 and a screen 1000 pixels
        // high, a pixel is 0.01 units, and at scale 2 a UI unit is 0.02.
        float unitsPerPixel = 2.0f * in.orthographicSize / ScreenH();
        float k = s * unitsPerPixel;
        SetIfChanged(transform(), {in.cameraX, in.cameraY, in.cameraZ + m_planeDistance}, in.cameraRotation,
                     {k, k, 1.0f});
    }
}

}  // namespace engine
