#include "game/core/LevelCheck.h"

#include <vector>

#include "engine/assets/Template.h"

namespace game {

bool LevelCheck::Check(const engine::Template& level, std::string& error) {
    std::vector<std::string> players;
    int exits = 0;
    for (const engine::TemplateNode& node : level.nodes()) {
        for (const engine::TemplateComponent& component : node.components) {
            if (component.type == "Player") players.push_back(node.path);
            for (const char* exit : EXIT_TYPES) exits += component.type == exit ? 1 : 0;
        }
    }
    const std::string where = level.file() + " (" + level.name() + ")";
    if (players.size() != 1) {
        error = where + ": " + std::to_string(players.size()) + " players";
        for (size_t i = 0; i < players.size() && i < 4; ++i) error += (i ? ", " : ": ") + players[i];
        error += "; a level has one";
        return false;
    }
    if (exits == 0) {
        error = where + ": no exit (a door, a keyed door or a helicopter exit); the level could never be won";
        return false;
    }
    return true;
}

}  // namespace game
