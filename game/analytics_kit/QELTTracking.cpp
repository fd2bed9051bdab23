/*
 * Puts a static facade in front of one TrackingImpl. Recording calls run at once on the main
 * thread when the core exists; otherwise they wait in a locked list, which RunFrame empties in
 * order before it ticks the core. Init creates the core, Configure calls Init itself if needed,
 * and ResetStatics drops the core and the waiting calls. Remote configuration is initialised,
 * ticked and reset along with the core.
 */
#include "game/analytics_kit/QELTTracking.h"

#include <atomic>
#include <exception>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "engine/platform/Clock.h"
#include "engine/platform/Log.h"
#include "engine/platform/MainThread.h"
#include "game/analytics_kit/QELTRemoteConfig.h"
#include "game/analytics_kit/TrackingImpl.h"

namespace game::analytics {

namespace {

using Action = std::function<void(TrackingImpl&)>;

// callLock guards pending alone and mainThread is atomic. The other fields have no lock, so code
// that changes them belongs on the main thread.
struct FacadeState {
    std::unique_ptr<TrackingImpl> core;
    std::atomic<std::thread::id> mainThread{};
    std::mutex callLock;
    std::vector<Action> pending;
    std::vector<std::pair<int, std::function<void()>>> configured;
    int nextHandlerId = 1;
    std::optional<QELTHost> hostOverride;
};

FacadeState& State() {
    static FacadeState state;
    return state;
}

// The core, when the caller is the main thread and the core exists; else null.
TrackingImpl* MainThreadCore() {
    FacadeState& s = State();
    // Until Init stores an id, mainThread holds the default one, which matches no running thread,
    // so every caller gets null. Testing the id first keeps other threads from reading the core
    // pointer here.
    if (s.mainThread.load(std::memory_order_acquire) != std::this_thread::get_id()) {
        return nullptr;
    }
    return s.core.get();
}

// Exceptions end here, so one failing action does not stop the rest of a batch or the frame.
void RunGuarded(const Action& action, TrackingImpl& core) {
    try {
        action(core);
    } catch (const std::exception& e) {
        engine::Log::Warning(std::string("QELTTracking: a recording call failed: ") + e.what());
    } catch (...) {
        engine::Log::Warning("QELTTracking: a recording call failed");
    }
}

void Dispatch(Action action) {
    if (TrackingImpl* core = MainThreadCore()) {
        RunGuarded(action, *core);
        return;
    }
    // Also reached on the main thread before Init; such calls are kept until the first RunFrame
    // with a core.
    FacadeState& s = State();
    std::lock_guard<std::mutex> lock(s.callLock);
    s.pending.push_back(std::move(action));
}

}  // namespace

void QELTTracking::LogEvent(std::string eventName, QELTMap parameters) {
    // Taken before any queueing, so an event logged at 1000 and replayed at 1016 still carries
    // 1000.
    std::int64_t stamp = NowMs();
    if (TrackingImpl* core = MainThreadCore()) {
        core->LogEvent(eventName, std::move(parameters), stamp);
        return;
    }
    // Running this action moves the parameters out, so it must run only once.
    Dispatch([name = std::move(eventName), params = std::move(parameters), stamp](TrackingImpl& core) mutable {
        core.LogEvent(name, std::move(params), stamp);
    });
}

void QELTTracking::SetUserId(std::string id) {
    Dispatch([id = std::move(id)](TrackingImpl& core) { core.SetUserId(id); });
}

void QELTTracking::SetUserProperty(std::string prop, std::optional<std::string> value) {
    // A missing value is passed on as empty text, so the core cannot tell the two apart.
    Dispatch([prop = std::move(prop), value = value.value_or("")](TrackingImpl& core) {
        core.SetUserProperty(prop, value);
    });
}

void QELTTracking::ScreenView(std::string screenName) {
    Dispatch([name = std::move(screenName)](TrackingImpl& core) { core.ScreenView(name); });
}

void QELTTracking::Configure(std::string_view serverUrl, std::string_view apiKey, const QELTOptions& options) {
    FacadeState& s = State();
    if (!s.core && engine::MainThread::IsMainThread()) {
        Init();
    }
    TrackingImpl* core = MainThreadCore();
    // The views are copied into strings because the caller's text may be gone by the next frame.
    // The replayed call finds a core on the main thread and continues below.
    if (core == nullptr) {
        // Called off the main thread: run it there at the next frame.
        Dispatch([url = std::string(serverUrl), key = std::string(apiKey), options](TrackingImpl&) {
            Configure(url, key, options);
        });
        return;
    }
    core->Configure(serverUrl, apiKey, options);
    // Comes after the core has taken the new settings and before the handlers, which can therefore
    // rely on both.
    QELTRemoteConfig::OnConfigured();
    // Iterates over a copy, so a handler may add or remove handlers. One removed during this pass
    // still runs in it.
    std::vector<std::pair<int, std::function<void()>>> handlers = s.configured;
    for (const auto& [id, handler] : handlers) {
        try {
            handler();
        } catch (...) {
            engine::Log::Warning("QELTTracking: a Configured handler failed");
        }
    }
}

void QELTTracking::SetEnabled(bool on) {
    Dispatch([on](TrackingImpl& core) { core.SetEnabled(on); });
}

void QELTTracking::Flush() {
    Dispatch([](TrackingImpl& core) { core.Flush(); });
}

int QELTTracking::AddConfiguredHandler(std::function<void()> handler) {
    FacadeState& s = State();
    // Ids start at 1 and ResetStatics does not rewind the counter, so an id from before a reset
    // cannot remove a newer handler.
    int id = s.nextHandlerId++;
    s.configured.emplace_back(id, std::move(handler));
    return id;
}

void QELTTracking::RemoveConfiguredHandler(int id) {
    auto& handlers = State().configured;
    std::erase_if(handlers, [id](const auto& entry) { return entry.first == id; });
}

bool QELTTracking::IsConfigured() {
    TrackingImpl* core = State().core.get();
    return core != nullptr && !core->Server.empty();
}

bool QELTTracking::IsEnabled() {
    TrackingImpl* core = State().core.get();
    // Reports true while there is no core.
    return core == nullptr || core->Enabled;
}

std::string QELTTracking::UserId() {
    TrackingImpl* core = State().core.get();
    return core ? core->UserIdValue : std::string();
}

std::string QELTTracking::SessionId() {
    TrackingImpl* core = State().core.get();
    return core ? core->SessionId : std::string();
}

int QELTTracking::SessionNumber() {
    TrackingImpl* core = State().core.get();
    return core ? core->SessionNumber : 0;
}

std::string QELTTracking::Platform() {
    TrackingImpl* core = State().core.get();
    return core ? core->Platform : std::string();
}

std::string QELTTracking::AppVersion() {
    TrackingImpl* core = State().core.get();
    return core ? core->AppVersion() : std::string();
}

std::string QELTTracking::ServerUrl() {
    TrackingImpl* core = State().core.get();
    return core ? core->Server : std::string();
}

std::string QELTTracking::ApiKey() {
    TrackingImpl* core = State().core.get();
    return core ? core->ApiKeyValue : std::string();
}

QELTMap QELTTracking::UserProps() {
    TrackingImpl* core = State().core.get();
    return core ? *core->Props : QELTMap();
}

std::int64_t QELTTracking::NowMs() { return engine::Clock::UtcNowUnixMs(); }

void QELTTracking::ResetStatics() {
    FacadeState& s = State();
    // Cleared before the core is destroyed, so that calls are queued from here on. The host
    // override is kept for the next Init.
    s.mainThread.store(std::thread::id(), std::memory_order_release);
    s.core.reset();
    s.configured.clear();
    {
        std::lock_guard<std::mutex> lock(s.callLock);
        s.pending.clear();
    }
    QELTRemoteConfig::ResetStatics();
}

void QELTTracking::Init() {
    FacadeState& s = State();
    if (s.core) {
        return;
    }
    if (!engine::MainThread::IsMainThread()) {
        engine::Log::Warning("QELTTracking: Init must run on the main thread; ignored");
        return;
    }
    QELTHost host = s.hostOverride ? *s.hostOverride : QELTHost::FromEngine();
    if (host.createRunner) {
        // Must come before the host is moved into the core below.
        host.createRunner();
    }
    s.core = std::make_unique<TrackingImpl>(std::move(host));
    // Stored once the core is in place: a matching id then implies a core, and calls made before
    // this point are queued.
    s.mainThread.store(std::this_thread::get_id(), std::memory_order_release);
    QELTRemoteConfig::Init();
}

void QELTTracking::RunPendingCalls() {
    TrackingImpl* core = MainThreadCore();
    if (core == nullptr) {
        return;
    }
    FacadeState& s = State();
    std::vector<Action> batch;
    {
        std::lock_guard<std::mutex> lock(s.callLock);
        if (s.pending.empty()) {
            return;
        }
        // Swapping under the lock and running outside it lets an action queue further calls
        // without deadlock; those wait for the next frame.
        batch.swap(s.pending);
    }
    for (const Action& action : batch) {
        RunGuarded(action, *core);
    }
}

void QELTTracking::RunFrame() {
    // Runs first, so a queued Configure or event takes effect before this frame's tick.
    RunPendingCalls();
    if (TrackingImpl* core = MainThreadCore()) {
        core->Tick();
        QELTRemoteConfig::Tick();
    }
}

void QELTTracking::ApplicationPause(bool paused) {
    TrackingImpl* core = MainThreadCore();
    if (core == nullptr) {
        return;
    }
    if (paused) {
        core->OnPause();
    } else if (core->OnResume() && core->Enabled) {
        // OnResume is evaluated first, so the core sees the resume even when tracking is disabled;
        // only the fetch depends on both conditions.
        QELTRemoteConfig::Fetch();
    }
}

void QELTTracking::ApplicationQuit() {
    if (TrackingImpl* core = MainThreadCore()) {
        core->OnQuit();
    }
}

// Only Init reads the override, so a core that already exists keeps its host.
void QELTTracking::UseHost(std::optional<QELTHost> host) { State().hostOverride = std::move(host); }

TrackingImpl* QELTTracking::Core() { return State().core.get(); }

std::size_t QELTTracking::PendingCallCount() {
    FacadeState& s = State();
    std::lock_guard<std::mutex> lock(s.callLock);
    return s.pending.size();
}

}  // namespace game::analytics
