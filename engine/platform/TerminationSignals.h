#pragma once

namespace engine {

/// SIGTERM and SIGINT as a request to quit. Once installed, the first of them only sets a flag
/// that the frame loops read, so the game ends as when its window closes (progress saved);
/// a second one ends the process at once, as the signal would by default.
class TerminationSignals {
public:
    /// Takes over both signals (after the window and sound are open: SDL installs its own).
    static void Install();
    /// True once SIGTERM or SIGINT has come since Install().
    static bool Received();
};

}  // namespace engine
