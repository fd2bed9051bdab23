#include "sdk/attribution/AppsFlyerSdk.h"

#include "sdk/attribution/DesktopAppsFlyerSdk.h"

namespace sdk {

namespace {
std::shared_ptr<AppsFlyerSdk>& Slot() {
    static std::shared_ptr<AppsFlyerSdk> instance;
    return instance;
}
}  // namespace

nlohmann::ordered_json AppsFlyerSdk::CallbackStringToDictionary(const std::string& text) {
    nlohmann::ordered_json parsed = nlohmann::ordered_json::parse(text, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) return nullptr;
    return parsed;
}

AppsFlyerSdk& AppsFlyerSdk::Get() {
    if (!Slot()) Slot() = std::make_shared<DesktopAppsFlyerSdk>();
    return *Slot();
}

void AppsFlyerSdk::Set(std::shared_ptr<AppsFlyerSdk> sdk) { Slot() = std::move(sdk); }

}  // namespace sdk
