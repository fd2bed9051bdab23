/*
 * Passes a video request and its bound reward to the ad service, or in a GAME_DEVELOPER_TOOLS
 * build runs the instant grant instead.
 */
#include "game/meta/RewardedVideo.h"

#include "engine/platform/Log.h"
#include "game/services/AdsManager.h"

namespace game {

void RewardedVideo::Request(const std::string& placement, std::function<void()> reward) {
    AdsManager* ads = AdsManager::api.Get();
    // Without the service the reward is dropped, so the caller gets neither a video nor a grant.
    if (!ads) {
        engine::Log::Error("RewardedVideo: no ad service for the video \"" + placement + "\"");
        return;
    }
    ads->ShowVideoReward(placement, std::move(reward));
}

void RewardedVideo::Offer(const std::string& placement, std::function<void()> reward,
                          std::function<void()> grantAtOnce) {
#ifdef GAME_DEVELOPER_TOOLS
    (void)placement;
    (void)reward;
    grantAtOnce();
#else
    (void)grantAtOnce;
    Request(placement, std::move(reward));
#endif
}

}  // namespace game
