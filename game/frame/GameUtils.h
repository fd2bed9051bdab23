#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Vector3.h"

namespace engine {
class RectTransform;
class Sequence;
}  // namespace engine

namespace game {

/// Display helpers of the HUDs and popups: coin amounts as text and the health-bar shake.
class GameUtils {
public:
    GameUtils() = delete;

    /// The amount with digit groups and no decimals, in the culture of the system language
    /// ("1.000.000" in Vietnamese, "1,000,000" otherwise).
    static std::string CoinToString(int64_t coin);
    /// "vi" for Vietnamese (the engine's English language name), "en-US" for every other.
    static std::string GetLanguageString(const std::string& language);
    /// A shake of the target's anchored position joined with a punch of its scale, both
    /// `duration` long; paused and kept after completion, so the caller restarts it per shake.
    static engine::Sequence& UIShake(engine::RectTransform& target, float duration, float strength, int vibrato,
                                     engine::Vector3 scaleVector);
};

}  // namespace game
