#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Ref.h"
#include "engine/render/CameraView.h"

namespace engine {

/// What a camera paints before drawing: its background colour, or nothing (it draws over the
/// cameras before it).
enum class CameraClearFlags { SolidColor = 0, DepthOnly = 1 };
inline EnumNameTable EnumNamesOf(CameraClearFlags) {
    static constexpr EnumName names[] = {{"SolidColor", CameraClearFlags::SolidColor},
                                         {"DepthOnly", CameraClearFlags::DepthOnly}};
    return {names};
}

/// An orthographic camera looking down -z at the x/y plane from its object's position. It
/// draws to the whole screen; cameras draw in order of depth. The main camera is the first
/// enabled camera tagged "MainCamera" (or, when none is tagged, the first enabled camera).
class Camera final : public Component {
    ENGINE_COMPONENT(Camera)

    /// Half the height of the view in world units.
    float orthographicSize() const { return m_orthographicSize; }
    void SetOrthographicSize(float size);
    Color backgroundColor() const { return m_backgroundColor; }
    void SetBackgroundColor(Color color) { m_backgroundColor = color; }
    /// Cameras draw from low to high depth.
    float depth() const { return m_depth; }
    void SetDepth(float depth) { m_depth = depth; }
    CameraClearFlags clearFlags() const { return m_clearFlags; }
    void SetClearFlags(CameraClearFlags flags) { m_clearFlags = flags; }
    /// Layers (bit per object layer) this camera draws.
    uint32_t cullingMask() const { return static_cast<uint32_t>(m_cullingMask); }
    void SetCullingMask(uint32_t mask) { m_cullingMask = static_cast<int64_t>(mask); }

    /// Screen size in pixels (the device screen).
    int pixelWidth() const;
    int pixelHeight() const;
    /// Width over height of the screen.
    float aspect() const;
    /// This camera's view of the world this moment.
    CameraView view() const;

    /// World point -> screen pixels (z: distance in front of the camera).
    Vector3 WorldToScreenPoint(Vector3 world) const { return view().WorldToScreen(world); }
    /// Screen pixels -> world point (z of the input: distance in front of the camera).
    Vector3 ScreenToWorldPoint(Vector3 screen) const { return view().ScreenToWorld(screen); }
    /// World point -> viewport (0..1 across the screen).
    Vector3 WorldToViewportPoint(Vector3 world) const;
    /// Viewport (0..1) -> world point.
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;

    /// The main camera, or nullptr.
    static Camera* main();
    /// Enabled cameras on active objects, in order of depth.
    static std::vector<Camera*> allCameras();
    /// Fills `out` (cleared first) with what allCameras returns; allocates nothing once it has room.
    static void GetAllCameras(std::vector<Camera*>& out);

    void Fields(FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    float m_orthographicSize = 5.0f;
    Color m_backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};
    float m_depth = 0.0f;
    CameraClearFlags m_clearFlags = CameraClearFlags::SolidColor;
    int64_t m_cullingMask = 0xFFFFFFFF;
};

}  // namespace engine
