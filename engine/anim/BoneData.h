#pragma once

#include <string>

namespace engine {

/// A bone of a skeleton's data: name, parent (index, -1 for a root) and setup pose relative to
/// the parent (position in units, rotation in degrees, scale).
struct BoneData {
    std::string name;
    int index = 0;
    int parentIndex = -1;
    float x = 0.0f;
    float y = 0.0f;
    float rotation = 0.0f;
    float scaleX = 1.0f;
    float scaleY = 1.0f;
};

}  // namespace engine
