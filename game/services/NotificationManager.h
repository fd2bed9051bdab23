#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Behaviour.h"
#include "sdk/android/NotificationService.h"

namespace game {

/// Schedules one local notification every day at 18:00 local time (once: an existing one is
/// left alone) and asks for the permission to post notifications from the second launch on.
/// Everything happens when its object is made; kept across scenes.
class NotificationManager : public engine::Behaviour {
    ENGINE_COMPONENT(NotificationManager)

    static constexpr const char* CHANNEL_18H = "notification-18h";
    static constexpr int ID_18H = 1000;
    static constexpr const char* PREF_LAUNCH_COUNT = "NOTIFICATION_LAUNCH_COUNT";
    static constexpr int LAUNCH_REQUEST_PERMISSION = 2;

    static constexpr const char* CHANNEL_NAME = "Channel 18h";
    static constexpr int CHANNEL_IMPORTANCE = 3;
    static constexpr const char* CHANNEL_DESCRIPTION = "Generic notifications";
    static constexpr const char* TITLE = "Time to relax with BLASTORIA now!";
    static constexpr const char* TEXT = "Let's play and enjoy";
    static constexpr int FIRE_HOUR = 18;

    /// Today at 18:00:00 local time, or tomorrow when that is not later than `localNowTicks`.
    static int64_t FirstFireTime(int64_t localNowTicks);

    void Awake() override;

private:
    void ScheduleDailyNotification();
    void RequestPermission();
    engine::Routine IWaitPermission(std::shared_ptr<sdk::Task<sdk::NotificationService::PermissionStatus>> request);
};

}  // namespace game
