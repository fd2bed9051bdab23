/*
 * Turns game moments into named events with parameters and hands them to QELTTracking::LogEvent.
 * One process-wide level record links the calls: LevelStart fills it, LevelFail counts deaths in
 * it, and the win, lose and quit calls all go through LevelEnd, which reads it and marks it
 * closed. Ad and resource events read the same record for their context. Closing clears just the
 * open flag, so the number and mode of the last level stay readable until the next start or reset.
 * Nothing here locks, so calls must stay on one thread.
 */
#include "game/analytics_kit/QELTEvents.h"

#include <cmath>

#include "engine/platform/Clock.h"
#include "game/analytics_kit/QELTText.h"
#include "game/analytics_kit/QELTTracking.h"

namespace game::analytics {

namespace {

struct OpenLevel {
    bool open = false;
    int level = 0;
    std::string mode;
    double t0 = 0;
    int deaths = 0;
};

// A function-local static is built on first use, so it does not depend on the order in which other
// files' statics are initialised.
OpenLevel& Level() {
    static OpenLevel level;
    return level;
}

// Changes ASCII letters only, whatever the locale; the bytes of multi-byte UTF-8 characters pass
// through untouched.
std::string Upper(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    return out;
}

std::string Lower(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return out;
}

std::string BlanksToUnderscores(std::string text) {
    for (char& c : text) {
        if (c == ' ') {
            c = '_';
        }
    }
    return text;
}

}  // namespace

int QELTEvents::CurrentLevel() { return Level().open ? Level().level : 0; }

std::string QELTEvents::CurrentMode() { return Level().open ? Level().mode : std::string(); }

// Drops an open level silently: no "level_end" is recorded for it.
void QELTEvents::ResetStatics() { Level() = OpenLevel{}; }

QELTValue QELTEvents::Num(double value) {
    // The finite test comes first because infinity equals its own floor. Below the limit a double
    // holds each whole number exactly, so the cast loses nothing: 250.0 becomes the integer 250,
    // while 2.5 stays a double.
    if (std::isfinite(value) && std::floor(value) == value && std::fabs(value) < WHOLE_NUMBER_LIMIT) {
        return QELTValue(static_cast<std::int64_t>(value));
    }
    return QELTValue(value);
}

std::string QELTEvents::NormalizeAdFormat(std::string_view adFormat) {
    std::string_view trimmed = QELTText::Trim(adFormat);
    // Case and inner blanks are levelled before matching, so " Rewarded Video " becomes
    // "REWARDED_VIDEO" and returns "rewarded_video".
    std::string key = BlanksToUnderscores(Upper(trimmed));
    if (key == "INTER" || key == "INTERSTITIAL" || key == "APPOPEN" || key == "APP_OPEN") {
        return "interstitial";
    }
    if (key == "REWARDED" || key == "REWARDED_VIDEO" || key == "REWARDEDVIDEO" || key == "REWARDED_INTER" ||
        key == "REWARDED_INTERSTITIAL") {
        return "rewarded_video";
    }
    if (key == "BANNER" || key == "LEADER") {
        return "banner";
    }
    if (key == "MREC") {
        return "mrec";
    }
    if (key == "NATIVE") {
        return "native";
    }
    // An unknown format is kept, trimmed and in lower case, with its inner blanks: "My Format"
    // gives "my format".
    return Lower(trimmed);
}

// Copies the caller's extras first and sets level and mode after them. It does not look at the
// open flag, so callers check that a level is open or have just opened one.
QELTMap QELTEvents::Params(const QELTMap& extra) {
    QELTMap params = extra;
    params.Set("level", Level().level);
    if (!Level().mode.empty()) {
        params.Set("mode", Level().mode);
    }
    return params;
}

void QELTEvents::LevelStart(int level, std::string_view mode, const QELTMap& extra) {
    // Must run before the fields below are overwritten: the "level_end" of the old level still
    // needs its number, mode, start time and deaths. The extras belong to the new level and are
    // not passed on.
    if (Level().open) {
        LevelQuit();
    }
    OpenLevel& open = Level();
    open.open = true;
    open.level = level;
    open.mode = std::string(mode);
    open.t0 = engine::Clock::MonotonicSeconds();
    open.deaths = 0;
    QELTTracking::LogEvent("level_start", Params(extra));
}

void QELTEvents::LevelFail(std::string_view failReason, const QELTMap& extra) {
    if (!Level().open) {
        return;
    }
    Level().deaths += 1;
    QELTMap params = Params(extra);
    params.Set("fail_reason", failReason);
    QELTTracking::LogEvent("level_fail", std::move(params));
}

// Shared end of win, lose and quit. With no level open it records nothing, so a second result for
// the same level is ignored.
void QELTEvents::LevelEnd(QELTValue success, std::optional<std::string> failReason, const QELTMap& extra) {
    OpenLevel& open = Level();
    if (!open.open) {
        return;
    }
    QELTMap params = Params(extra);
    params.Set("success", std::move(success));
    // Whole seconds, cut rather than rounded: 12.9 seconds are recorded as 12. The monotonic clock
    // keeps changes of the wall clock out of the duration.
    params.Set("duration", static_cast<std::int64_t>(engine::Clock::MonotonicSeconds() - open.t0));
    params.Set("deaths", open.deaths);
    if (failReason) {
        params.Set("fail_reason", *failReason);
    }
    // Closed before logging, so CurrentLevel already returns 0 while the event is being recorded.
    open.open = false;
    QELTTracking::LogEvent("level_end", std::move(params));
}

void QELTEvents::LevelWin(const QELTMap& extra) { LevelEnd(true, std::nullopt, extra); }

void QELTEvents::LevelLose(std::string_view failReason, const QELTMap& extra) {
    // An empty reason becomes no value, so LevelEnd adds no "fail_reason" instead of writing a
    // blank one.
    LevelEnd(false, failReason.empty() ? std::nullopt : std::optional<std::string>(failReason), extra);
}

void QELTEvents::LevelQuit(const QELTMap& extra) { LevelEnd("quit", std::string("quit"), extra); }

void QELTEvents::TutorialStep(int step, std::string_view name) {
    QELTMap params;
    params.Set("step", step);
    if (!name.empty()) {
        params.Set("step_name", name);
    }
    QELTTracking::LogEvent("tutorial_step", std::move(params));
}

void QELTEvents::AdImpression(std::string_view adFormat, double valueUsd, std::string_view adUnit,
                              std::string_view network, std::string_view placement, const QELTMap& extra) {
    QELTMap params = extra;
    params.Set("ad_format", NormalizeAdFormat(adFormat));
    params.Set("value", valueUsd);
    params.Set("currency", "USD");
    if (!adUnit.empty()) {
        params.Set("ad_unit_name", adUnit);
    }
    if (!network.empty()) {
        params.Set("ad_source", network);
    }
    if (!placement.empty()) {
        params.Set("placement", placement);
    }
    // Outside a level this is 0, and the mode is left out.
    params.Set("level", CurrentLevel());
    if (!CurrentMode().empty()) {
        params.Set("mode", CurrentMode());
    }
    QELTTracking::LogEvent("ad_impression", std::move(params));
}

void QELTEvents::RewardedEarned(std::string_view placement) {
    // Only the event name is reshaped; the "placement" parameter keeps the caller's spelling.
    // "double coins" gives "WATCH_AD_DOUBLE_COINS" with placement "double coins".
    std::string name = placement.empty() ? "UNKNOWN" : BlanksToUnderscores(Upper(placement));
    QELTMap params;
    params.Set("placement", placement.empty() ? std::string("UNKNOWN") : std::string(placement));
    params.Set("level", CurrentLevel());
    if (!CurrentMode().empty()) {
        params.Set("mode", CurrentMode());
    }
    QELTTracking::LogEvent("WATCH_AD_" + name, std::move(params));
}

void QELTEvents::Resource(std::string_view eventName, std::string_view resource, double amount,
                          std::string_view whereKey, std::string_view where, std::string_view item,
                          std::optional<double> balance, const QELTMap& extra) {
    std::string name = Lower(QELTText::Trim(resource));
    // Tested after trimming, so a resource made of blanks also records nothing.
    if (amount == 0 || name.empty()) {
        return;
    }
    std::string place = Lower(QELTText::Trim(where));
    QELTMap params;
    params.Set("resource", name);
    // The sign is dropped because the event name carries the direction: spending 30 or -30 both
    // record 30.
    params.Set("amount", Num(std::fabs(amount)));
    params.Set(std::string(whereKey), place.empty() ? std::string("unknown") : place);
    if (!item.empty()) {
        params.Set("item", item);
    }
    if (balance) {
        params.Set("balance", Num(*balance));
    }
    // Uses the stored level even after it has closed, so a reward granted just after a win still
    // names that level; "in_level" tells the two cases apart.
    if (Level().level > 0) {
        params.Set("level", Level().level);
    }
    if (!Level().mode.empty()) {
        params.Set("mode", Level().mode);
    }
    params.Set("in_level", Level().open);
    // Extras are set last here, after the fields above, the reverse of the order in Params.
    for (const auto& [key, value] : extra) {
        params.Set(key, value);
    }
    QELTTracking::LogEvent(std::string(eventName), std::move(params));
}

void QELTEvents::ResourceEarn(std::string_view resource, double amount, std::string_view source, std::string_view item,
                              std::optional<double> balance, const QELTMap& extra) {
    Resource("resource_earn", resource, amount, "source", source, item, balance, extra);
}

void QELTEvents::ResourceSpend(std::string_view resource, double amount, std::string_view sink, std::string_view item,
                               std::optional<double> balance, const QELTMap& extra) {
    Resource("resource_spend", resource, amount, "sink", sink, item, balance, extra);
}

}  // namespace game::analytics
