#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "sdk/Task.h"

namespace sdk {

/// Android's local notifications: channels, scheduled notifications by id, and the permission
/// to post them. Main thread.
class NotificationService {
public:
    struct Channel {
        std::string id;
        std::string name;
        /// 3 is the default importance.
        int importance = 3;
        std::string description;
    };
    struct Notification {
        std::string title;
        std::string text;
        /// First fire time, local time in ticks (100 ns since 0001-01-01).
        int64_t fireTimeLocalTicks = 0;
        /// Repeat interval in ticks; 0 fires once.
        int64_t repeatIntervalTicks = 0;
    };
    /// What the system knows of a notification id.
    enum class Status { Unavailable, Unknown, Scheduled, Delivered };
    /// The user's answer to a permission request.
    enum class PermissionStatus { Allowed, Denied, NotificationsBlocked };

    virtual ~NotificationService() = default;

    virtual Status CheckScheduledNotificationStatus(int id) = 0;
    virtual void RegisterNotificationChannel(const Channel& channel) = 0;
    /// Schedules `notification` under an explicit id on a channel.
    virtual void SendNotification(const Notification& notification, int id, const std::string& channelId) = 0;
    /// True when the user already allows the app to post notifications.
    virtual bool HasPostPermission() const = 0;
    /// Asks the user; the task ends with the answer.
    virtual std::shared_ptr<Task<PermissionStatus>> RequestPostPermission() = 0;

    /// The service in use; the desktop stand-in unless Set() gave another.
    static NotificationService& Get();
    static void Set(std::shared_ptr<NotificationService> service);
};

}  // namespace sdk
