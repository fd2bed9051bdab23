#pragma once

#include <string>

namespace engine {

/// A named event keyed in a skeletal animation at `time` seconds, with its optional values.
struct SkeletonEvent {
    std::string name;
    float time = 0.0f;
    int intValue = 0;
    float floatValue = 0.0f;
    std::string stringValue;
};

}  // namespace engine
