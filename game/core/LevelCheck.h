#pragma once

#include <string>
#include <vector>

#include "game/frame/ModeType.h"

namespace engine {
class Template;
}

namespace game {

/// What every main level keeps, checked on its template before it is placed: one player (a
/// `Player`) and a way out. A level of the normal mode ends at an exit (a door exit, a keyed
/// door exit, a helicopter exit or a light exit); a helicopter level ends when its one
/// helicopter (a `HelicopterPlayer`) has flown its path to the finish. A level with two players
/// (or two helicopters) has them fight over the camera and the controls; one without a way out
/// can never be won. Such a level is refused, naming its file and the objects at fault.
class LevelCheck {
public:
    /// Component types of the exits a level of the normal mode may end at.
    static constexpr const char* EXIT_TYPES[] = {"ObjectHome", "ObjectHome2", "ObjectHelicopter", "ObjectHomeLight"};
    /// Component type of the helicopter that flies a helicopter level to its end.
    static constexpr const char* FLIGHT_TYPE = "HelicopterPlayer";

    /// True when the level, played in `mode`, keeps the rules; otherwise false with `error`
    /// saying why.
    static bool Check(const engine::Template& level, ModeType mode, std::string& error);

private:
    /// "<where>: N <what>: path, path; a level has one", naming at most four of the paths.
    static std::string NotOne(const std::string& where, const char* what, const std::vector<std::string>& paths);
};

}  // namespace game
