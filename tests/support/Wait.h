#pragma once

#include <chrono>
#include <thread>

namespace test_support {

/// Checks `done` until it holds or `limit` has passed; whether it held. A test waits on what it
/// looks for instead of sleeping a guessed time: it goes on as soon as the condition holds and,
/// when the condition is a fault, sees the fault as soon as it shows.
template <class Condition>
bool WaitUntil(Condition done, std::chrono::milliseconds limit = std::chrono::seconds(5)) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() >= deadline) return done();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

}  // namespace test_support
