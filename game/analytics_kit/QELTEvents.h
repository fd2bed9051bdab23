#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "game/analytics_kit/QELTValue.h"

namespace game::analytics {

/// A fixed vocabulary of game events recorded through QELTTracking::LogEvent: levels,
/// tutorial steps, ad impressions, rewarded ads and resource flows. It keeps the one open
/// level, so level results carry their duration and deaths and other events the level and
/// mode. Main thread.
class QELTEvents {
public:
    /// Whole numbers below this size are written as integers.
    static constexpr double WHOLE_NUMBER_LIMIT = 9e15;

    /// Opens a level ("level_start"); a level still open is first closed as a quit.
    static void LevelStart(int level, std::string_view mode = "", const QELTMap& extra = {});
    /// Records a failure inside the open level ("level_fail"); the level stays open.
    static void LevelFail(std::string_view failReason = "", const QELTMap& extra = {});
    /// Closes the open level as won ("level_end").
    static void LevelWin(const QELTMap& extra = {});
    /// Closes the open level as lost ("level_end"); the reason is added when given.
    static void LevelLose(std::string_view failReason = "", const QELTMap& extra = {});
    /// Closes the open level as quit ("level_end" with "success" = "quit").
    static void LevelQuit(const QELTMap& extra = {});
    /// Records "tutorial_step".
    static void TutorialStep(int step, std::string_view name = "");
    /// Records "ad_impression" with the normalised ad format.
    static void AdImpression(std::string_view adFormat, double valueUsd, std::string_view adUnit = "",
                             std::string_view network = "", std::string_view placement = "", const QELTMap& extra = {});
    /// Records "WATCH_AD_" + the placement in upper case.
    static void RewardedEarned(std::string_view placement);
    /// Records "resource_earn"; nothing for a zero amount or an empty resource.
    static void ResourceEarn(std::string_view resource, double amount, std::string_view source = "",
                             std::string_view item = "", std::optional<double> balance = std::nullopt,
                             const QELTMap& extra = {});
    /// Records "resource_spend"; nothing for a zero amount or an empty resource.
    static void ResourceSpend(std::string_view resource, double amount, std::string_view sink = "",
                              std::string_view item = "", std::optional<double> balance = std::nullopt,
                              const QELTMap& extra = {});

    /// The open level, or 0.
    static int CurrentLevel();
    /// The open level's mode, or "".
    static std::string CurrentMode();
    /// Earliest start-up stage: no level open.
    static void ResetStatics();

    /// The ad format in the kit's vocabulary ("interstitial", "rewarded_video", ...).
    static std::string NormalizeAdFormat(std::string_view adFormat);
    /// A whole number below WHOLE_NUMBER_LIMIT as an integer, else the double.
    static QELTValue Num(double value);

private:
    static QELTMap Params(const QELTMap& extra);
    static void LevelEnd(QELTValue success, std::optional<std::string> failReason, const QELTMap& extra);
    static void Resource(std::string_view eventName, std::string_view resource, double amount,
                         std::string_view whereKey, std::string_view where, std::string_view item,
                         std::optional<double> balance, const QELTMap& extra);
};

}  // namespace game::analytics
