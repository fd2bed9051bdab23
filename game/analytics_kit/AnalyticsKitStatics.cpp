/*
 * Clears the tracking facade's statics before emptying its host, then clears the event helpers;
 * nothing is returned.
 */
#include "game/analytics_kit/AnalyticsKitStatics.h"

#include <optional>

#include "game/analytics_kit/QELTEvents.h"
#include "game/analytics_kit/QELTTracking.h"

namespace game::analytics {

void AnalyticsKitStatics::Reset() {
    QELTTracking::ResetStatics();
    QELTTracking::UseHost(std::nullopt);
    QELTEvents::ResetStatics();
}

}  // namespace game::analytics
