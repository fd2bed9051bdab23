/*
 * Empty bodies, rather than pure virtuals, let a derived reporter override some hooks and leave
 * the others inert.
 */
#include "game/analytics_kit/QELTErrorReporter.h"

namespace game::analytics {

QELTErrorReporter::~QELTErrorReporter() = default;

void QELTErrorReporter::SetCaptureErrors(TrackingImpl&, bool) {}

void QELTErrorReporter::DrainErrors(TrackingImpl&) {}

void QELTErrorReporter::CheckPreviousRun(TrackingImpl&) {}

void QELTErrorReporter::Detach() {}

}  // namespace game::analytics
