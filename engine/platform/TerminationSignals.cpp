/*
 * Installs one handler for both signals, which stores to a flag that Received polls.
 */
#include "engine/platform/TerminationSignals.h"

#include <csignal>

namespace engine {

namespace {

// A handler can interrupt any code, so it only stores to a type the standard allows there.
volatile std::sig_atomic_t g_received = 0;

void OnSignal(int) { g_received = 1; }

}  // namespace

void TerminationSignals::Install() {
    struct sigaction action {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESETHAND;  // the next one takes its default course
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}

bool TerminationSignals::Received() { return g_received != 0; }

}  // namespace engine
