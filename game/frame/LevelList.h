#pragma once

#include <string>
#include <vector>

#include "engine/core/FieldVisitor.h"

namespace game {

/// The level list as a content record (content/config/levels.json, catalog "level-list"): the
/// one list the game plays, which the loading scene's LevelConfig names rather than copies.
struct LevelList {
    int levelStart = 0;
    bool loadFromCache = true;
    std::vector<std::string> levels;

    void Fields(engine::FieldVisitor& v) {
        v.Field("levelStart", levelStart);
        v.Field("loadFromCache", loadFromCache);
        v.Field("levels", levels);
    }
};

}  // namespace game
