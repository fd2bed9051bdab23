/*
 * Holds compile-time string constants and no state, so code can name a parameter without repeating
 * its text. The text has to equal the state machine's own parameter name, letter for letter: a
 * changed character still compiles but names a different parameter.
 */
#pragma once

namespace game {

/// Parameter names of the player's animation state machine.
class StateParam {
public:
    static constexpr const char* SPEED_X = "SpeedX";
    static constexpr const char* SPEED_Y = "SpeedY";
    static constexpr const char* IS_GROUNDED = "IsGrounded";
    static constexpr const char* IS_PUSH = "IsPush";
    static constexpr const char* IS_FINISH = "IsFinish";
    static constexpr const char* JUMP = "Jump";
    static constexpr const char* HIT = "Hit";
    static constexpr const char* IS_DEAD = "IsDead";
    static constexpr const char* REVIVE = "Revive";
    static constexpr const char* IS_MAGNET = "IsMagnet";
    static constexpr const char* IS_FIRE = "IsFire";
    static constexpr const char* OPEN_DOOR = "OpenDoor";
    static constexpr const char* PARACHUTE = "Parachute";
    static constexpr const char* IS_RELOAD = "IsReload";
    static constexpr const char* IS_HAS_TARGET = "IsHasTarget";
};

}  // namespace game
