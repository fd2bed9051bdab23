/*
 * Turns a press on the watch button into a rewarded video request and pays the coins from that
 * request's callback. The location received on opening picks the placement name, which goes both
 * to the ad service and to the tracking event.
 */
#include "game/services/PopupWatchAds.h"

#include <any>

#include "engine/core/MessageArg.h"
#include "engine/platform/Log.h"
#include "game/frame/GameConstant.h"
#include "game/frame/MainController.h"
#include "game/frame/SoundManager.h"
#include "game/services/AdsManager.h"
#include "game/services/TrackingManager.h"

namespace game {

void PopupWatchAds::Awake() {
    Messages("OnOpenPopup", &PopupWatchAds::OnOpenPopup);
    Messages("WatchAdsOnclick", &PopupWatchAds::WatchAdsOnclick);
    Messages("CloseOnclick", &PopupWatchAds::CloseOnclick);
}

void PopupWatchAds::OnOpenPopup(const engine::MessageArg& data) {
    // The pointer form of any_cast gives null instead of throwing when the data holds no
    // std::string; the location is then cleared and Placement gives the shop.
    const std::string* text = std::any_cast<std::string>(&data.value());
    m_location = text ? *text : std::string();
}

std::string PopupWatchAds::Placement() const {
    return m_location == LOCATION_AUTO_FIRE ? PLACEMENT_AUTO_FIRE : PLACEMENT_SHOP;
}

void PopupWatchAds::WatchAdsOnclick() {
    SoundManager::PlaySound(GameConstant::AUDIO_CLICK);
    AdsManager* ads = AdsManager::api.Get();
    if (!ads) {
        engine::Log::Warning("PopupWatchAds: no ad service; the coin video cannot be offered");
        return;
    }
    const std::string placement = Placement();
    // The placement is captured by copy, because the callback may outlive this call.
    ads->ShowVideoReward(placement, [placement] {
        MainController::UpdateCoin(GameConstant::BONUS_COIN_ADS);
        TrackingManager::WatchAd(placement);
        MainController::ClosePopup(PopupType::WatchAds);
    });
}

void PopupWatchAds::CloseOnclick() {
    SoundManager::PlaySound(GameConstant::AUDIO_CLICK);
    MainController::ClosePopup(PopupType::WatchAds);
}

}  // namespace game
