/*
 * Tests whether a level template can be played and won, by counting component types over all its
 * nodes. The player count is checked first, then a helicopter or an exit depending on the mode,
 * and the first failure writes the error and returns false. On success the error text is left
 * untouched.
 */
#include "game/core/LevelCheck.h"

#include "engine/assets/Template.h"

namespace game {

bool LevelCheck::Check(const engine::Template& level, ModeType mode, std::string& error) {
    std::vector<std::string> players;
    std::vector<std::string> helicopters;
    int exits = 0;
    for (const engine::TemplateNode& node : level.nodes()) {
        for (const engine::TemplateComponent& component : node.components) {
            if (component.type == "Player") players.push_back(node.path);
            if (component.type == FLIGHT_TYPE) helicopters.push_back(node.path);
            for (const char* exit : EXIT_TYPES) exits += component.type == exit ? 1 : 0;
        }
    }
    const std::string where = level.file() + " (" + level.name() + ")";
    // None is refused as well as several, and this holds in both modes.
    if (players.size() != 1) {
        error = NotOne(where, "players", players);
        return false;
    }
    if (mode == ModeType::Helicopter) {
        // The player rides the helicopter from start to end: its flight's end completes the level.
        if (helicopters.size() == 1) return true;
        error =
            helicopters.empty()
                ? where + ": no helicopter (a HelicopterPlayer) to fly it to its finish; the level could never be won"
                : NotOne(where, "helicopters", helicopters);
        return false;
    }
    // Several exits are fine, since only their absence is an error.
    if (exits == 0) {
        error =
            where + ": no exit (a door, a keyed door, a helicopter exit or a light exit); the level could never be won";
        return false;
    }
    return true;
}

std::string LevelCheck::NotOne(const std::string& where, const char* what, const std::vector<std::string>& paths) {
    std::string text = where + ": " + std::to_string(paths.size()) + " " + what;
    // At most four paths are listed: with six players the text says 6 but names the first four.
    for (size_t i = 0; i < paths.size() && i < 4; ++i) text += (i ? ", " : ": ") + paths[i];
    return text + "; a level has one";
}

}  // namespace game
