/*
 * Answers both queries with empty values and ignores the requested record count.
 */
#include "game/analytics_kit/QELTDesktopExitInfo.h"

namespace game::analytics {

std::string QELTDesktopExitInfo::PackageName() { return ""; }

std::vector<QELTExitRecord> QELTDesktopExitInfo::HistoricalExits(int) { return {}; }

}  // namespace game::analytics
