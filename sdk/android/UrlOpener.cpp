/*
 * Holds the single page opener and falls back to one that only records and logs.
 */
#include "sdk/android/UrlOpener.h"

#include "sdk/android/RecordingUrlOpener.h"

namespace sdk {

namespace {
std::shared_ptr<UrlOpener>& Slot() {
    static std::shared_ptr<UrlOpener> instance;
    return instance;
}
}  // namespace

UrlOpener& UrlOpener::Get() {
    if (!Slot()) Slot() = std::make_shared<RecordingUrlOpener>();
    return *Slot();
}

// Takes over the caller's share; null brings the fallback back.
void UrlOpener::Set(std::shared_ptr<UrlOpener> service) { Slot() = std::move(service); }

}  // namespace sdk
