#include "game/frame/PetInfo.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/Mathf.h"
#include "engine/platform/Clock.h"
#include "game/frame/GameConstant.h"

namespace game {

PetInfo::PetInfo(const PetSkinConfig& skin, int64_t startTime)
    : mining_coin(skin.coin), step_time(skin.time), start_time(startTime) {}

// Stored values come from outside: the arithmetic is done wide (no step can overflow) and the
// result is clamped to the ceiling above and the int range below.
int64_t PetInfo::CalculateTotalCoin() const {
    const __int128 now = engine::Clock::UtcNowUnixMs() / 1000;
    const __int128 elapsed = std::max<__int128>(0, now - start_time);
    const __int128 steps = step_time > 0 ? elapsed / step_time : 0;
    const __int128 total =
        std::clamp<__int128>(static_cast<__int128>(total_coin) + steps, INT32_MIN, GameConstant::MAX_PET_MINING);
    return engine::Mathf::RoundToInt(static_cast<float>(static_cast<int64_t>(total)));
}

PetAdsInfo* PetInfo::GetInfo(int skillId) {
    auto it = std::find_if(data.begin(), data.end(), [skillId](const PetAdsInfo& info) { return info.id == skillId; });
    return it == data.end() ? nullptr : &*it;
}

}  // namespace game
