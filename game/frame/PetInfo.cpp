#include "game/frame/PetInfo.h"

#include <algorithm>

#include "engine/core/Mathf.h"
#include "engine/platform/Clock.h"
#include "game/frame/GameConstant.h"

namespace game {

PetInfo::PetInfo(const PetSkinConfig& skin, int64_t startTime)
    : mining_coin(skin.coin), step_time(skin.time), start_time(startTime) {}

int64_t PetInfo::CalculateTotalCoin() const {
    const int64_t now = engine::Clock::UtcNowUnixMs() / 1000;
    const int64_t elapsed = std::max<int64_t>(0, now - start_time);
    const int64_t steps = step_time > 0 ? elapsed / step_time : 0;
    const float coins =
        std::min(static_cast<float>(total_coin + steps), static_cast<float>(GameConstant::MAX_PET_MINING));
    return engine::Mathf::RoundToInt(coins);
}

PetAdsInfo* PetInfo::GetInfo(int skillId) {
    auto it = std::find_if(data.begin(), data.end(), [skillId](const PetAdsInfo& info) { return info.id == skillId; });
    return it == data.end() ? nullptr : &*it;
}

}  // namespace game
