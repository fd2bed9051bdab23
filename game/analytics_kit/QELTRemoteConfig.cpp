/*
 * Keeps the server's configuration values and in-app messages, and answers typed lookups from
 * them. OnConfigured and Tick start Fetch, whose answer reaches OnResponse; that updates the poll
 * period, announces messages, then stores, caches and publishes changed values. Everything lives
 * in one ConfigState, which Init fills from the cache files once the tracking core exists.
 * Messages to be shown go to a QELTPopup, which calls back into MessageShown, MessageClicked,
 * MessageDismissed and PopupClosed as it runs.
 */
#include "game/analytics_kit/QELTRemoteConfig.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <set>

#include "engine/platform/Clock.h"
#include "engine/platform/Log.h"
#include "game/analytics_kit/QELTJson.h"
#include "game/analytics_kit/QELTPopup.h"
#include "game/analytics_kit/QELTText.h"
#include "game/analytics_kit/QELTTracking.h"
#include "game/analytics_kit/TrackingImpl.h"

namespace game::analytics {

namespace {

// As the next fetch time this keeps Tick idle until OnConfigured sets a real one.
constexpr double NEVER = std::numeric_limits<double>::max();

// The state shared by all the static methods; ResetStatics replaces it whole, so a new field needs
// a default that suits a fresh start.
struct ConfigState {
    QELTHandlers<> updated;
    QELTHandlers<QELTMessage> messageReceived;
    QELTHandlers<QELTMessage, std::string> messageAction;
    bool autoShowMessages = false;
    std::string rules;
    QELTMap defaults;
    QELTMap values;
    // The serialized form of values, kept so that OnResponse can detect a change by comparing
    // text. It must be updated together with values; "{}" matches the empty map.
    std::string valuesJson = "{}";
    bool busy = false;
    double nextFetch = NEVER;
    double poll = QELTRemoteConfig::DEFAULT_POLL_SECONDS;
    std::vector<QELTMessage> messages;
    // Ids of shown Once messages, each with the Unix time in seconds of its showing; saved in
    // ShownFile.
    QELTMap shown;
    // Ids already raised through messageReceived. It is not saved, so a message still pending is
    // announced again after a restart.
    std::set<std::string> announced;
    std::shared_ptr<QELTPopup> popup;
    bool inited = false;
    // Bumped by ResetStatics, so an answer to an earlier process's request is ignored.
    std::uint64_t generation = 0;
};

// A function-local static is built on first use, so handlers can be registered early without
// depending on initialization order.
ConfigState& State() {
    static ConfigState state;
    return state;
}

double Now() { return engine::Clock::MonotonicSeconds(); }

// The core when it exists and the caller is on its thread (the kit's main thread).
TrackingImpl* Core() { return QELTTracking::Core(); }

// Without a core the text is dropped, and the change lives on in memory alone.
void WriteKitFile(const char* name, const std::string& text) {
    if (TrackingImpl* core = Core()) {
        core->Writer().WriteFile(name, text);
    }
}

std::string_view Trimmed(std::string_view text) { return QELTText::Trim(text); }

// Accepts the whole trimmed text or nothing: "12abc" and out-of-range numbers fail. Use out only
// when the result is true, since a partial match may already have written to it.
bool ParseLong(std::string_view text, std::int64_t& out) {
    text = Trimmed(text);
    // std::from_chars does not accept a leading plus sign, so it is removed first.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
    }
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return !text.empty() && error == std::errc() && end == text.data() + text.size();
}

bool ParseDouble(std::string_view text, double& out) {
    text = Trimmed(text);
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
    }
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out, std::chars_format::general);
    // std::from_chars also reads "inf" and "nan", which the last test refuses.
    return !text.empty() && error == std::errc() && end == text.data() + text.size() && std::isfinite(out);
}

// Drops the fraction toward zero (-2.9 becomes -2) and saturates at the ends of the range, because
// casting a double that does not fit is undefined behaviour.
std::int64_t Truncated(double value) {
    if (!std::isfinite(value)) {
        return 0;
    }
    // The literal rounds to 2^63 as a double, one above the largest int64, hence the comparison
    // with >= before the cast.
    constexpr double LIMIT = 9223372036854775807.0;
    if (value >= LIMIT) {
        return std::numeric_limits<std::int64_t>::max();
    }
    if (value <= -LIMIT) {
        return std::numeric_limits<std::int64_t>::min();
    }
    return static_cast<std::int64_t>(value);
}

// The raw value of a key: the server's, else the default, else the fallback.
QELTValue Raw(std::string_view key, QELTValue fallback) {
    ConfigState& s = State();
    // A key the server sent as null still counts as present and hides the default; the typed
    // getters then convert null to false, 0 or "".
    if (const QELTValue* value = s.values.Find(key)) {
        return *value;
    }
    if (const QELTValue* value = s.defaults.Find(key)) {
        return *value;
    }
    return fallback;
}

bool IsHttpsAddress(std::string_view url) {
    constexpr std::string_view HTTPS = "https://";
    // At least one character must follow the scheme.
    if (url.size() <= HTTPS.size()) {
        return false;
    }
    for (std::size_t i = 0; i < HTTPS.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(url[i])) != HTTPS[i]) {
            return false;
        }
    }
    // Spaces, control characters and DEL are refused anywhere in the address.
    return std::none_of(url.begin(), url.end(),
                        [](char c) { return static_cast<unsigned char>(c) <= 0x20 || c == 0x7f; });
}

// The rules the answer lists, comma separated. They travel as a user property in every event
// the device queues, so only the first MAX_RULES of at most MAX_RULE_CHARS each are taken.
std::string RulesText(const QELTValue* list) {
    std::string rules;
    if (list == nullptr || !list->IsList()) {
        return rules;
    }
    const QELTList& items = list->AsList();
    std::size_t refused = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
        std::string rule = QELTRemoteConfig::ToText(items[i]);
        // The limit goes by position in the list, so an overlong rule uses up its place. The
        // length is in bytes of the converted text: the list ["a", 7] becomes "a,7".
        if (i >= QELTRemoteConfig::MAX_RULES || rule.size() > QELTRemoteConfig::MAX_RULE_CHARS) {
            ++refused;
            continue;
        }
        if (!rules.empty()) {
            rules += ',';
        }
        rules += rule;
    }
    if (refused > 0) {
        engine::Log::Warning("QELTRemoteConfig: refused " + std::to_string(refused) + " of " +
                             std::to_string(items.size()) + " rules (at most " +
                             std::to_string(QELTRemoteConfig::MAX_RULES) + ", each at most " +
                             std::to_string(QELTRemoteConfig::MAX_RULE_CHARS) + " characters)");
    }
    return rules;
}

void HandleMessages(const QELTValue* list) {
    ConfigState& s = State();
    // A missing or mistyped list leaves the earlier messages in place, while an empty list clears
    // them.
    if (list == nullptr || !list->IsList()) {
        return;
    }
    s.messages.clear();
    for (const QELTValue& element : list->AsList()) {
        if (s.messages.size() >= QELTRemoteConfig::MAX_MESSAGES) {
            engine::Log::Warning("QELTRemoteConfig: took the first " + std::to_string(QELTRemoteConfig::MAX_MESSAGES) +
                                 " of " + std::to_string(list->AsList().size()) + " messages; refused the rest");
            break;
        }
        // Elements that are not maps are skipped and do not count toward MAX_MESSAGES.
        if (element.IsMap()) {
            s.messages.push_back(QELTMessage::From(element.AsMap()));
        }
    }
    // PendingMessages returns copies, so a handler may cause s.messages to change without
    // disturbing this loop. Messages without an id stay pending but are not announced, as they
    // could not be told apart on the next poll.
    for (const QELTMessage& message : QELTRemoteConfig::PendingMessages()) {
        if (message.Id.empty() || s.announced.count(message.Id) > 0) {
            continue;
        }
        // Recorded before the handlers run, so each id is raised once even if one of them leads
        // back here.
        s.announced.insert(message.Id);
        s.messageReceived.Raise(message);
        if (s.autoShowMessages) {
            QELTRemoteConfig::ShowMessage(message);
        }
    }
}

}  // namespace

QELTHandlers<>& QELTRemoteConfig::Updated() { return State().updated; }

QELTHandlers<QELTMessage>& QELTRemoteConfig::MessageReceived() { return State().messageReceived; }

QELTHandlers<QELTMessage, std::string>& QELTRemoteConfig::MessageAction() { return State().messageAction; }

void QELTRemoteConfig::SetAutoShowMessages(bool on) { State().autoShowMessages = on; }

bool QELTRemoteConfig::AutoShowMessages() { return State().autoShowMessages; }

std::string QELTRemoteConfig::Rules() { return State().rules; }

void QELTRemoteConfig::ResetStatics() {
    ConfigState& s = State();
    // The counter has to outlive the reset: an answer still on its way carries the old number and
    // is dropped in Fetch's callback.
    std::uint64_t generation = s.generation + 1;
    s = ConfigState();
    s.generation = generation;
}

void QELTRemoteConfig::Init() {
    ConfigState& s = State();
    TrackingImpl* core = Core();
    // inited is set only after a core is found, so a call made too early can be repeated.
    if (s.inited || core == nullptr) {
        return;
    }
    s.inited = true;
    QELTValue cache = core->ReadJson(CacheFile);
    const QELTValue* values = cache.AsMap().Find("values");
    if (values != nullptr && values->IsMap()) {
        s.values = values->AsMap();
        // Serialized again from the parsed values, so a first answer equal to the cache counts as
        // unchanged and raises no update.
        s.valuesJson = QELTJson::Serialize(*values);
        // An absent cache file is normal on a first start; the warning below is for one that
        // exists but yields no values map.
        s.rules = TrackingImpl::Str(cache.AsMap(), "rules");
    } else if (core->Writer().Exists(CacheFile)) {
        engine::Log::Warning("QELTRemoteConfig: the configuration cache was unreadable; starting without it");
    }
    QELTValue shown = core->ReadJson(ShownFile);
    if (shown.IsMap()) {
        s.shown = shown.AsMap();
    }
}

void QELTRemoteConfig::OnConfigured() {
    // Scheduled before fetching, so if Fetch cannot send now, Tick tries again one poll period
    // later.
    State().nextFetch = Now() + State().poll;
    Fetch();
}

void QELTRemoteConfig::Tick() {
    ConfigState& s = State();
    double now = Now();
    if (now >= s.nextFetch) {
        // Counted from now rather than from the missed time, so a long pause leads to one fetch
        // and not a burst.
        s.nextFetch = now + s.poll;
        Fetch();
    }
}

void QELTRemoteConfig::Fetch() {
    ConfigState& s = State();
    TrackingImpl* core = Core();
    // One request at a time; a call while another is under way is dropped, not queued.
    if (s.busy || core == nullptr || !core->CanSend()) {
        return;
    }
    const QELTValue* debug = core->Common().Find("debug");
    QELTMap body;
    // Append skips the duplicate check, which holds here because the five keys are distinct.
    body.Append("user_id", core->UserIdValue);
    body.Append("app_version", core->AppVersion());
    body.Append("platform", core->Platform);
    body.Append("debug", debug != nullptr && debug->AsBool());
    body.Append("user_props", *core->Props);
    std::uint64_t generation = s.generation;
    // Set before the request so that an answer delivered during the call can clear it; setting it
    // afterwards would leave the flag stuck.
    s.busy = true;
    bool sent = core->Host().uplink->RequestConfig(*core, QELTJson::Serialize(body),
                                                   [generation](bool answered, int status, const std::string& text) {
                                                       ConfigState& state = State();
                                                       // Checked before anything is touched, as busy may by
                                                       // now belong to a newer request.
                                                       if (state.generation != generation) {
                                                           return;
                                                       }
                                                       state.busy = false;
                                                       // Any other outcome keeps the current values, and
                                                       // the next poll tries again.
                                                       if (answered && status == 200) {
                                                           OnResponse(text);
                                                       }
                                                   });
    if (!sent) {
        // The request did not start, so the flag is released here for the next attempt.
        s.busy = false;
    }
}

void QELTRemoteConfig::OnResponse(std::string_view text) {
    ConfigState& s = State();
    QELTValue document = QELTJson::Parse(text);
    // answer and the pointers found in it refer into document, which must therefore live until the
    // end of the method.
    const QELTMap& answer = document.AsMap();
    const QELTValue* values = answer.Find("values");
    if (!document.IsMap() || values == nullptr || !values->IsMap()) {
        engine::Log::Warning("QELTRemoteConfig: ignored a configuration answer without a values object");
        return;
    }
    if (const QELTValue* poll = answer.Find("poll_sec"); poll != nullptr && !poll->IsNull()) {
        double seconds = 0;
        // Numbers and numeric text such as "300" are both taken; infinities and NaN are not. The
        // comma expression assigns seconds and then tests it.
        bool numeric = poll->IsNumber() ? (seconds = poll->AsDouble(), std::isfinite(seconds))
                                        : poll->IsString() && ParseDouble(poll->AsString(), seconds);
        if (numeric) {
            // Zero, negative and very small periods are raised to MIN_POLL_SECONDS, so the server
            // cannot make the app poll continuously.
            s.poll = std::max(MIN_POLL_SECONDS, seconds);
        } else {
            engine::Log::Warning("QELTRemoteConfig: ignored a poll_sec that is not a number");
        }
    }
    // The wait restarts from the answer's arrival. This comes before the size check, so a refused
    // answer still sets the poll period.
    s.nextFetch = Now() + s.poll;
    if (values->AsMap().Size() > MAX_VALUES) {
        engine::Log::Warning("QELTRemoteConfig: refused a configuration answer of " +
                             std::to_string(values->AsMap().Size()) + " values (at most " + std::to_string(MAX_VALUES) +
                             ")");
        return;
    }
    // Done before the unchanged test below, so new messages are announced even when the values
    // stay the same. Message handlers that read the configuration here still see the earlier
    // values.
    HandleMessages(answer.Find("messages"));

    std::string rules = RulesText(answer.Find("rules"));
    std::string valuesJson = QELTJson::Serialize(*values);
    // The text follows insertion order, so the same values sent in another key order count as a
    // change.
    if (valuesJson == s.valuesJson && rules == s.rules) {
        return;
    }
    s.values = values->AsMap();
    s.valuesJson = std::move(valuesJson);
    s.rules = rules;
    QELTMap cache;
    cache.Append("values", s.values);
    cache.Append("rules", s.rules);
    WriteKitFile(CacheFile, QELTJson::Serialize(cache));
    QELTTracking::SetUserProperty("rc_rules", rules);
    // Raised last, so handlers read the new values and events they log come after the rc_rules
    // property was set.
    s.updated.Raise();
}

void QELTRemoteConfig::SetDefaults(QELTMap defaults) { State().defaults = std::move(defaults); }

// The default's type decides the conversion, and a registered default takes precedence over
// fallback. With a default of 3, the server text "7.9" gives 7; with a default of "x" it stays
// "7.9".
QELTValue QELTRemoteConfig::GetValue(std::string_view key, QELTValue fallback) {
    ConfigState& s = State();
    const QELTValue* stored = s.defaults.Find(key);
    QELTValue def = stored ? *stored : std::move(fallback);
    const QELTValue* value = s.values.Find(key);
    if (value == nullptr) {
        return def;
    }
    switch (def.GetType()) {
        case QELTValue::Type::Bool:
            return ToBool(*value);
        case QELTValue::Type::Int:
        case QELTValue::Type::UInt:
            return ToLong(*value);
        case QELTValue::Type::Double:
            return ToDouble(*value);
        case QELTValue::Type::String:
            return ToText(*value);
        // A null, list or map default sets no type, so the server's value is returned unconverted.
        default:
            return *value;
    }
}

// Looks at server values only; a key that has just a default gives false.
bool QELTRemoteConfig::HasValue(std::string_view key) { return State().values.Has(key); }

bool QELTRemoteConfig::GetBool(std::string_view key, bool fallback) { return ToBool(Raw(key, fallback)); }

std::int32_t QELTRemoteConfig::GetInt(std::string_view key, std::int32_t fallback) {
    std::int64_t value = ToLong(Raw(key, fallback));
    // Out-of-range values stop at the limits instead of wrapping: 3000000000 becomes 2147483647.
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, INT32_MIN, INT32_MAX));
}

std::int64_t QELTRemoteConfig::GetLong(std::string_view key, std::int64_t fallback) {
    return ToLong(Raw(key, fallback));
}

float QELTRemoteConfig::GetFloat(std::string_view key, float fallback) {
    return static_cast<float>(ToDouble(Raw(key, static_cast<double>(fallback))));
}

double QELTRemoteConfig::GetDouble(std::string_view key, double fallback) { return ToDouble(Raw(key, fallback)); }

std::string QELTRemoteConfig::GetString(std::string_view key, std::string_view fallback) {
    return ToText(Raw(key, fallback));
}

QELTMap QELTRemoteConfig::ServerValues() { return State().values; }

bool QELTRemoteConfig::ToBool(const QELTValue& value) {
    switch (value.GetType()) {
        case QELTValue::Type::Bool:
            return value.AsBool();
        case QELTValue::Type::String:
            // The match is exact, without trimming or case folding, so "TRUE" and " 1" are false.
            return value.AsString() == "true" || value.AsString() == "1";
        case QELTValue::Type::Int:
        case QELTValue::Type::UInt:
        case QELTValue::Type::Double:
            return value.AsDouble() != 0;
        default:
            return false;
    }
}

std::int64_t QELTRemoteConfig::ToLong(const QELTValue& value) {
    switch (value.GetType()) {
        case QELTValue::Type::Bool:
            return value.AsBool() ? 1 : 0;
        case QELTValue::Type::Int:
        case QELTValue::Type::UInt:
            return value.AsInt();
        case QELTValue::Type::Double:
            return Truncated(value.AsDouble());
        case QELTValue::Type::String: {
            std::int64_t whole = 0;
            // Whole numbers are tried first because a double cannot hold every integer above 2^53.
            // Text such as "1e3" takes the second path and gives 1000; twenty nines overflow the
            // first path and saturate in Truncated.
            if (ParseLong(value.AsString(), whole)) {
                return whole;
            }
            double number = 0;
            return ParseDouble(value.AsString(), number) ? Truncated(number) : 0;
        }
        default:
            return 0;
    }
}

double QELTRemoteConfig::ToDouble(const QELTValue& value) {
    switch (value.GetType()) {
        case QELTValue::Type::Bool:
            return value.AsBool() ? 1 : 0;
        case QELTValue::Type::Int:
        case QELTValue::Type::UInt:
        case QELTValue::Type::Double:
            return value.AsDouble();
        case QELTValue::Type::String: {
            double number = 0;
            // Text that is not entirely a finite number gives 0, not the caller's fallback, which
            // applies only when the key is absent.
            return ParseDouble(value.AsString(), number) ? number : 0;
        }
        default:
            return 0;
    }
}

std::string QELTRemoteConfig::ToText(const QELTValue& value) {
    if (value.IsNull()) {
        return "";
    }
    if (value.IsString()) {
        // Text is returned without JSON quotes; other types take their JSON form, such as true or
        // [1,2].
        return value.AsString();
    }
    return QELTJson::Serialize(value);
}

std::vector<QELTMessage> QELTRemoteConfig::PendingMessages() {
    ConfigState& s = State();
    std::vector<QELTMessage> pending;
    for (const QELTMessage& message : s.messages) {
        // Only Once messages leave the list after being shown; the others stay pending until the
        // server stops sending them.
        if (!(message.Once && s.shown.Has(message.Id))) {
            pending.push_back(message);
        }
    }
    return pending;
}

void QELTRemoteConfig::ShowMessage(const QELTMessage& message) {
    ConfigState& s = State();
    if (!s.popup) {
        s.popup = std::make_shared<QELTPopup>();
    }
    // A local reference keeps the popup alive through Enqueue even if s.popup is reset during the
    // call.
    std::shared_ptr<QELTPopup> popup = s.popup;
    popup->Enqueue(message);
}

void QELTRemoteConfig::MessageShown(const QELTMessage& message) {
    ConfigState& s = State();
    if (message.Once) {
        // Stored when the message appears, not when it is closed, so quitting with the dialog open
        // still counts as shown.
        s.shown.Set(message.Id, engine::Clock::UtcNowUnixMs() / 1000);
        WriteKitFile(ShownFile, QELTJson::Serialize(s.shown));
    }
    QELTTracking::LogEvent("iam_impression", QELTMap{{"message_id", message.Id}});
}

void QELTRemoteConfig::MessageClicked(const QELTMessage& message) {
    ConfigState& s = State();
    const std::string& action = message.Action;
    QELTTracking::LogEvent("iam_click", QELTMap{{"message_id", message.Id}, {"action", action}});
    constexpr std::string_view PREFIX = URL_ACTION;
    // substr shortens to the available length, so an action shorter than the prefix simply does
    // not match.
    if (std::string_view(action).substr(0, PREFIX.size()) == PREFIX) {
        std::string url = action.substr(PREFIX.size());
        TrackingImpl* core = Core();
        if (!IsHttpsAddress(url)) {
            // A server-sent link must not launch other schemes (intent:, file:, javascript:).
            engine::Log::Warning("QELTRemoteConfig: ignored a message link that is not an https address");
        } else if (core != nullptr && core->Host().openUrl) {
            core->Host().openUrl(url);
        } else {
            engine::Log::Info("QELTRemoteConfig: nothing opens addresses on this system");
        }
    }
    // Handlers receive every non-empty action, including link actions and whether or not the
    // address was opened.
    if (!action.empty() && !s.messageAction.Empty()) {
        s.messageAction.Raise(message, action);
    }
}

void QELTRemoteConfig::MessageDismissed(const QELTMessage& message) {
    QELTTracking::LogEvent("iam_dismiss", QELTMap{{"message_id", message.Id}});
}

// Called from QELTPopup::Next, which holds its own reference meanwhile. The next ShowMessage
// creates a new popup.
void QELTRemoteConfig::PopupClosed() { State().popup.reset(); }

// Null while no message is shown or queued, so a drawing pass must test it on each use.
std::shared_ptr<QELTPopup> QELTRemoteConfig::Popup() { return State().popup; }

double QELTRemoteConfig::PollSeconds() { return State().poll; }

bool QELTRemoteConfig::IsFetching() { return State().busy; }

}  // namespace game::analytics
