#pragma once

#include <string>

#include "engine/core/FieldVisitor.h"

namespace game {

/// What a weapon's shot looks and sounds like, by weapon id.
struct BulletTemplate {
    int id = 0;                 ///< the weapon id
    std::string bullet;         ///< address of the bullet object template
    std::string effect;         ///< address of the impact effect template
    std::string clipFire;       ///< firing sound clip
    std::string clipExplosion;  ///< impact sound clip

    void Fields(engine::FieldVisitor& v) {
        v.Field("id", id);
        v.Field("bullet", bullet);
        v.Field("effect", effect);
        v.Field("clipFire", clipFire);
        v.Field("clipExplosion", clipExplosion);
    }
};

}  // namespace game
