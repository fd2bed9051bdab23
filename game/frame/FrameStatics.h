#pragma once

namespace game {

/// The frame's process-wide state: the saved model, the remote configuration, the start-up and
/// home hubs, the single instances of the loaders and the audio service, the bundle cache, the
/// service hooks and the log switches.
/// Reset puts every one back as a new process has it; the test programs call it before and
/// after each test. A static added to a class of this folder gets its line in FrameStatics.cpp (or in
/// the reset function of its class that the file calls); tests/game/layers names a class-wide
/// event that no reset clears.
class FrameStatics {
public:
    FrameStatics() = delete;

    static void Reset();
};

}  // namespace game
