#pragma once

#include <cstdint>
#include <vector>

#include "game/frame/PetAdsInfo.h"
#include "game/frame/PetSkinConfig.h"

namespace game {

/// The pet's coin mining and its skill-video progress, stored as JSON under "pet-data".
struct PetInfo {
    std::vector<PetAdsInfo> data;  ///< progress of the skills not yet unlocked
    int64_t total_coin = 0;        ///< coins banked
    int mining_coin = 0;           ///< the current pet skin's coin value
    int step_time = 0;             ///< seconds per mining step
    int64_t start_time = 0;        ///< when mining last restarted, Unix seconds

    PetInfo() = default;
    /// A new record for a pet skin: its mining values, nothing banked, mining from `startTime`.
    PetInfo(const PetSkinConfig& skin, int64_t startTime);

    /// The pet's coins now: the banked coins plus one coin per whole mining step since
    /// `start_time`, at most GameConstant::MAX_PET_MINING. A clock set back before
    /// `start_time` counts as no time passed, so the result never falls below the bank.
    int64_t CalculateTotalCoin() const;
    /// The progress record of a skill, or nullptr.
    PetAdsInfo* GetInfo(int skillId);

    void Fields(engine::FieldVisitor& v) {
        v.Field("data", data);
        v.Field("total_coin", total_coin);
        v.Field("mining_coin", mining_coin);
        v.Field("step_time", step_time);
        v.Field("start_time", start_time);
    }
};

}  // namespace game
