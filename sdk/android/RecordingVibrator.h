#pragma once

#include "sdk/android/Vibrator.h"

namespace sdk {

/// The vibrator on a desktop and in tests: it records each vibration's length.
class RecordingVibrator : public Vibrator {
public:
    void Vibrate(int64_t milliseconds) override { vibrations.push_back(milliseconds); }

    std::vector<int64_t> vibrations;
};

}  // namespace sdk
