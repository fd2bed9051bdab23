#include "sdk/ads/MediationSdk.h"

#include "sdk/ads/DesktopMediationSdk.h"

namespace sdk {

namespace {
std::shared_ptr<MediationSdk>& Slot() {
    static std::shared_ptr<MediationSdk> instance;
    return instance;
}
}  // namespace

MediationSdk& MediationSdk::Get() {
    if (!Slot()) Slot() = std::make_shared<DesktopMediationSdk>();
    return *Slot();
}

void MediationSdk::Set(std::shared_ptr<MediationSdk> sdk) { Slot() = std::move(sdk); }

}  // namespace sdk
