/*
 * Holds the single vibrator and falls back to one that only records lengths.
 */
#include "sdk/android/Vibrator.h"

#include "sdk/android/RecordingVibrator.h"

namespace sdk {

namespace {
std::shared_ptr<Vibrator>& Slot() {
    // Being local to the function, the slot is constructed at its first use.
    static std::shared_ptr<Vibrator> instance;
    return instance;
}
}  // namespace

Vibrator& Vibrator::Get() {
    if (!Slot()) Slot() = std::make_shared<RecordingVibrator>();
    return *Slot();
}

void Vibrator::Set(std::shared_ptr<Vibrator> service) { Slot() = std::move(service); }

}  // namespace sdk
