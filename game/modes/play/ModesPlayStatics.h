#pragma once

namespace game {

/// The challenge scene's process-wide state: the gacha panel's hub and its two flags.
/// Reset puts every one back as a new process has it; the test programs call it before and
/// after each test. A static added to a class of this folder gets its line in
/// ModesPlayStatics.cpp; tests/game/layers names a class-wide event that no reset clears.
class ModesPlayStatics {
public:
    ModesPlayStatics() = delete;

    static void Reset();
};

}  // namespace game
