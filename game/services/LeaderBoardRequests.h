#pragma once

#include <string>

#include "engine/core/FieldVisitor.h"
#include "game/services/UserDataInfo.h"

namespace game {

/// Body of a login.
struct LoginRequest {
    std::string user_id;
    void Fields(engine::FieldVisitor& v) { v.Field("user_id", user_id); }
};

/// Body of an update of the user's name and avatar.
struct UpdateInfoRequest {
    std::string user_id;
    std::string name;
    int avatar = 0;
    void Fields(engine::FieldVisitor& v) {
        v.Field("user_id", user_id);
        v.Field("name", name);
        v.Field("avatar", avatar);
    }
};

/// Body of an upload of the player's totals.
struct UpdateDataRequest {
    std::string user_id;
    UserDataInfo total_criteria;
    void Fields(engine::FieldVisitor& v) {
        v.Field("user_id", user_id);
        v.Field("total_criteria", total_criteria);
    }
};

}  // namespace game
