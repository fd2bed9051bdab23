#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "sdk/Task.h"

namespace game {

/// Reads the device's App Set ID through Google Play services, with a time limit. The request is
/// polled once a frame by a sequence on a hidden runner object ("AppSetIdRunner", kept across
/// scenes, made on first use).
class AppSetIdProvider {
public:
    AppSetIdProvider() = delete;

    /// Real seconds the answer is waited for.
    static constexpr double TIMEOUT_SECONDS = 5.0;

    using AppSetIdTask = std::shared_ptr<sdk::Task<std::string>>;

    /// The component that hosts the request's sequence.
    class Runner : public engine::Behaviour {
        ENGINE_COMPONENT(Runner)
    };

    /// Delivers the App Set ID, or "" when it is unavailable, to `callback` exactly once: at once
    /// when no request could be made or the answer is already there, else from a later frame.
    /// Nothing without a callback.
    static void GetVendorId(std::function<void(const std::string&)> callback);
    /// Asks for the App Set ID; null (with a warning) when no request could be made.
    static AppSetIdTask TryGetAppSetIdTask();
    /// True once the task ended (a missing task counts as ended).
    static bool IsTaskComplete(const AppSetIdTask& task);
    /// The id of a task that succeeded; "" otherwise.
    static std::string ReadAppSetId(const AppSetIdTask& task);
    /// Forgets the runner, as at start-up.
    static void ResetStatics();

private:
    static Runner& RunnerInstance();
    static engine::Routine IGetVendorId(std::function<void(const std::string&)> callback);

    static inline engine::Ref<Runner> s_instance;
};

}  // namespace game
