#include "sdk/ads/ConsentService.h"

#include "sdk/ads/DesktopConsentService.h"

namespace sdk {

namespace {
std::shared_ptr<ConsentService>& Slot() {
    static std::shared_ptr<ConsentService> instance;
    return instance;
}
}  // namespace

ConsentService& ConsentService::Get() {
    if (!Slot()) Slot() = std::make_shared<DesktopConsentService>();
    return *Slot();
}

void ConsentService::Set(std::shared_ptr<ConsentService> service) { Slot() = std::move(service); }

}  // namespace sdk
