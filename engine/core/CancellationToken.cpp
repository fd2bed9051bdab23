/*
 * Answers whether a token is cancelled by polling shared state.
 */
#include "engine/core/CancellationToken.h"

#include "engine/core/Time.h"

namespace engine {

bool CancellationToken::IsCancellationRequested() const {
    if (!m_state) return false;
    if (m_state->cancelled) return true;
    if (m_state->deadline >= 0.0 && Time::timeAsDouble >= m_state->deadline - 1e-7) {
        // Latched, so moving the deadline later cannot revive a cancelled token.
        m_state->cancelled = true;
        return true;
    }
    return false;
}

}  // namespace engine
