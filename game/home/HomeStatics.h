#pragma once

namespace game {

/// The home screen's process-wide state: the once-a-run daily reward request and the developer
/// panel's switch.
/// Reset puts every one back as a new process has it; the test programs call it before and
/// after each test. A static added to a class of this folder gets its line in HomeStatics.cpp (or in
/// the reset function of its class that the file calls); tests/game/layers names a class-wide
/// event that no reset clears.
class HomeStatics {
public:
    HomeStatics() = delete;

    static void Reset();
};

}  // namespace game
