#pragma once

#include <string>

namespace game {

/// Configures the analytics kit once per process, when the engine starts and before the first
/// scene: the stored analytics user id ("FIREBASE_UID", made when missing) becomes the kit's
/// user id, and the kit gets the collection server's address and its API key.
///
/// The address and the key are settings, never built in: by default they come from the
/// environment variables GAME_ANALYTICS_URL and GAME_ANALYTICS_KEY (empty when unset). The key
/// is never logged or stored by the game.
class QELTBISetup {
public:
    QELTBISetup() = delete;

    static constexpr const char* PREF_FIREBASE_UID = "FIREBASE_UID";
    static constexpr const char* SERVER_URL_ENV = "GAME_ANALYTICS_URL";
    static constexpr const char* API_KEY_ENV = "GAME_ANALYTICS_KEY";

    /// The collection server's base address; empty reads SERVER_URL_ENV.
    static inline std::string serverUrl;
    /// The analytics API key (32 letters and digits); empty reads API_KEY_ENV.
    static inline std::string apiKey;

    /// Reads or makes the user id, then QELTTracking::Configure.
    static void Init();
    /// The stored analytics user id; a new lower-case GUID is stored (and saved) when it is empty.
    static std::string EnsureUserId();
};

}  // namespace game
