/*
 * Anchors the interface's virtual destructor here, so providers can be destroyed through base
 * pointers.
 */
#include "game/analytics_kit/QELTExitInfoProvider.h"

namespace game::analytics {

QELTExitInfoProvider::~QELTExitInfoProvider() = default;

}  // namespace game::analytics
