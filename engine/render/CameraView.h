#pragma once

#include "engine/core/Vector3.h"
#include "engine/render/Rect.h"

namespace engine {

/// An orthographic view of the world onto a screen: where the camera stands, how much of the
/// world it shows and the screen it shows it on. Screen points are pixels, origin bottom left.
struct CameraView {
    Vector3 position;
    /// Half the height of the view in world units.
    float orthographicSize = 5.0f;
    /// Roll of the camera about z, degrees.
    float rotationZ = 0.0f;
    int screenWidth = 1;
    int screenHeight = 1;

    float aspect() const { return static_cast<float>(screenWidth) / static_cast<float>(screenHeight); }
    /// Screen pixels per world unit.
    float pixelsPerUnit() const;
    /// World point -> screen point; z is the distance in front of the camera (world z - camera z).
    Vector3 WorldToScreen(Vector3 world) const;
    /// Screen point -> world point; z is taken as a distance in front of the camera.
    Vector3 ScreenToWorld(Vector3 screen) const;
    /// The world area the view covers (its bounding box when the camera is rolled).
    Rect WorldRect() const;
};

}  // namespace engine
