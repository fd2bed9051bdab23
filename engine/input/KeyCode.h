#pragma once

#include <optional>
#include <string_view>

namespace engine {

/// Keyboard keys the game can ask about. Letters and digits are the keys, not the characters
/// they type, so `A` is the same key with or without shift.
enum class KeyCode {
    None = 0,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Alpha0,
    Alpha1,
    Alpha2,
    Alpha3,
    Alpha4,
    Alpha5,
    Alpha6,
    Alpha7,
    Alpha8,
    Alpha9,
    Space,
    Return,
    Escape,
    Backspace,
    Tab,
    Delete,
    LeftArrow,
    RightArrow,
    UpArrow,
    DownArrow,
    LeftShift,
    RightShift,
    LeftControl,
    RightControl,
    LeftAlt,
    RightAlt,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    Count
};

/// The key's name as written in data ("A", "Space", "LeftArrow", "F2").
std::string_view KeyName(KeyCode key);
/// The key of a name written in data (case-insensitive); nothing for an unknown name.
std::optional<KeyCode> KeyFromName(std::string_view name);

}  // namespace engine
