/*
 * Does nothing in every call; RequestConfig returns false, so its caller must not wait for done.
 */
#include "game/analytics_kit/QELTUplink.h"

namespace game::analytics {

QELTUplink::~QELTUplink() = default;

void QELTUplink::Flush(TrackingImpl&) {}

void QELTUplink::Ping(TrackingImpl&, bool) {}

bool QELTUplink::RequestConfig(TrackingImpl&, std::string, ConfigDone) { return false; }

void QELTUplink::Detach() {}

}  // namespace game::analytics
