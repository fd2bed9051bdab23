#include "sdk/android/DesktopAppSetIdClient.h"

#include "sdk/StandInSettings.h"
#include "sdk/StandInTimer.h"

namespace sdk {

std::shared_ptr<Task<std::string>> DesktopAppSetIdClient::GetAppSetIdInfo(std::string& error) {
    const StandInSettings& settings = StandInSettings::Current();
    if (settings.appSetId.empty()) {
        error = "Google Play services are not available on this desktop";
        return nullptr;
    }
    auto task = Task<std::string>::Make();
    std::string id = settings.appSetId;
    StandInTimer::After(settings.appSetIdSeconds, [task, id]() { task->SetResult(id); });
    return task;
}

}  // namespace sdk
