#pragma once

namespace game {

/// The parameter names of the motorbike rider's animator.
class MotoParam {
public:
    MotoParam() = delete;

    /// Float: the bike's vertical velocity, every physics step.
    static constexpr const char* SPEED_Y = "SpeedY";
    /// Bool: the bike stands on ground, every physics step.
    static constexpr const char* IS_GROUNDED = "IsGrounded";
    static constexpr const char* IS_FIRE = "IsFire";
    static constexpr const char* IS_FINISH = "IsFinish";
    /// Bool: the wheelie button is held.
    static constexpr const char* IS_WHEELIE = "IsWheelie";
    static constexpr const char* IS_DEAD = "IsDead";
    static constexpr const char* IS_DRIVE = "IsDrive";
    /// Bool: the wheelie lock of an airborne bike, every physics step.
    static constexpr const char* LOCK_WHEELIE = "LockWheelie";
    /// Trigger: the automatic wheelie of the ride-in and of the finish.
    static constexpr const char* WHEELIE = "Wheelie";
    /// Trigger: a jump starts.
    static constexpr const char* JUMP = "Jump";
    static constexpr const char* GET_ON = "GetOn";
    static constexpr const char* GET_OFF = "GetOff";
    /// Trigger: the rider was hurt.
    static constexpr const char* HIT = "Hit";
};

}  // namespace game
