#pragma once

#include "engine/core/FieldVisitor.h"

namespace engine {

/// Padding inside a rectangle, in UI units.
struct RectOffset {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;

    int horizontal() const { return left + right; }
    int vertical() const { return top + bottom; }
    void Fields(FieldVisitor& v) {
        v.Field("left", left);
        v.Field("right", right);
        v.Field("top", top);
        v.Field("bottom", bottom);
    }
};

}  // namespace engine
