/*
 * Holds one leaderboard row and visits its fields by name, including the nested criteria that
 * RankResponse::FakeReatime sorts by and overwrites for the player.
 */
#pragma once

#include <string>

#include "engine/core/FieldVisitor.h"
#include "game/services/UserDataInfo.h"

namespace game {

/// One row of a ranked list.
struct RankInfo {
    std::string name;
    std::string avatar;
    int rank = 0;
    UserDataInfo criteria;

    void Fields(engine::FieldVisitor& v) {
        v.Field("name", name);
        v.Field("avatar", avatar);
        v.Field("rank", rank);
        v.Field("criteria", criteria);
    }
};

}  // namespace game
