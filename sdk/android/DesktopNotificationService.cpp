#include "sdk/android/DesktopNotificationService.h"

#include <cstdio>

#include "engine/platform/Clock.h"
#include "engine/platform/Log.h"
#include "sdk/StandInSettings.h"
#include "sdk/StandInTimer.h"

namespace sdk {

namespace {
std::string LocalTimeText(int64_t ticks) {
    engine::CivilTime t = engine::Clock::TicksToCivil(ticks);
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", t.year, t.month, t.day, t.hour, t.minute,
                  t.second);
    return text;
}
}  // namespace

NotificationService::Status DesktopNotificationService::CheckScheduledNotificationStatus(int id) {
    return m_scheduled.count(id) ? Status::Scheduled : Status::Unknown;
}

void DesktopNotificationService::RegisterNotificationChannel(const Channel& channel) { m_channels.push_back(channel); }

void DesktopNotificationService::SendNotification(const Notification& notification, int id,
                                                  const std::string& channelId) {
    m_scheduled[id] = Scheduled{notification, channelId};
    std::string repeat = notification.repeatIntervalTicks > 0 ? ", repeating" : "";
    engine::Log::Info("[notification stand-in] #" + std::to_string(id) + " \"" + notification.title + "\" on " +
                      channelId + " at " + LocalTimeText(notification.fireTimeLocalTicks) + " local" + repeat);
}

std::shared_ptr<Task<NotificationService::PermissionStatus>> DesktopNotificationService::RequestPostPermission() {
    auto task = Task<PermissionStatus>::Make();
    bool allow = StandInSettings::Current().notificationPermission == StandInSettings::PermissionAnswer::Granted;
    std::weak_ptr<DesktopNotificationService> self = weak_from_this();
    StandInTimer::Post([self, task, allow]() {
        if (auto service = self.lock()) service->m_allowed = allow;
        task->SetResult(allow ? PermissionStatus::Allowed : PermissionStatus::Denied);
    });
    return task;
}

}  // namespace sdk
