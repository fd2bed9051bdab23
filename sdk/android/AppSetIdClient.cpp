#include "sdk/android/AppSetIdClient.h"

#include "sdk/android/DesktopAppSetIdClient.h"

namespace sdk {

namespace {
std::shared_ptr<AppSetIdClient>& Slot() {
    static std::shared_ptr<AppSetIdClient> instance;
    return instance;
}
}  // namespace

AppSetIdClient& AppSetIdClient::Get() {
    if (!Slot()) Slot() = std::make_shared<DesktopAppSetIdClient>();
    return *Slot();
}

void AppSetIdClient::Set(std::shared_ptr<AppSetIdClient> service) { Slot() = std::move(service); }

}  // namespace sdk
