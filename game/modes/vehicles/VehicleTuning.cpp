/*
 * Replaces unusable numbers and paths with defaults and logs a warning for each replacement
 * through Refuse. The caller gets a usable value back and loading goes on. The fallbacks
 * themselves are not checked, so callers must pass ones above 0.
 */
#include "game/modes/vehicles/VehicleTuning.h"

#include <string>

#include "engine/core/Component.h"
#include "engine/platform/Log.h"
#include "game/enemies/MonsterFlyer.h"
#include "game/frame/DecimalText.h"

namespace game {

namespace {

void Refuse(const engine::Component& owner, const char* field, const std::string& value, const std::string& rule,
            const std::string& used) {
    engine::Log::Warning(std::string(owner.TypeName()) + " on '" + owner.name() + "': " + field + " " + value +
                         " is refused (" + rule + "); " + used + " is used");
}

}  // namespace

float VehicleTuning::Positive(float value, float fallback, const engine::Component& owner, const char* field) {
    // Written as a test for the good case, so NaN, which fails every comparison, also ends in the
    // fallback.
    if (value > 0.0f) return value;
    Refuse(owner, field, DecimalText::FromDouble(value), "it must be above 0", DecimalText::FromDouble(fallback));
    return fallback;
}

float VehicleTuning::NotNegative(float value, const engine::Component& owner, const char* field) {
    if (value >= 0.0f) return value;
    Refuse(owner, field, DecimalText::FromDouble(value), "it must not be below 0", "0");
    return 0.0f;
}

void VehicleTuning::PathWithLength(std::vector<engine::Vector3>& path, engine::Vector3 start, float fallbackLength,
                                   const engine::Component& owner, const char* field) {
    // Points that all coincide are refused as well, however many there are. A lone point (3, 1)
    // with a fallback length of 10 becomes the path (3, 1) to (13, 1).
    if (path.size() >= 2 && PathLength(path) > 0.0f) return;
    // Copied by value, because the assignment below replaces the vector it comes from.
    const engine::Vector3 first = path.empty() ? start : path.front();
    const engine::Vector3 second = first + engine::Vector3(fallbackLength, 0.0f, 0.0f);
    Refuse(owner, field, "of " + std::to_string(path.size()) + " points", "it must have a length above 0",
           "a path " + DecimalText::FromDouble(fallbackLength) + " units to the right");
    path = {first, second};
}

float VehicleTuning::PathLength(const std::vector<engine::Vector3>& path) { return MonsterFlyer::PathLength(path); }

}  // namespace game
