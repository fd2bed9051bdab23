/*
 * Lets a test play the system's side of notifications: it sets the answers in public fields, runs
 * the code under test, then reads the recorded calls in the order they came.
 */
#pragma once

#include <utility>
#include <vector>

#include "sdk/android/NotificationService.h"

namespace sdk {

/// Notifications for tests: `status` is what the system reports, everything sent is recorded,
/// permission requests stay pending until the test ends them.
class RecordingNotificationService : public NotificationService {
public:
    struct Sent {
        Notification notification;
        int id = 0;
        std::string channelId;
    };

    // The same status is returned for each id; the id is only recorded, and sending a notification
    // does not change the answer.
    Status CheckScheduledNotificationStatus(int id) override {
        statusChecks.push_back(id);
        return status;
    }
    void RegisterNotificationChannel(const Channel& channel) override { channels.push_back(channel); }
    void SendNotification(const Notification& notification, int id, const std::string& channelId) override {
        sent.push_back({notification, id, channelId});
    }
    bool HasPostPermission() const override { return allowed; }
    std::shared_ptr<Task<PermissionStatus>> RequestPostPermission() override {
        // The list shares the task with the caller, so ending permissionRequests.back() is what
        // the caller sees. Ending it leaves `allowed` as it was; a test sets that itself.
        permissionRequests.push_back(Task<PermissionStatus>::Make());
        return permissionRequests.back();
    }

    Status status = Status::Unknown;
    bool allowed = false;
    std::vector<int> statusChecks;
    std::vector<Channel> channels;
    std::vector<Sent> sent;
    std::vector<std::shared_ptr<Task<PermissionStatus>>> permissionRequests;
};

}  // namespace sdk
