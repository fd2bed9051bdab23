#pragma once

#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace sdk {

/// How the desktop stand-ins answer, so a person can play every path of the services by hand.
///
/// Read from "stand-ins.json" in the data folder (or the file named by --stand-ins=PATH), then
/// from the command line, which wins. Every entry is optional; a malformed file or value is
/// logged and leaves the defaults below. Every JSON file named here is read by OrderedJson (linear
/// time, nesting at most engine::JsonDepth::MAX_DEPTH deep). File layout:
///
///     { "ads":         { "video": "available", "videoSeconds": 3, "loadSeconds": 0.5 },
///       "consent":     { "answer": "granted", "formRequired": true, "seconds": 0.3 },
///       "firebase":    { "available": true, "appInstanceId": "...", "appInstanceIdSeconds": 0.1,
///                        "remoteConfig": { "KEY": value, ... }, "remoteConfigFile": "remote.json",
///                        "pushToken": "..." },
///       "attribution": { "attributionId": "...", "conversionData": { ... }, "conversionSeconds": 1,
///                        "appSetId": "...", "appSetIdSeconds": 0.2 },
///       "android":     { "notificationPermission": "granted", "review": "success" },
///       "network":     { "online": true },
///       "leaderboard": { "answer": "accepted" } }
///
/// Command-line flags ("--flag value" or "--flag=value"): --ads-video
/// available|unavailable|fails|no-reward, --ads-video-seconds S, --consent
/// granted|denied|update-fails|form-fails|no-answer, --remote-config FILE, --firebase
/// available|unavailable, --conversion-data FILE, --app-set-id ID|unavailable, --review
/// success|request-fails|launch-fails, --notification-permission granted|denied, --leaderboard
/// accepted|rejected|fails|garbled, --offline, --stand-ins FILE. Relative file names are read from the data folder.
class StandInSettings {
public:
    /// What a rewarded video does: loads and grants, never loads (no fill), loads but fails to
    /// display, or plays to the end and is closed without the reward.
    enum class VideoMode { Available, Unavailable, Fails, NoReward };
    /// How the consent form ends: consent given, consent refused, the information update
    /// fails, the form fails, or no answer ever comes.
    enum class ConsentAnswer { Granted, Denied, UpdateFails, FormFails, NoAnswer };
    /// How the in-app review flow ends.
    enum class ReviewAnswer { Success, RequestFails, LaunchFails };
    /// What the user answers to the notification permission request.
    enum class PermissionAnswer { Granted, Denied };
    /// How the leaderboard server answers: accepts, rejects in its envelope, cannot be reached,
    /// or sends a body that is no envelope.
    enum class LeaderboardAnswer { Accepted, Rejected, Fails, Garbled };

    static constexpr const char* FILE_NAME = "stand-ins.json";

    // Ads.
    VideoMode video = VideoMode::Available;
    /// Length of the placeholder video, real seconds.
    double videoSeconds = 3.0;
    /// Time a load takes, real seconds.
    double loadSeconds = 0.5;

    // Consent form.
    ConsentAnswer consent = ConsentAnswer::Granted;
    bool consentFormRequired = true;
    /// Time the information update and the form each take, real seconds.
    double consentSeconds = 0.3;

    // Firebase.
    bool firebaseAvailable = true;
    std::string appInstanceId = "desktop-app-instance-id";
    double appInstanceIdSeconds = 0.1;
    /// Remote configuration values (text form) when a file or an inline object gave some;
    /// otherwise empty and the game's built-in defaults rule.
    std::map<std::string, std::string> remoteValues;
    std::string pushToken = "desktop-push-token";

    // Attribution.
    std::string attributionId = "desktop-attribution-id";
    /// The conversion data the attribution service reports once started (a JSON object).
    nlohmann::ordered_json conversionData = {{"af_status", "Organic"}, {"is_first_launch", false}};
    double conversionSeconds = 1.0;
    /// The App Set ID; empty means the service is unavailable.
    std::string appSetId = "desktop-app-set-id";
    double appSetIdSeconds = 0.2;

    // Android services.
    PermissionAnswer notificationPermission = PermissionAnswer::Granted;
    ReviewAnswer review = ReviewAnswer::Success;

    // Network.
    bool online = true;

    // The game's leaderboard server.
    LeaderboardAnswer leaderboard = LeaderboardAnswer::Accepted;

    /// Reads the file in `dataDir` and the flags of `argv`, makes the result Current() and sets
    /// the engine's reachability from `online`. The executable calls it once at start-up.
    static StandInSettings Load(int argc, char** argv, const std::string& dataDir);
    /// Applies a settings JSON text over `settings`; false (with a log line) when the text is
    /// not a JSON object. Entries that are malformed are logged and skipped.
    static bool ApplyJson(StandInSettings& settings, std::string_view text, const std::string& dataDir);
    /// Applies the command-line flags over `settings`; unknown flags are left to their owners.
    static void ApplyCommandLine(StandInSettings& settings, const std::vector<std::string>& args,
                                 const std::string& dataDir);
    /// Reads a remote-configuration JSON object file into `settings.remoteValues`; false with a
    /// log line when it is missing or malformed (the values are then left as they were).
    static bool LoadRemoteConfigFile(StandInSettings& settings, const std::string& path);
    /// The same for the text of such a file; `source` names it in the log.
    static bool ApplyRemoteConfigText(StandInSettings& settings, std::string_view text, const std::string& source);

    /// The settings in force (the defaults until Load or Use).
    static const StandInSettings& Current();
    /// Replaces the settings in force (tests, or the executable).
    static void Use(const StandInSettings& settings);
    /// Back to the defaults.
    static void Reset();

    /// The text form of a JSON value as the services report remote values: text as it is,
    /// booleans "true"/"false", numbers in their JSON form.
    static std::string ValueText(const nlohmann::ordered_json& value);
};

}  // namespace sdk
