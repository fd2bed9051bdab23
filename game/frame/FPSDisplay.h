#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"

namespace game {

/// An on-screen statistics label for development: frame time, memory and a smoothed frame
/// rate, four lines written each frame to a Text on its object (green, size 20) when there is
/// one. Kept across scene changes. The frame-time line reads 0.0 and the memory lines show what
/// the memory fields hold (no profiler counters here).
class FPSDisplay : public engine::Component {
    ENGINE_COMPONENT(FPSDisplay)

public:
    /// Smoothed unscaled frame time in seconds.
    float deltaTime = 0.0f;
    /// The text shown.
    std::string statsText;
    /// Last memory readings in bytes.
    int64_t gcMemoryBytes = 0;
    int64_t systemMemoryBytes = 0;

    void Awake() override;
    void Update() override;

    /// The four lines for the current values.
    std::string BuildText() const;
};

}  // namespace game
