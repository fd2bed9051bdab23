#pragma once

#include "engine/core/CancellationToken.h"

namespace engine {

/// Owns a cancellation signal and hands out tokens that observe it.
class CancellationTokenSource {
public:
    CancellationTokenSource();

    CancellationToken Token() const { return CancellationToken(m_state); }
    /// Cancels every token of this source.
    void Cancel() { m_state->cancelled = true; }
    /// Cancels after `seconds` of game time (following the time scale) from now.
    void CancelAfterSeconds(float seconds);
    bool IsCancellationRequested() const { return Token().IsCancellationRequested(); }

private:
    std::shared_ptr<CancellationToken::State> m_state;
};

}  // namespace engine
