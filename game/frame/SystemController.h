#pragma once

#include <string>

#include "engine/core/Event.h"

namespace game {

/// The start-up hub: the events that start the services one by one, the remote-configuration
/// loaded and loading-complete events, and the two waiting panels of the ad services. Services
/// add their handlers when they are made and keep them for the whole run.
class SystemController {
public:
    SystemController() = delete;

    /// Start the consent check.
    static inline engine::Event<> initAppOpenEvent;
    /// Start Firebase and the remote-configuration fetch.
    static inline engine::Event<> initFirebaseEvent;
    /// Start the attribution service.
    static inline engine::Event<> initAppsflyerEvent;
    /// Start the ad mediation service.
    static inline engine::Event<> initAdsEvent;
    /// Fetched remote values were activated and parsed.
    static inline engine::Event<> configLoadedEvt;
    /// The loading scene started.
    static inline engine::Event<> loadingStartEvent;
    /// The loading bar is full; the first scene is about to activate.
    static inline engine::Event<> loadingCompleteEvent;
    /// Raised after loadingCompleteEvent's handlers ran, for the analytics catalogue.
    static inline engine::Event<> loadingEndEvent;
    /// Show or hide the take-a-break panel.
    static inline engine::Event<bool> waitingAdsTakeABreak;
    /// Show the ad-break panel for a key, or hide it (an empty key hides it).
    static inline engine::Event<const std::string&, bool> waitingAdsAdBreak;

    /// Set once Firebase's dependencies have resolved; the ad client and attribution wait for it.
    static inline bool firebaseReady = false;
    /// Whether the consent step is over; set by the consent service (a layer above), read by
    /// the loading scene. A plain pointer, so it is set before any code runs.
    static inline bool (*consentEnded)() = nullptr;

    static void InitAppOpen() { initAppOpenEvent.Invoke(); }
    static void InitFirebase() { initFirebaseEvent.Invoke(); }
    static void InitAppsflyer() { initAppsflyerEvent.Invoke(); }
    static void InitAds() { initAdsEvent.Invoke(); }
    static void LoadConfigSuccess() { configLoadedEvt.Invoke(); }
    static void LoadingStart() { loadingStartEvent.Invoke(); }
    static void LoadingComplete() {
        loadingCompleteEvent.Invoke();
        loadingEndEvent.Invoke();
    }
    static void ActiveWaitingAdsTakeABreak(bool isActive) { waitingAdsTakeABreak.Invoke(isActive); }
    static void ActiveWaitingAdsAdBreak(const std::string& key, bool isActive) {
        waitingAdsAdBreak.Invoke(key, isActive);
    }
};

}  // namespace game
