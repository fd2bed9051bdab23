/*
 * Maps world points to screen pixels and back. WorldToScreen takes the offset from the camera,
 * undoes the roll, scales to pixels and adds the screen centre; ScreenToWorld reverses these steps
 * in the opposite order. WorldRect sends the screen's corners through the same mapping. One scale,
 * taken from the screen height, serves both axes, so a wider screen shows more world.
 */
#include "engine/render/CameraView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Mathf.h"

namespace engine {

namespace {
constexpr float MIN_SIZE = 1e-4f;
}

float CameraView::pixelsPerUnit() const {
    // The height spans twice the orthographic size: 1080 pixels at size 5 give 1080 / 10 = 108 per
    // unit. The lower bound keeps the divisor above zero.
    return static_cast<float>(screenHeight) / (2.0f * std::max(orthographicSize, MIN_SIZE));
}

Vector3 CameraView::WorldToScreen(Vector3 world) const {
    float dx = world.x - position.x, dy = world.y - position.y;
    if (rotationZ != 0.0f) {
        // Points turn against the camera's roll: at 90 degrees an offset of (0, 1) becomes (1, 0),
        // right of the screen centre. Both results need the old dx and dy, hence the temporaries.
        float a = -rotationZ * Mathf::DEG_2_RAD, c = std::cos(a), s = std::sin(a);
        float rx = dx * c - dy * s, ry = dx * s + dy * c;
        dx = rx;
        dy = ry;
    }
    float ppu = pixelsPerUnit();
    return {static_cast<float>(screenWidth) * 0.5f + dx * ppu, static_cast<float>(screenHeight) * 0.5f + dy * ppu,
            world.z - position.z};
}

Vector3 CameraView::ScreenToWorld(Vector3 screen) const {
    float ppu = pixelsPerUnit();
    float dx = (screen.x - static_cast<float>(screenWidth) * 0.5f) / ppu;
    float dy = (screen.y - static_cast<float>(screenHeight) * 0.5f) / ppu;
    if (rotationZ != 0.0f) {
        // The opposite sign to WorldToScreen, which turns the offset from camera axes back to
        // world axes before the position is added.
        float a = rotationZ * Mathf::DEG_2_RAD, c = std::cos(a), s = std::sin(a);
        float rx = dx * c - dy * s, ry = dx * s + dy * c;
        dx = rx;
        dy = ry;
    }
    return {position.x + dx, position.y + dy, position.z + screen.z};
}

Rect CameraView::WorldRect() const {
    if (rotationZ == 0.0f) {
        // Unturned, the corners share two x and two y values: each is worked out once, as
        // ScreenToWorld works it out, and the rectangle is grown over the corners in the
        // same order, so the answer is the same to the last bit.
        const float ppu = pixelsPerUnit();
        const float w = static_cast<float>(screenWidth), h = static_cast<float>(screenHeight);
        const float left = position.x + (0.0f - w * 0.5f) / ppu, right = position.x + (w - w * 0.5f) / ppu;
        const float bottom = position.y + (0.0f - h * 0.5f) / ppu, top = position.y + (h - h * 0.5f) / ppu;
        Rect r = Rect::FromMinMax({left, bottom}, {right, bottom});
        r = r.Encapsulate({left, top});
        return r.Encapsulate({right, top});
    }
    Vector3 corners[4] = {ScreenToWorld({0, 0, 0}), ScreenToWorld({static_cast<float>(screenWidth), 0, 0}),
                          ScreenToWorld({0, static_cast<float>(screenHeight), 0}),
                          ScreenToWorld({static_cast<float>(screenWidth), static_cast<float>(screenHeight), 0})};
    // Which corner is outermost depends on the roll, so all four are taken in: a view 4 by 2 units
    // rolled by 45 degrees needs a box about 4.24 by 4.24.
    Rect r = Rect::FromMinMax(corners[0], corners[1]);
    r = r.Encapsulate(corners[2]);
    return r.Encapsulate(corners[3]);
}

}  // namespace engine
