#pragma once

#include "game/analytics_kit/QELTExitInfoProvider.h"

namespace game::analytics {

/// Desktop systems keep no history of how app processes ended: this provider reports none,
/// so a crash of the previous run is reported with the generic message only.
class QELTDesktopExitInfo : public QELTExitInfoProvider {
public:
    std::string PackageName() override;
    std::vector<QELTExitRecord> HistoricalExits(int maxRecords) override;
};

}  // namespace game::analytics
