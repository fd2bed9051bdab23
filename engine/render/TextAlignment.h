#pragma once

#include "engine/core/EnumNames.h"

namespace engine {

/// Where text sits in its box (or around its anchor point): row first, then column.
enum class TextAlignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};
inline EnumNameTable EnumNamesOf(TextAlignment) {
    static constexpr EnumName names[] = {
        {"UpperLeft", TextAlignment::UpperLeft},       {"UpperCenter", TextAlignment::UpperCenter},
        {"UpperRight", TextAlignment::UpperRight},     {"MiddleLeft", TextAlignment::MiddleLeft},
        {"MiddleCenter", TextAlignment::MiddleCenter}, {"MiddleRight", TextAlignment::MiddleRight},
        {"LowerLeft", TextAlignment::LowerLeft},       {"LowerCenter", TextAlignment::LowerCenter},
        {"LowerRight", TextAlignment::LowerRight}};
    return {names};
}

}  // namespace engine
