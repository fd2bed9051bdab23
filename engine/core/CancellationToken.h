#pragma once

#include <memory>

namespace engine {

/// Tells an async task that it should stop. Made by a CancellationTokenSource; a default token
/// is never cancelled.
class CancellationToken {
public:
    CancellationToken() = default;

    /// True once the source cancelled, or its time limit (game time) ran out.
    bool IsCancellationRequested() const;
    /// A token that is never cancelled.
    static CancellationToken None() { return {}; }

private:
    friend class CancellationTokenSource;
    struct State {
        bool cancelled = false;
        double deadline = -1.0;  // Time::timeAsDouble at which it cancels; < 0: none
    };
    explicit CancellationToken(std::shared_ptr<State> state) : m_state(std::move(state)) {}

    std::shared_ptr<State> m_state;
};

}  // namespace engine
