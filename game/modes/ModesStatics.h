#pragma once

namespace game {

/// The modes' process-wide state: the auto-fire model and the hubs of the auto-fire, challenge,
/// motorbike and helicopter modes.
/// Reset puts every one back as a new process has it; the test programs call it before and
/// after each test. A static added to a class of this folder gets its line in ModesStatics.cpp (or in
/// the reset function of its class that the file calls); tests/game/layers names a class-wide
/// event that no reset clears.
class ModesStatics {
public:
    ModesStatics() = delete;

    static void Reset();
};

}  // namespace game
