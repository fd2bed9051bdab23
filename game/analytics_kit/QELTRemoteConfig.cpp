#include "game/analytics_kit/QELTRemoteConfig.h"

namespace game::analytics {

void QELTRemoteConfig::ResetStatics() {}

void QELTRemoteConfig::Init() {}

void QELTRemoteConfig::OnConfigured() {}

void QELTRemoteConfig::Tick() {}

void QELTRemoteConfig::Fetch() {}

} // namespace game::analytics
