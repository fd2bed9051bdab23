#pragma once

namespace game {

/// The services' process-wide state: their single instances, the analytics catalogue's queues
/// and cached parameters, the progress source it reads, the leaderboard's events and the
/// analytics kit's server settings.
/// Reset puts every one back as a new process has it; the test programs call it before and
/// after each test. A static added to a class of this folder gets its line in ServicesStatics.cpp (or in
/// the reset function of its class that the file calls); tests/game/layers names a class-wide
/// event that no reset clears.
class ServicesStatics {
public:
    ServicesStatics() = delete;

    static void Reset();
};

}  // namespace game
