#pragma once

namespace game {

/// The monsters' process-wide state: the measured bounds of the level.
/// Reset puts every one back as a new process has it; the test programs call it before and
/// after each test. A static added to a class of this folder gets its line in EnemiesStatics.cpp (or in
/// the reset function of its class that the file calls); tests/game/layers names a class-wide
/// event that no reset clears.
class EnemiesStatics {
public:
    EnemiesStatics() = delete;

    static void Reset();
};

}  // namespace game
