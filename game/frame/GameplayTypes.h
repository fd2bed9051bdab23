#pragma once

#include "engine/core/EnumNames.h"

namespace game {

/// Why a level scene ends; Back, Fail and Win lead home, Restart, Skip and Next replay the level scene.
enum class QuitGameReason { Back = 0, Fail = 1, Win = 2, Restart = 3, Skip = 4, Next = 5 };

/// What completing a level does after the win.
enum class CompleteAction { Home = 0, NextLevel = 1 };

/// Kind of a level's goal object.
enum class TargetType { Star = 0, Ball = 1 };

/// Which team swap button was pressed.
enum class SwapButton { p1 = 0, p2 = 1 };
inline engine::EnumNameTable EnumNamesOf(SwapButton) {
    static constexpr engine::EnumName names[] = {{"p1", SwapButton::p1}, {"p2", SwapButton::p2}};
    return {names};
}

/// The on-screen button the tutorial hand points at.
enum class HandTutorialPos { None = 0, Right = 1, Left = 2, Jump = 3, Shoot = 4, Team = 5 };

/// Phase of an auto-fire room, for the camera's smoothing.
enum class CameraSmoothTimeState { ChangeRoom = 0, ShowClear = 1, ShowBoss = 2, DoneShowBoss = 3, Fighting = 4 };

/// The game mode being played.
enum class ModeType : int;

}  // namespace game
