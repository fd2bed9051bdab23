#pragma once

namespace game::analytics {

/// The analytics kit's process-wide state: the facade's core, host and queued calls, the remote
/// configuration and the open level of the event helpers.
/// Reset puts every one back as a new process has it; the test programs call it before and
/// after each test. A static added to a class of this folder gets its line in AnalyticsKitStatics.cpp (or in
/// the reset function of its class that the file calls); tests/game/layers names a class-wide
/// event that no reset clears.
class AnalyticsKitStatics {
public:
    AnalyticsKitStatics() = delete;

    static void Reset();
};

}  // namespace game::analytics
