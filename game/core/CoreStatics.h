#pragma once

namespace game {

/// The gameplay's process-wide state: the gameplay, cutscene and input hubs, the failure streak,
/// the HUD's fly-in targets, the level name and its check, the open modal panels and the bullet
/// obstacles' hooks.
/// Reset puts every one back as a new process has it; the test programs call it before and
/// after each test. A static added to a class of this folder gets its line in CoreStatics.cpp (or in
/// the reset function of its class that the file calls); tests/game/layers names a class-wide
/// event that no reset clears.
class CoreStatics {
public:
    CoreStatics() = delete;

    static void Reset();
};

}  // namespace game
