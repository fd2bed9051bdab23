#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/analytics_kit/QELTHandlers.h"
#include "game/analytics_kit/QELTMessage.h"
#include "game/analytics_kit/QELTValue.h"

namespace game::analytics {

class QELTPopup;

/// Server configuration of the kit: a small document fetched from the collection server
/// (base + "/v1/config") — values with typed getters and defaults, rule names carried in the
/// user property "rc_rules", a polling interval and in-app messages. The last values are
/// cached in "qelt_rc.json" so they are usable at the next launch before any fetch; the ids of
/// once-only messages that were shown are kept in "qelt_messages_shown.json".
///
/// Static and main thread only. A fetch runs every poll interval (60 s, at least 15) of real
/// time from the first configuration on and at each return to the foreground; at most one is
/// in flight. Nothing is fetched while tracking is disabled or without an allowed server.
class QELTRemoteConfig {
public:
    static constexpr const char* CacheFile = "qelt_rc.json";
    static constexpr const char* ShownFile = "qelt_messages_shown.json";
    static constexpr double DEFAULT_POLL_SECONDS = 60;
    static constexpr double MIN_POLL_SECONDS = 15;
    /// What is taken from one answer: the rules (each a short text, copied into every event as
    /// the "rc_rules" user property) and the messages. The rest is refused with a warning.
    static constexpr std::size_t MAX_RULES = 32;
    static constexpr std::size_t MAX_RULE_CHARS = 64;
    static constexpr std::size_t MAX_MESSAGES = 20;
    /// An answer with more values than this is refused whole (the cached values stay).
    static constexpr std::size_t MAX_VALUES = 1000;
    /// The prefix of a message action that opens an address.
    static constexpr const char* URL_ACTION = "url:";

    // Events (main thread).

    /// New values or rules were stored.
    static QELTHandlers<>& Updated();
    /// A message was seen for the first time in this process.
    static QELTHandlers<QELTMessage>& MessageReceived();
    /// A message's button was pressed and the message has an action.
    static QELTHandlers<QELTMessage, std::string>& MessageAction();

    /// Show each newly received message in the kit's popup (off by default).
    static void SetAutoShowMessages(bool on);
    static bool AutoShowMessages();
    /// The rule names of the last configuration, joined by ",".
    static std::string Rules();

    // Hooks of the facade and the runner.

    /// Earliest start-up stage: forgets everything; requests in flight are ignored.
    static void ResetStatics();
    /// After the core is created, once per process: loads the cache and the shown messages.
    static void Init();
    /// After each QELTTracking::Configure: arms the poll and fetches.
    static void OnConfigured();
    /// Every frame, after the core's tick: fetches when the poll interval has passed.
    static void Tick();
    /// Fetches now unless a fetch is in flight, tracking is off or no server is configured.
    static void Fetch();
    /// Handles the text of a 200 answer.
    static void OnResponse(std::string_view text);

    // Values.

    /// Values used when the server sent none for a key.
    static void SetDefaults(QELTMap defaults);
    /// The server's value converted to the type of the key's default (or of the fallback);
    /// the default when the server sent none.
    static QELTValue GetValue(std::string_view key, QELTValue fallback = {});
    /// Whether the server sent a value for the key.
    static bool HasValue(std::string_view key);
    static bool GetBool(std::string_view key, bool fallback = false);
    static std::int32_t GetInt(std::string_view key, std::int32_t fallback = 0);
    static std::int64_t GetLong(std::string_view key, std::int64_t fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0);
    static double GetDouble(std::string_view key, double fallback = 0);
    static std::string GetString(std::string_view key, std::string_view fallback = "");
    /// A copy of the values the server sent.
    static QELTMap ServerValues();

    /// Conversions of the getters: null false; text only "true" and "1"; numbers not 0.
    static bool ToBool(const QELTValue& value);
    /// Null 0; booleans 0/1; decimal integer text; otherwise the number truncated toward zero.
    static std::int64_t ToLong(const QELTValue& value);
    /// Null 0; booleans 0/1; decimal text in the invariant form, 0 when it does not parse.
    static double ToDouble(const QELTValue& value);
    /// Null ""; booleans "true"/"false"; numbers in invariant form; lists and maps as JSON.
    static std::string ToText(const QELTValue& value);

    // Messages.

    /// The received messages, without the once-only ones already shown on this install.
    static std::vector<QELTMessage> PendingMessages();
    /// Queues a message in the kit's popup (creating it).
    static void ShowMessage(const QELTMessage& message);
    /// The popup showed a message: records "iam_impression" (and remembers once-only ones).
    static void MessageShown(const QELTMessage& message);
    /// The message's button was pressed: records "iam_click"; opens an https "url:" action;
    /// raises MessageAction for a non-empty action.
    static void MessageClicked(const QELTMessage& message);
    /// The message was closed without its button: records "iam_dismiss".
    static void MessageDismissed(const QELTMessage& message);
    /// The popup has nothing more to show: it is forgotten.
    static void PopupClosed();
    /// The popup, or null when none is shown.
    static std::shared_ptr<QELTPopup> Popup();

    // State, for tests and tools.

    /// The polling interval in seconds.
    static double PollSeconds();
    /// Whether a fetch is in flight.
    static bool IsFetching();
};

}  // namespace game::analytics
