#pragma once

#include <string>

#include "engine/core/FieldVisitor.h"

namespace game {

/// The leaderboard server's user: the login's answer, kept under "leader_board_user".
struct LoginInfo {
    std::string user_id;
    std::string name;
    int avatar = 0;

    void Fields(engine::FieldVisitor& v) {
        v.Field("user_id", user_id);
        v.Field("name", name);
        v.Field("avatar", avatar);
    }
};

}  // namespace game
