#pragma once

#include "sdk/android/AppSetIdClient.h"

namespace sdk {

/// The App Set ID on a desktop: StandInSettings::appSetId after StandInSettings::appSetIdSeconds;
/// an empty setting stands for a device without Play services (no request can be made).
class DesktopAppSetIdClient : public AppSetIdClient {
public:
    std::shared_ptr<Task<std::string>> GetAppSetIdInfo(std::string& error) override;
};

}  // namespace sdk
