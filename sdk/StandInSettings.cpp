#include "sdk/StandInSettings.h"

#include <cmath>
#include <cstdlib>
#include <optional>
#include <utility>

#include "engine/platform/Application.h"
#include "engine/platform/File.h"
#include "engine/platform/Log.h"
#include "engine/platform/OrderedJson.h"

namespace sdk {

namespace {

using Json = nlohmann::ordered_json;

// Pairs each accepted spelling with its value. The JSON reader and the flags use the same tables,
// so a spelling added here works in both.
template <class E>
using Names = std::vector<std::pair<const char*, E>>;

const Names<StandInSettings::VideoMode> VIDEO_MODES = {{"available", StandInSettings::VideoMode::Available},
                                                       {"unavailable", StandInSettings::VideoMode::Unavailable},
                                                       {"fails", StandInSettings::VideoMode::Fails},
                                                       {"no-reward", StandInSettings::VideoMode::NoReward}};
const Names<StandInSettings::ConsentAnswer> CONSENT_ANSWERS = {
    {"granted", StandInSettings::ConsentAnswer::Granted},
    {"denied", StandInSettings::ConsentAnswer::Denied},
    {"update-fails", StandInSettings::ConsentAnswer::UpdateFails},
    {"form-fails", StandInSettings::ConsentAnswer::FormFails},
    {"no-answer", StandInSettings::ConsentAnswer::NoAnswer}};
const Names<StandInSettings::ReviewAnswer> REVIEW_ANSWERS = {
    {"success", StandInSettings::ReviewAnswer::Success},
    {"request-fails", StandInSettings::ReviewAnswer::RequestFails},
    {"launch-fails", StandInSettings::ReviewAnswer::LaunchFails}};
const Names<StandInSettings::PermissionAnswer> PERMISSION_ANSWERS = {
    {"granted", StandInSettings::PermissionAnswer::Granted}, {"denied", StandInSettings::PermissionAnswer::Denied}};
const Names<StandInSettings::LeaderboardAnswer> LEADERBOARD_ANSWERS = {
    {"accepted", StandInSettings::LeaderboardAnswer::Accepted},
    {"rejected", StandInSettings::LeaderboardAnswer::Rejected},
    {"fails", StandInSettings::LeaderboardAnswer::Fails},
    {"garbled", StandInSettings::LeaderboardAnswer::Garbled}};
// Lets a plain bool go through the same name lookup as the enums. Only the flag uses it; the file
// gives this setting as true or false.
const Names<bool> AVAILABILITY = {{"available", true}, {"unavailable", false}};

// Created on first use, so it is ready even for a caller that runs during static initialization.
// Current, Use and Reset all work on this one object.
StandInSettings& Slot() {
    static StandInSettings settings;
    return settings;
}

// Only writes the log line. Keeping the earlier value is up to the caller, which must leave its
// target alone.
void Reject(std::string_view where, std::string_view why) {
    engine::Log::Warning("Stand-in settings: " + std::string(where) + " " + std::string(why) + "; default kept");
}

// The match is exact and case-sensitive, and out is written only on a hit.
template <class E>
bool ParseName(std::string_view text, const Names<E>& names, E& out) {
    for (const auto& [name, value] : names) {
        if (text == name) {
            out = value;
            return true;
        }
    }
    return false;
}

// On an unknown name the target keeps what it had, which for a flag may be the value read from the
// file.
template <class E>
void SetEnum(std::string_view where, std::string_view text, const Names<E>& names, E& out) {
    if (!ParseName(text, names, out)) Reject(where, "has the unknown value \"" + std::string(text) + "\"");
}

template <class E>
void ReadEnum(const Json& section, const char* key, const Names<E>& names, E& out) {
    auto it = section.find(key);
    if (it == section.end()) return;
    // The type is checked first because get<std::string>() throws on any other JSON type. A
    // missing key is normal and is not logged.
    if (!it->is_string()) return Reject(key, "is not a text");
    SetEnum(key, it->get<std::string>(), names, out);
}

void ReadSeconds(const Json& section, const char* key, double& out) {
    auto it = section.find(key);
    if (it == section.end()) return;
    // The order matters: get<double>() throws on a non-number, so is_number() has to come first.
    // Whole numbers and zero are accepted, while -1 is refused.
    if (!it->is_number() || !std::isfinite(it->get<double>()) || it->get<double>() < 0.0) {
        return Reject(key, "is not a number of seconds");
    }
    out = it->get<double>();
}

void ReadBool(const Json& section, const char* key, bool& out) {
    auto it = section.find(key);
    if (it == section.end()) return;
    if (!it->is_boolean()) return Reject(key, "is not true or false");
    out = it->get<bool>();
}

void ReadText(const Json& section, const char* key, std::string& out) {
    auto it = section.find(key);
    if (it == section.end()) return;
    if (!it->is_string()) return Reject(key, "is not a text");
    out = it->get<std::string>();
}

// Returns a pointer into root, valid only as long as root lives. A missing section gives null
// silently, a section of another type gives null with a log line, so callers need just one test.
const Json* Section(const Json& root, const char* name) {
    auto it = root.find(name);
    if (it == root.end()) return nullptr;
    if (!it->is_object()) {
        Reject(name, "is not an object");
        return nullptr;
    }
    return &*it;
}

// With the data folder "data", "remote.json" becomes "data/remote.json", while "/tmp/remote.json"
// stays as it is. An empty path also stays empty instead of turning into the folder itself.
std::string Resolve(const std::string& path, const std::string& dataDir) {
    if (path.empty() || path.front() == '/' || dataDir.empty()) return path;
    return dataDir + "/" + path;
}

// Merges into out: a key already there is overwritten and the others stay. For example
// {"A":1,"B":null,"C":[1,2]} stores "1", an empty text and "[1,2]".
void ReadRemoteObject(const Json& object, std::map<std::string, std::string>& out) {
    for (const auto& [key, value] : object.items()) {
        if (value.is_object() || value.is_array()) {
            // Remote values are texts on the service; structured values travel as JSON text.
            out[key] = value.dump();
        } else {
            out[key] = StandInSettings::ValueText(value);
        }
    }
}

bool ReadConversionFile(StandInSettings& settings, const std::string& path) {
    std::string text;
    if (std::string why; !engine::File::ReadAll(path, text, &why)) {
        Reject("conversion data file " + path, "cannot be read: " + why);
        return false;
    }
    std::string error;
    std::optional<Json> json = engine::OrderedJson::Parse(text, &error);
    if (!json || !json->is_object()) {
        // The parser's message exists only when parsing failed. Valid JSON of another type, such
        // as a list, gets the shorter text.
        Reject("conversion data file " + path, json ? "is not a JSON object" : "is not a JSON object (" + error + ")");
        return false;
    }
    // Replaces the earlier conversion data as a whole, unlike remote values, which are merged key
    // by key.
    settings.conversionData = std::move(*json);
    return true;
}

// The value of "--name value" or "--name=value" at args[i]; advances i past a separate value.
std::optional<std::string> FlagValue(const std::vector<std::string>& args, size_t& i, std::string_view name) {
    const std::string& arg = args[i];
    if (arg == name) {
        // A flag at the very end has nothing to take. It is logged here, and the caller sees the
        // same empty result as for a flag that did not match.
        if (i + 1 >= args.size()) {
            Reject(name, "has no value");
            return std::nullopt;
        }
        // Moving i forward keeps the caller's loop from reading the value as a flag of its own.
        return args[++i];
    }
    // The '=' must follow the name directly. This keeps "--ads-video" from claiming
    // "--ads-video-seconds=2", where the character after the name is '-'. Nothing after the '='
    // gives an empty value, not a missing one.
    if (arg.size() > name.size() && arg.compare(0, name.size(), name) == 0 && arg[name.size()] == '=') {
        return arg.substr(name.size() + 1);
    }
    return std::nullopt;
}

// Tries the flags one by one; the first match consumes the argument and, through i, its separate
// value. An argument that matches none falls through without a log line, since other parts of the
// program may own it.
void ApplyFlag(StandInSettings& s, const std::vector<std::string>& args, size_t& i, const std::string& dataDir) {
    if (args[i] == "--offline") {
        s.online = false;
    } else if (auto v = FlagValue(args, i, "--ads-video")) {
        SetEnum("--ads-video", *v, VIDEO_MODES, s.video);
    } else if (auto v = FlagValue(args, i, "--ads-video-seconds")) {
        char* end = nullptr;
        double seconds = std::strtod(v->c_str(), &end);
        // strtod stops at the first character it cannot use, so the whole text has to be consumed:
        // "2.5" passes, "2s" stops at the s, and an empty text leaves end at the start. It also
        // accepts "inf" and "nan", which the finite check refuses.
        if (end == v->c_str() || *end != '\0' || !std::isfinite(seconds) || seconds < 0.0) {
            Reject("--ads-video-seconds", "is not a number of seconds");
        } else {
            s.videoSeconds = seconds;
        }
    } else if (auto v = FlagValue(args, i, "--consent")) {
        SetEnum("--consent", *v, CONSENT_ANSWERS, s.consent);
    } else if (auto v = FlagValue(args, i, "--remote-config")) {
        StandInSettings::LoadRemoteConfigFile(s, Resolve(*v, dataDir));
    } else if (auto v = FlagValue(args, i, "--firebase")) {
        SetEnum("--firebase", *v, AVAILABILITY, s.firebaseAvailable);
    } else if (auto v = FlagValue(args, i, "--conversion-data")) {
        ReadConversionFile(s, Resolve(*v, dataDir));
    } else if (auto v = FlagValue(args, i, "--app-set-id")) {
        // The word "unavailable" is stored as the empty text, which is how the settings mark the
        // service as absent.
        s.appSetId = (*v == "unavailable") ? "" : *v;
    } else if (auto v = FlagValue(args, i, "--review")) {
        SetEnum("--review", *v, REVIEW_ANSWERS, s.review);
    } else if (auto v = FlagValue(args, i, "--notification-permission")) {
        SetEnum("--notification-permission", *v, PERMISSION_ANSWERS, s.notificationPermission);
    } else if (auto v = FlagValue(args, i, "--leaderboard")) {
        SetEnum("--leaderboard", *v, LEADERBOARD_ANSWERS, s.leaderboard);
    }
}

}  // namespace

StandInSettings StandInSettings::Load(int argc, char** argv, const std::string& dataDir) {
    std::vector<std::string> args;
    // Skips the program name. A null entry becomes an empty text because a std::string cannot be
    // built from a null pointer.
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i] ? argv[i] : "");

    std::string file = Resolve(FILE_NAME, dataDir);
    // The file name is looked up in a pass of its own, because the file must be applied before the
    // other flags. If the flag is repeated, the last one wins.
    for (size_t i = 0; i < args.size(); ++i) {
        if (auto v = FlagValue(args, i, "--stand-ins")) file = Resolve(*v, dataDir);
    }

    StandInSettings settings;
    std::string text;
    // A file that does not exist is not an error and leaves the defaults without a log line; one
    // that exists but cannot be read is logged.
    if (engine::File::Exists(file)) {
        if (std::string why; engine::File::ReadAll(file, text, &why)) {
            ApplyJson(settings, text, dataDir);
        } else {
            Reject(file, "cannot be read: " + why);
        }
    }
    // Runs after the file so that flags override it. Reachability is set further down, once both
    // layers have settled the online value.
    ApplyCommandLine(settings, args, dataDir);
    Use(settings);
    engine::Application::internetReachability = settings.online
                                                    ? engine::NetworkReachability::ReachableViaLocalAreaNetwork
                                                    : engine::NetworkReachability::NotReachable;
    return settings;
}

bool StandInSettings::ApplyJson(StandInSettings& s, std::string_view text, const std::string& dataDir) {
    std::string error;
    std::optional<Json> parsed = engine::OrderedJson::Parse(text, &error);
    // Nothing has been written to s at this point, so a refused text leaves it unchanged.
    if (!parsed || !parsed->is_object()) {
        engine::Log::Warning("Stand-in settings: the file is not a JSON object" + (parsed ? "" : " (" + error + ")") +
                             "; defaults used");
        return false;
    }
    const Json& root = *parsed;
    if (const Json* ads = Section(root, "ads")) {
        ReadEnum(*ads, "video", VIDEO_MODES, s.video);
        ReadSeconds(*ads, "videoSeconds", s.videoSeconds);
        ReadSeconds(*ads, "loadSeconds", s.loadSeconds);
    }
    if (const Json* consent = Section(root, "consent")) {
        ReadEnum(*consent, "answer", CONSENT_ANSWERS, s.consent);
        ReadBool(*consent, "formRequired", s.consentFormRequired);
        ReadSeconds(*consent, "seconds", s.consentSeconds);
    }
    if (const Json* firebase = Section(root, "firebase")) {
        ReadBool(*firebase, "available", s.firebaseAvailable);
        ReadText(*firebase, "appInstanceId", s.appInstanceId);
        ReadSeconds(*firebase, "appInstanceIdSeconds", s.appInstanceIdSeconds);
        ReadText(*firebase, "pushToken", s.pushToken);
        std::string remoteFile;
        ReadText(*firebase, "remoteConfigFile", remoteFile);
        // The file goes in before the inline object, so inline values win. A file with
        // {"A":1,"B":2} and an inline {"B":5} end as A "1" and B "5".
        if (!remoteFile.empty()) LoadRemoteConfigFile(s, Resolve(remoteFile, dataDir));
        if (const Json* remote = Section(*firebase, "remoteConfig")) ReadRemoteObject(*remote, s.remoteValues);
    }
    if (const Json* attribution = Section(root, "attribution")) {
        ReadText(*attribution, "attributionId", s.attributionId);
        ReadSeconds(*attribution, "conversionSeconds", s.conversionSeconds);
        ReadText(*attribution, "appSetId", s.appSetId);
        ReadSeconds(*attribution, "appSetIdSeconds", s.appSetIdSeconds);
        // Copies the object, since the parsed document is gone when this function returns. The
        // default entries are not kept beside the new ones.
        if (const Json* data = Section(*attribution, "conversionData")) s.conversionData = *data;
    }
    if (const Json* android = Section(root, "android")) {
        ReadEnum(*android, "notificationPermission", PERMISSION_ANSWERS, s.notificationPermission);
        ReadEnum(*android, "review", REVIEW_ANSWERS, s.review);
    }
    if (const Json* network = Section(root, "network")) ReadBool(*network, "online", s.online);
    if (const Json* leaderboard = Section(root, "leaderboard")) {
        ReadEnum(*leaderboard, "answer", LEADERBOARD_ANSWERS, s.leaderboard);
    }
    return true;
}

void StandInSettings::ApplyCommandLine(StandInSettings& settings, const std::vector<std::string>& args,
                                       const std::string& dataDir) {
    // ApplyFlag takes i by reference and may advance it over a value; the loop's own step then
    // moves to the next argument.
    for (size_t i = 0; i < args.size(); ++i) ApplyFlag(settings, args, i, dataDir);
}

bool StandInSettings::LoadRemoteConfigFile(StandInSettings& settings, const std::string& path) {
    std::string text;
    if (std::string why; !engine::File::ReadAll(path, text, &why)) {
        Reject("remote configuration file " + path, "cannot be read: " + why);
        return false;
    }
    // The path is passed along only to name the source in log lines.
    return ApplyRemoteConfigText(settings, text, path);
}

bool StandInSettings::ApplyRemoteConfigText(StandInSettings& settings, std::string_view text,
                                            const std::string& source) {
    std::string error;
    std::optional<Json> json = engine::OrderedJson::Parse(text, &error);
    if (!json || !json->is_object()) {
        Reject("remote configuration file " + source,
               json ? "is not a JSON object" : "is not a JSON object (" + error + ")");
        return false;
    }
    // Reached only with a JSON object in hand, so a failed load leaves the earlier remote values
    // intact. Loading a second file adds to the first.
    ReadRemoteObject(*json, settings.remoteValues);
    return true;
}

const StandInSettings& StandInSettings::Current() { return Slot(); }

// Stores a copy, so later changes to the caller's object have no effect on the settings in force.
void StandInSettings::Use(const StandInSettings& settings) { Slot() = settings; }

void StandInSettings::Reset() { Slot() = StandInSettings{}; }

std::string StandInSettings::ValueText(const nlohmann::ordered_json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_null()) return "";
    return value.dump();
}

}  // namespace sdk
