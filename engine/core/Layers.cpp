/*
 * Keeps one process-wide table of layer names and translates between names, indices and bit masks.
 * Every function reaches the table through Names(), which builds it on first use, so lookups work
 * even while other statics are still being initialised. A rename shows in the next lookup or mask.
 */
#include "engine/core/Layers.h"

namespace engine {

std::array<std::string, Layers::COUNT>& Layers::Names() {
    static std::array<std::string, COUNT> names = [] {
        std::array<std::string, COUNT> n{};
        n[0] = "Default";
        n[1] = "TransparentFX";
        n[2] = "Ignore Raycast";
        n[4] = "Water";
        n[5] = "UI";
        return n;
    }();
    return names;
}

int Layers::NameToLayer(std::string_view name) {
    // Unnamed layers hold an empty string, so an empty name would otherwise match the first of
    // them (3 with the built-in names).
    if (name.empty()) return -1;
    const auto& names = Names();
    for (int i = 0; i < COUNT; ++i) {
        if (names[static_cast<size_t>(i)] == name) return i;
    }
    return -1;
}

const std::string& Layers::LayerToName(int layer) {
    static const std::string none;
    if (layer < 0 || layer >= COUNT) return none;
    return Names()[static_cast<size_t>(layer)];
}

void Layers::SetName(int layer, std::string name) {
    if (layer < 0 || layer >= COUNT) return;
    Names()[static_cast<size_t>(layer)] = std::move(name);
}

uint32_t Layers::GetMask(std::initializer_list<std::string_view> names) {
    uint32_t mask = 0;
    for (std::string_view name : names) {
        int layer = NameToLayer(name);
        // Unsigned, so that layer 31 can be shifted too; Water and UI give 16 | 32 = 48.
        if (layer >= 0) mask |= 1u << layer;
    }
    return mask;
}

void Layers::Reset() {
    auto& names = Names();
    names.fill("");
    names[0] = "Default";
    names[1] = "TransparentFX";
    names[2] = "Ignore Raycast";
    names[4] = "Water";
    names[5] = "UI";
}

}  // namespace engine
