#pragma once

#include "engine/input/KeyCode.h"

namespace engine {

/// SDL key codes -> the engine's keys.
class SdlKeyMap {
public:
    /// The engine key for an SDL keycode (SDL_Keycode), or KeyCode::None.
    static KeyCode FromSdl(int sdlKeycode);
};

}  // namespace engine
