/*
 * Puts the process-wide services, settings and video overlay back to their starting state. The
 * services are cleared through their setters, while the settings and the overlay are overwritten
 * with default values.
 */
#include "sdk/SdkStatics.h"

#include "sdk/StandInSettings.h"
#include "sdk/ads/ConsentService.h"
#include "sdk/ads/MediationSdk.h"
#include "sdk/ads/RewardedVideoOverlay.h"
#include "sdk/android/AppSetIdClient.h"
#include "sdk/android/NotificationService.h"
#include "sdk/android/ProcessExitReasons.h"
#include "sdk/android/ReviewService.h"
#include "sdk/android/UrlOpener.h"
#include "sdk/android/Vibrator.h"
#include "sdk/attribution/AppsFlyerSdk.h"
#include "sdk/firebase/FirebaseAnalytics.h"
#include "sdk/firebase/FirebaseApp.h"
#include "sdk/firebase/FirebaseCrashlytics.h"
#include "sdk/firebase/FirebaseMessaging.h"
#include "sdk/firebase/FirebaseRemoteConfig.h"
#include "sdk/leaderboard/LeaderboardServer.h"

namespace sdk {

void SdkStatics::Reset() {
    MediationSdk::Set(nullptr);
    ConsentService::Set(nullptr);
    FirebaseApp::Set(nullptr);
    FirebaseAnalytics::Set(nullptr);
    FirebaseCrashlytics::Set(nullptr);
    FirebaseMessaging::Set(nullptr);
    FirebaseRemoteConfig::Set(nullptr);
    AppsFlyerSdk::Set(nullptr);
    AppSetIdClient::Set(nullptr);
    NotificationService::Set(nullptr);
    ProcessExitReasons::Set(nullptr);
    ReviewService::Set(nullptr);
    UrlOpener::Set(nullptr);
    Vibrator::Set(nullptr);
    LeaderboardServer::Set(nullptr);
    // This overwrites the one settings object in place, so a reference taken earlier from
    // Current() reads the defaults from here on.
    StandInSettings::Reset();
    // Assigning through Shared() replaces the overlay's contents, not the object that its other
    // users reach.
    RewardedVideoOverlay::Shared() = RewardedVideoOverlay();
}

}  // namespace sdk
