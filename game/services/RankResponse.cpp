/*
 * Merges the player's current totals from MainModel into a received ranked list, then reorders and
 * renumbers it in place.
 */
#include "game/services/RankResponse.h"

#include <algorithm>

#include "game/frame/MainModel.h"

namespace game {

void RankResponse::FakeReatime(LeaderBoard type) {
    current_user.criteria.coin = MainModel::totalCoin;
    current_user.criteria.level = MainModel::GetMapLevel();
    current_user.criteria.skin = static_cast<int>(MainModel::unlockSkins.size());
    const size_t received = top_users.size();
    auto own = std::find_if(top_users.begin(), top_users.end(),
                            [this](const RankInfo& row) { return row.name == current_user.name; });
    if (own != top_users.end()) {
        *own = current_user;
    } else {
        top_users.push_back(current_user);
    }
    if (type == LeaderBoard::Coin) {
        // The sort is stable, so rows with equal coins keep their received order and an appended
        // player comes after them.
        std::stable_sort(top_users.begin(), top_users.end(),
                         [](const RankInfo& a, const RankInfo& b) { return a.criteria.coin > b.criteria.coin; });
    } else if (type == LeaderBoard::Level) {
        std::stable_sort(top_users.begin(), top_users.end(),
                         [](const RankInfo& a, const RankInfo& b) { return a.criteria.level > b.criteria.level; });
    }
    // Has to follow the sort, so that the lowest row goes: 10 received rows become 11 with the
    // player, and the 11th is dropped, even if it is the player's.
    if (top_users.size() > received) top_users.pop_back();
    for (size_t i = 0; i < top_users.size(); ++i) top_users[i].rank = static_cast<int>(i + 1);
}

}  // namespace game
