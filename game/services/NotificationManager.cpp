/*
 * On waking, makes sure the repeating daily notification exists and then handles the posting
 * permission, which depends on a launch count kept in the settings store. Scheduling does not wait
 * for the permission.
 */
#include "game/services/NotificationManager.h"

#include <exception>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Log.h"
#include "engine/platform/SettingsStore.h"

namespace game {

using Service = sdk::NotificationService;

// At 09:30 the result is 18:00 the same day. At exactly 18:00:00 the comparison is strict, so a
// day is added and the first firing is never at or before the given time.
int64_t NotificationManager::FirstFireTime(int64_t localNowTicks) {
    int64_t today = engine::Clock::StartOfDayTicks(localNowTicks) + FIRE_HOUR * engine::Clock::TICKS_PER_HOUR;
    return today > localNowTicks ? today : today + engine::Clock::TICKS_PER_DAY;
}

void NotificationManager::Awake() {
    engine::Engine::DontDestroyOnLoad(gameObject());
    // An exception from either call is logged and goes no further. If scheduling throws,
    // RequestPermission is skipped and this launch is not counted.
    try {
        ScheduleDailyNotification();
        RequestPermission();
    } catch (const std::exception& e) {
        engine::Log::Warning(std::string("Notification schedule failed: ") + e.what());
    }
}

void NotificationManager::ScheduleDailyNotification() {
    Service& service = Service::Get();
    Service::Status status = service.CheckScheduledNotificationStatus(ID_18H);
    // Delivered counts as existing too, because the notification repeats and remains scheduled
    // after it has been shown.
    if (status == Service::Status::Scheduled || status == Service::Status::Delivered) return;
    service.RegisterNotificationChannel({CHANNEL_18H, CHANNEL_NAME, CHANNEL_IMPORTANCE, CHANNEL_DESCRIPTION});
    Service::Notification notification;
    notification.title = TITLE;
    notification.text = TEXT;
    notification.fireTimeLocalTicks = FirstFireTime(engine::Clock::LocalNowTicks());
    notification.repeatIntervalTicks = engine::Clock::TICKS_PER_DAY;
    service.SendNotification(notification, ID_18H, CHANNEL_18H);
}

void NotificationManager::RequestPermission() {
    // Saturates so that the count cannot wrap to a negative number, which would fall below the
    // threshold again.
    int launches = engine::Mathf::SaturatingAdd(engine::SettingsStore::GetInt(PREF_LAUNCH_COUNT, 0), 1);
    engine::SettingsStore::SetInt(PREF_LAUNCH_COUNT, launches);
    engine::SettingsStore::Save();
    Service& service = Service::Get();
    // The first launch stores 1 and stops here; the second stores 2 and goes on to ask.
    if (launches < LAUNCH_REQUEST_PERMISSION || service.HasPostPermission()) return;
    StartCoroutine(IWaitPermission(service.RequestPostPermission()));
}

engine::Routine NotificationManager::IWaitPermission(std::shared_ptr<sdk::Task<Service::PermissionStatus>> request) {
    while (request && !request->IsCompleted()) co_await engine::NextFrame();
}

}  // namespace game
