/*
 * Holds the single attribution service, with a desktop fallback, and parses callback texts for its
 * users.
 */
#include "sdk/attribution/AppsFlyerSdk.h"

#include "engine/platform/OrderedJson.h"
#include "sdk/attribution/DesktopAppsFlyerSdk.h"

namespace sdk {

namespace {
std::shared_ptr<AppsFlyerSdk>& Slot() {
    static std::shared_ptr<AppsFlyerSdk> instance;
    return instance;
}
}  // namespace

nlohmann::ordered_json AppsFlyerSdk::CallbackStringToDictionary(const std::string& text) {
    std::optional<nlohmann::ordered_json> parsed = engine::OrderedJson::Parse(text);
    // Valid JSON is not enough: "[1]" parses but is no object, so it gives JSON null just as
    // broken text does. Test for null before looking up keys.
    if (!parsed || !parsed->is_object()) return nullptr;
    return std::move(*parsed);
}

AppsFlyerSdk& AppsFlyerSdk::Get() {
    if (!Slot()) Slot() = std::make_shared<DesktopAppsFlyerSdk>();
    return *Slot();
}

void AppsFlyerSdk::Set(std::shared_ptr<AppsFlyerSdk> sdk) { Slot() = std::move(sdk); }

}  // namespace sdk
