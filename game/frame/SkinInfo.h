#pragma once

#include <string>

#include "engine/core/FieldVisitor.h"

namespace game {

/// A character skin and the sound it makes when it appears.
struct SkinInfo {
    int id = 0;
    std::string appearSound;  ///< audio clip name

    void Fields(engine::FieldVisitor& v) {
        v.Field("id", id);
        v.Field("appearSound", appearSound);
    }
};

}  // namespace game
