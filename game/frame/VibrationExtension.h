#pragma once

#include <cstdint>

namespace game {

/// Drives the device's vibrator.
class VibrationExtension {
public:
    VibrationExtension() = delete;

    /// Vibrates for `milliseconds` (negative: not at all).
    static void Vibrate(int64_t milliseconds);
};

}  // namespace game
