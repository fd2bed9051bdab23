#include "game/analytics_kit/QELTUplink.h"

namespace game::analytics {

QELTUplink::~QELTUplink() = default;

void QELTUplink::Flush(TrackingImpl&) {}

void QELTUplink::Ping(TrackingImpl&, bool) {}

void QELTUplink::Detach() {}

} // namespace game::analytics
