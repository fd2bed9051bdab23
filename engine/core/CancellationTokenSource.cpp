/*
 * Creates the state shared with the tokens; setting a time limit again replaces the earlier
 * deadline.
 */
#include "engine/core/CancellationTokenSource.h"

#include "engine/core/Time.h"

namespace engine {

CancellationTokenSource::CancellationTokenSource() : m_state(std::make_shared<CancellationToken::State>()) {}

void CancellationTokenSource::CancelAfterSeconds(float seconds) { m_state->deadline = Time::timeAsDouble + seconds; }

}  // namespace engine
