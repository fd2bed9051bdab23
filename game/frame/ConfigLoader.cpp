#include "game/frame/ConfigLoader.h"

namespace game {

void ConfigLoader::Awake() {
    if (!instance) instance = this;
}

void ConfigLoader::Fields(engine::FieldVisitor& v) { v.Field("weaponOrder", weaponOrder); }

}  // namespace game
