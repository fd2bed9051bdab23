/*
 * Keeps one list of enabled cameras and builds each camera's view from its settings, its transform
 * and the device screen. The view is made afresh at every conversion, so point conversions follow
 * a moved camera or a resized screen with no cache to clear. OnEnable appends to the list and
 * OnDisable removes from it; main reads it in the order of enabling, while GetAllCameras sorts a
 * copy by depth.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Device.h"
#include "engine/platform/Log.h"

namespace engine {

namespace {

// A static inside a function exists from the first call on, whichever source file makes that call.
std::vector<Ref<Camera>>& Registry() {
    static std::vector<Ref<Camera>> cameras;
    return cameras;
}

}  // namespace

void Camera::Fields(FieldVisitor& v) {
    v.Field("m_orthographicSize", m_orthographicSize);
    v.Field("m_backgroundColor", m_backgroundColor);
    v.Field("m_depth", m_depth);
    v.Field("m_clearFlags", m_clearFlags);
    v.Field("m_cullingMask", m_cullingMask);
}

void Camera::SetOrthographicSize(float size) {
    // Written as a negated test so that NaN, which fails every comparison, is refused along with
    // zero and negative sizes.
    if (!(size > 0.0f)) {
        Log::Warning("Camera '" + name() + "': orthographic size must be positive; kept " +
                     std::to_string(m_orthographicSize));
        return;
    }
    m_orthographicSize = size;
}

// At least 1, so the divisions in aspect and ScreenToViewportPoint stay defined while the device
// reports no screen size.
int Camera::pixelWidth() const { return std::max(Device::screenWidth, 1); }
int Camera::pixelHeight() const { return std::max(Device::screenHeight, 1); }
float Camera::aspect() const { return static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight()); }

CameraView Camera::view() const {
    CameraView v;
    v.position = transform().position();
    // Fields hands the size to the visitor without the setter's check, so a value that is not
    // positive is replaced here as well.
    v.orthographicSize = m_orthographicSize > 0.0f ? m_orthographicSize : 1e-4f;
    v.rotationZ = transform().rotationZ();
    v.screenWidth = pixelWidth();
    v.screenHeight = pixelHeight();
    return v;
}

Vector3 Camera::ScreenToViewportPoint(Vector3 s) const {
    // On an 800 by 600 screen, pixel (400, 150) becomes (0.5, 0.25); z passes through as a
    // distance.
    return {s.x / static_cast<float>(pixelWidth()), s.y / static_cast<float>(pixelHeight()), s.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 p) const {
    return {p.x * static_cast<float>(pixelWidth()), p.y * static_cast<float>(pixelHeight()), p.z};
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const { return ScreenToViewportPoint(WorldToScreenPoint(world)); }
Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    return ScreenToWorldPoint(ViewportToScreenPoint(viewport));
}

void Camera::OnEnable() { Registry().push_back(this); }

void Camera::OnDisable() {
    auto& cameras = Registry();
    // Entries whose camera is gone are dropped in the same sweep.
    std::erase_if(cameras, [this](const Ref<Camera>& c) { return c.Get() == this || !c; });
}

Camera* Camera::main() {
    Camera* first = nullptr;
    for (const Ref<Camera>& ref : Registry()) {
        Camera* c = ref.Get();
        if (!c) continue;
        // A tagged camera wins wherever it stands in the list, so the loop can't stop at the first
        // untagged one.
        if (c->CompareTag("MainCamera")) return c;
        if (!first) first = c;
    }
    return first;
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> cameras;
    GetAllCameras(cameras);
    return cameras;
}

void Camera::GetAllCameras(std::vector<Camera*>& cameras) {
    cameras.clear();
    for (const Ref<Camera>& ref : Registry()) {
        if (Camera* c = ref.Get()) cameras.push_back(c);
    }
    // By depth, equal depths in the order they were switched on. An insertion sort: a scene has
    // a handful of cameras and this runs a few times a frame, where a stable sort would take
    // and free a buffer each time.
    for (size_t i = 1; i < cameras.size(); ++i) {
        Camera* moving = cameras[i];
        size_t j = i;
        // The strict comparison leaves equal depths in place: A, B, C with depths 0, -1, 0 come
        // out as B, A, C.
        for (; j > 0 && moving->m_depth < cameras[j - 1]->m_depth; --j) cameras[j] = cameras[j - 1];
        cameras[j] = moving;
    }
}

}  // namespace engine
