/*
 * Shares one crash reporter through a static slot; setting null makes the next Get() build a
 * recording one with no user id, lines or exceptions.
 */
#include "sdk/firebase/FirebaseCrashlytics.h"

#include "sdk/firebase/RecordingFirebaseCrashlytics.h"

namespace sdk {

namespace {
std::shared_ptr<FirebaseCrashlytics>& Slot() {
    static std::shared_ptr<FirebaseCrashlytics> instance;
    return instance;
}
}  // namespace

FirebaseCrashlytics& FirebaseCrashlytics::Get() {
    if (!Slot()) Slot() = std::make_shared<RecordingFirebaseCrashlytics>();
    return *Slot();
}

void FirebaseCrashlytics::Set(std::shared_ptr<FirebaseCrashlytics> crashlytics) { Slot() = std::move(crashlytics); }

}  // namespace sdk
