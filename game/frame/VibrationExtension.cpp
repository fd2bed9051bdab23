/*
 * Passes a duration to the device's vibrator, dropping negative ones; 0 still goes through.
 */
#include "game/frame/VibrationExtension.h"

#include "sdk/android/Vibrator.h"

namespace game {

void VibrationExtension::Vibrate(int64_t milliseconds) {
    if (milliseconds < 0) return;
    sdk::Vibrator::Get().Vibrate(milliseconds);
}

}  // namespace game
