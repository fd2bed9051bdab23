/*
 * Holds the single source of exit reasons, falling back to the recording one, whose list starts
 * empty.
 */
#include "sdk/android/ProcessExitReasons.h"

#include "sdk/android/RecordingProcessExitReasons.h"

namespace sdk {

namespace {
std::shared_ptr<ProcessExitReasons>& Slot() {
    static std::shared_ptr<ProcessExitReasons> instance;
    return instance;
}
}  // namespace

ProcessExitReasons& ProcessExitReasons::Get() {
    if (!Slot()) Slot() = std::make_shared<RecordingProcessExitReasons>();
    return *Slot();
}

// Replacing the service drops the slot's ownership, so don't keep a reference from Get() across
// this call.
void ProcessExitReasons::Set(std::shared_ptr<ProcessExitReasons> service) { Slot() = std::move(service); }

}  // namespace sdk
