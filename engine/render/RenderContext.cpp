/*
 * Maps a transform's origin and its unit x and y points to the screen; their offsets from the
 * origin become the axes.
 */
#include "engine/render/RenderContext.h"

#include "engine/core/Transform.h"

namespace engine {

Affine2D RenderContext::LocalToScreen(const Transform& transform) const {
    Vector3 o = transform.TransformPoint({0, 0, 0});
    Vector3 x = transform.TransformPoint({1, 0, 0});
    Vector3 y = transform.TransformPoint({0, 1, 0});
    Vector2 so = ToScreen(o);
    return {so, ToScreen(x) - so, ToScreen(y) - so};
}

}  // namespace engine
