/*
 * Translates SDL keycodes into engine keys: range checks move letters, digits and F1 to F12 by
 * their offset, and a switch handles the rest. Anything unmatched becomes KeyCode::None, which
 * SdlWindow::PumpEvents does not pass on to Input.
 */
#include "engine/sdl/SdlKeyMap.h"

#include <SDL.h>

namespace engine {

KeyCode SdlKeyMap::FromSdl(int key) {
    // Relies on both enumerations running in the same order without gaps: SDLK_c is two past
    // SDLK_a, so the result is two past KeyCode::A. Reordering KeyCode would break this without a
    // compile error.
    if (key >= SDLK_a && key <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (key - SDLK_a));
    if (key >= SDLK_0 && key <= SDLK_9) return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (key - SDLK_0));
    if (key >= SDLK_F1 && key <= SDLK_F12) return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (key - SDLK_F1));
    switch (key) {
        case SDLK_SPACE:
            return KeyCode::Space;
        // Both Enter keys give Return, so the engine cannot tell them apart.
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return KeyCode::Return;
        case SDLK_ESCAPE:
            return KeyCode::Escape;
        case SDLK_BACKSPACE:
            return KeyCode::Backspace;
        case SDLK_TAB:
            return KeyCode::Tab;
        case SDLK_DELETE:
            return KeyCode::Delete;
        case SDLK_LEFT:
            return KeyCode::LeftArrow;
        case SDLK_RIGHT:
            return KeyCode::RightArrow;
        case SDLK_UP:
            return KeyCode::UpArrow;
        case SDLK_DOWN:
            return KeyCode::DownArrow;
        case SDLK_LSHIFT:
            return KeyCode::LeftShift;
        case SDLK_RSHIFT:
            return KeyCode::RightShift;
        case SDLK_LCTRL:
            return KeyCode::LeftControl;
        case SDLK_RCTRL:
            return KeyCode::RightControl;
        case SDLK_LALT:
            return KeyCode::LeftAlt;
        case SDLK_RALT:
            return KeyCode::RightAlt;
        default:
            return KeyCode::None;
    }
}

}  // namespace engine
