#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/Log.h"
#include "game/analytics_kit/QELTErrorReporter.h"
#include "game/analytics_kit/QELTExitInfoProvider.h"
#include "game/analytics_kit/QELTValue.h"

namespace game::analytics {

/// The kit's error and crash reporting. Every error, failed assertion and exception the app
/// logs (on any thread) is captured through the engine's log hub, fingerprinted on the main
/// thread and recorded as "app_error" — at most 3 times per fingerprint and 50 times per
/// process. At the first configuration the running marker of the previous process is read;
/// when that process ended in the foreground and the system names no user action as the
/// cause, "app_crash" is recorded, with the exit reason and the parsed native or ANR trace
/// where the system keeps them (QELTExitInfoProvider).
///
/// Lines whose top frame is the kit's own (namespace game::analytics, except the runner) are
/// not captured, so the kit cannot report itself in a loop.
class QELTErrorCapture : public QELTErrorReporter {
public:
    /// Generic "app_crash" message: "the app closed unexpectedly while open".
    static constexpr const char* CRASH_MESSAGE = "App đóng bất thường khi đang mở";
    /// Characters kept of a captured message and of its stack.
    static constexpr std::size_t MESSAGE_CHARS = 500;
    static constexpr std::size_t STACK_CHARS = 4000;
    /// Characters of the normalised message that enter the fingerprint.
    static constexpr std::size_t FINGERPRINT_MESSAGE_CHARS = 200;
    /// Characters kept of an exit description.
    static constexpr std::size_t DESCRIPTION_CHARS = 200;
    /// Exit records asked of the system.
    static constexpr int MAX_EXIT_RECORDS = 5;
    /// An exit this long before the marker's last sign of life still belongs to that run.
    static constexpr std::int64_t EXIT_WINDOW_MS = 5000;

    /// The top frame of a stack.
    struct Frame {
        std::string function;
        std::string file;
        std::int64_t line = 0;
        /// The frame is the kit's own.
        bool own = false;
    };

    /// How the previous process ended, as far as the system tells.
    struct ExitInfo {
        std::string reason;
        std::string description;
        bool userExit = false;
        /// The parsed trace (QELTCrashReport), or null.
        QELTValue trace;
    };

    /// A reporter that asks `exits` about earlier processes; null means a desktop system.
    explicit QELTErrorCapture(std::shared_ptr<QELTExitInfoProvider> exits = nullptr);
    /// Removes the log hook.
    ~QELTErrorCapture() override;
    QELTErrorCapture(const QELTErrorCapture&) = delete;
    QELTErrorCapture& operator=(const QELTErrorCapture&) = delete;

    void SetCaptureErrors(TrackingImpl& core, bool on) override;
    void DrainErrors(TrackingImpl& core) override;
    void CheckPreviousRun(TrackingImpl& core) override;
    void Detach() override;

    /// The log hook (any thread): captures error, assert and exception lines.
    void OnLog(const std::string& message, const std::string& stackTrace, engine::LogType type);
    /// Fingerprints one captured record and records it as "app_error" unless over a cap.
    void ReportError(TrackingImpl& core, QELTMap record);
    /// How the process that left a marker alive at aliveMs ended.
    ExitInfo LastExitInfo(std::int64_t aliveMs);
    /// Whether the log hook is installed.
    bool Capturing() const { return m_hook != 0; }
    /// Captured records waiting for the main thread.
    std::size_t PendingCount() const;

    /// The first frame of a stack that is neither the runtime library's nor the engine's.
    static Frame ParseTopFrame(std::string_view stack);
    /// Function, file and line of one frame line.
    static Frame ParseFrame(std::string_view frame);
    /// 32 lower-case hex digits of the MD5 of the text's UTF-8 bytes.
    static std::string Md5(std::string_view text);
    /// The fingerprint of an error: 16 hex digits over kind, place and normalised message.
    static std::string Fingerprint(std::string_view kind, std::string_view place, std::string_view message);
    /// The name of an exit reason code ("reason_" + code outside the table).
    static std::string ExitReasonName(int code);
    /// Whether an exit was the user's doing (or a normal exit).
    static bool IsUserExit(int code, int status, std::string_view description);

private:
    std::shared_ptr<QELTExitInfoProvider> m_exits;
    int m_hook = 0;

    mutable std::mutex m_errLock;
    std::vector<QELTMap> m_pendingErrors;

    std::map<std::string, int> m_errSeen;
    int m_errTotal = 0;
};

}  // namespace game::analytics
