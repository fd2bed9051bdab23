#pragma once

#include <string>

#include "engine/core/FieldVisitor.h"

namespace game {

/// A pet skill and the rewarded videos that unlock it.
struct PetSkillConfig {
    int id = 0;
    std::string title;
    std::string description;
    int ads = 0;  ///< rewarded videos needed

    void Fields(engine::FieldVisitor& v) {
        v.Field("id", id);
        v.Field("title", title);
        v.Field("description", description);
        v.Field("ads", ads);
    }
};

}  // namespace game
