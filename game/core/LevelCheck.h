#pragma once

#include <string>

namespace engine {
class Template;
}

namespace game {

/// What every main level keeps, checked on its template before it is placed: one player (a
/// `Player`) and at least one way out (a door exit, a keyed door exit or a helicopter exit).
/// A level with two players has them fight over the camera and the controls; one without an
/// exit can never be won. Such a level is refused, naming its file and the objects at fault.
class LevelCheck {
public:
    /// Component types of the exits a main level may end at.
    static constexpr const char* EXIT_TYPES[] = {"ObjectHome", "ObjectHome2", "ObjectHelicopter"};

    /// True when the level keeps the rules; otherwise false with `error` saying why.
    static bool Check(const engine::Template& level, std::string& error);
};

}  // namespace game
