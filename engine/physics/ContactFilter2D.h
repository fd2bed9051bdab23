#pragma once

#include <cstdint>

namespace engine {

/// Which contacts a contact or overlap query returns.
struct ContactFilter2D {
    /// Include trigger colliders.
    bool useTriggers = false;
    /// Keep only colliders whose object's layer is in layerMask.
    bool useLayerMask = false;
    uint32_t layerMask = 0xFFFFFFFFu;

    /// A filter that keeps everything, triggers included.
    static ContactFilter2D NoFilter() { return {true, false, 0xFFFFFFFFu}; }
    /// Keeps colliders on these layers (triggers excluded unless useTriggers is set afterwards).
    static ContactFilter2D Layers(uint32_t mask) { return {false, true, mask}; }
    /// True when a collider on `layer` with the given trigger flag passes.
    bool Accepts(int layer, bool isTrigger) const {
        if (isTrigger && !useTriggers) return false;
        if (useLayerMask && (layer < 0 || layer > 31 || !(layerMask & (1u << layer)))) return false;
        return true;
    }
};

}  // namespace engine
