#pragma once

namespace game {

/// The level objects' process-wide state: their class-wide events (areas, springs, switches,
/// teleports, transfer ports), the keys of the level and the carriers' riders.
/// Reset puts every one back as a new process has it; the test programs call it before and
/// after each test. A static added to a class of this folder gets its line in ObjectsStatics.cpp (or in
/// the reset function of its class that the file calls); tests/game/layers names a class-wide
/// event that no reset clears.
class ObjectsStatics {
public:
    ObjectsStatics() = delete;

    static void Reset();
};

}  // namespace game
