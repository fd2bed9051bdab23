#pragma once

#include <map>
#include <vector>

#include "sdk/android/NotificationService.h"

namespace sdk {

/// Notifications on a desktop: channels and notifications are recorded and logged (title and
/// first fire time), nothing is shown. The permission is answered by
/// StandInSettings::notificationPermission on the next frame.
class DesktopNotificationService : public NotificationService,
                                   public std::enable_shared_from_this<DesktopNotificationService> {
public:
    struct Scheduled {
        Notification notification;
        std::string channelId;
    };

    Status CheckScheduledNotificationStatus(int id) override;
    void RegisterNotificationChannel(const Channel& channel) override;
    void SendNotification(const Notification& notification, int id, const std::string& channelId) override;
    bool HasPostPermission() const override { return m_allowed; }
    std::shared_ptr<Task<PermissionStatus>> RequestPostPermission() override;

    const std::map<int, Scheduled>& scheduled() const { return m_scheduled; }
    const std::vector<Channel>& channels() const { return m_channels; }

private:
    std::vector<Channel> m_channels;
    std::map<int, Scheduled> m_scheduled;
    bool m_allowed = false;
};

}  // namespace sdk
