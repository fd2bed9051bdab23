#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <regex>
#include <string>

#include "engine/platform/Clock.h"
#include "engine/platform/File.h"
#include "engine/platform/LogCapture.h"
#include "game/analytics_kit/QELTHost.h"
#include "game/analytics_kit/QELTJson.h"
#include "game/analytics_kit/QELTTracking.h"
#include "game/analytics_kit/TrackingImpl.h"
#include "support/KitTestHost.h"
#include "support/TempDir.h"

namespace kit_test {

using namespace game::analytics;

constexpr std::int64_t START_MS = 1'700'000'000'000;

/// Background work that runs only when the test says so.
class ManualExecutor {
public:
    QELTFileWriter::Executor Executor() {
        return [this](std::function<void()> work) {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_work.push_back(std::move(work));
        };
    }
    /// Runs everything queued, including work queued meanwhile; returns how many ran.
    int RunAll() {
        int ran = 0;
        for (;;) {
            std::function<void()> work;
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                if (m_work.empty()) {
                    return ran;
                }
                work = std::move(m_work.front());
                m_work.pop_front();
            }
            work();
            ++ran;
        }
    }
    std::size_t Queued() {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_work.size();
    }

private:
    std::mutex m_mutex;
    std::deque<std::function<void()>> m_work;
};

/// Counts what the core asks of the server link; optionally fails inside Flush.
class RecordingUplink : public QELTUplink {
public:
    void Flush(TrackingImpl&) override {
        ++flushes;
        if (throwOnFlush) {
            throw std::runtime_error("flush failed");
        }
    }
    void Ping(TrackingImpl&, bool offline) override { pings.push_back(offline); }
    int flushes = 0;
    bool throwOnFlush = false;
    std::vector<bool> pings;
};

using test_support::ReadText;
using test_support::TempDir;

/// Replaces every GUID with "<guid>" so texts with random identifiers compare exactly.
inline std::string MaskGuids(const std::string& text) {
    static const std::regex GUID("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}");
    return std::regex_replace(text, GUID, "<guid>");
}

/// The test host (KitHost) with `executor` running its background work (none: the host's own
/// thread) and `uplink` as its server link.
inline QELTHost TestHost(const std::string& dir, ManualExecutor* executor, std::shared_ptr<RecordingUplink> uplink) {
    QELTHost host = test_support::KitHost(dir);
    host.executor = executor ? executor->Executor() : QELTFileWriter::Executor();
    host.uplink = std::move(uplink);
    return host;
}

/// The kit on a temporary folder with a fixed clock; frames are pumped by hand.
class KitTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Clock::SetFixed(START_MS);
        uplink = std::make_shared<RecordingUplink>();
        QELTTracking::UseHost(TestHost(dir.Path(), &executor, uplink));
    }
    void TearDown() override { engine::Clock::UseSystem(); }
    /// Drops the core as a killed process would and starts a new one on the same folder.
    void Restart() {
        executor.RunAll();
        QELTTracking::ResetStatics();
        uplink = std::make_shared<RecordingUplink>();
        QELTTracking::UseHost(TestHost(dir.Path(), &executor, uplink));
        QELTTracking::Init();
    }
    void Advance(double seconds) {
        engine::Clock::AdvanceMs(static_cast<std::int64_t>(seconds * 1000));
        QELTTracking::RunFrame();
    }
    TrackingImpl& Core() { return *QELTTracking::Core(); }
    std::string FileText(const char* name) { return ReadText(dir.File(name)); }
    QELTValue FileJson(const char* name) { return QELTJson::Parse(FileText(name)); }
    std::vector<std::string> QueuedNames() {
        std::vector<std::string> names;
        for (const QELTEvent& e : Core().Queue()) {
            names.push_back(e->AsMap().Find("event_name")->AsString());
        }
        return names;
    }

    engine::LogCapture log;
    TempDir dir;
    ManualExecutor executor;
    std::shared_ptr<RecordingUplink> uplink;
};

}  // namespace kit_test
