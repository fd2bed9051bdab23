#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

/// The 32 named layers objects sit on (physics filters and query masks use them).
class Layers {
public:
    static constexpr int COUNT = 32;

    /// Index of a named layer, or -1 when no layer has that name.
    static int NameToLayer(std::string_view name);
    /// Name of a layer, empty when unnamed or out of range.
    static const std::string& LayerToName(int layer);
    /// Names a layer (loaded from configuration at start-up). Out of range is ignored.
    static void SetName(int layer, std::string name);
    /// Bit mask of the named layers; unknown names add nothing.
    static uint32_t GetMask(std::initializer_list<std::string_view> names);
    /// Back to the built-in names: Default 0, TransparentFX 1, Ignore Raycast 2, Water 4, UI 5.
    static void Reset();

private:
    static std::array<std::string, COUNT>& Names();
};

}  // namespace engine
