/*
 * Fetches the App Set ID without blocking: GetVendorId starts a sequence on the runner object,
 * which makes the request, checks it each frame until it ends or the deadline passes, and hands
 * the result to the callback. A failure on the way turns into an empty string, so callers have a
 * single path to handle.
 */
#include "game/services/AppSetIdProvider.h"

#include <exception>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/platform/Log.h"
#include "sdk/android/AppSetIdClient.h"

namespace game {

void AppSetIdProvider::ResetStatics() { s_instance.Reset(); }

AppSetIdProvider::Runner& AppSetIdProvider::RunnerInstance() {
    // Makes the runner on first use, and again after ResetStatics.
    if (!s_instance) {
        engine::GameObject& object = engine::GameObject::Create("AppSetIdRunner");
        engine::Engine::DontDestroyOnLoad(object);
        s_instance = object.AddComponent<Runner>();
    }
    return *s_instance;
}

void AppSetIdProvider::GetVendorId(std::function<void(const std::string&)> callback) {
    if (!callback) return;
    RunnerInstance().StartCoroutine(IGetVendorId(std::move(callback)));
}

engine::Routine AppSetIdProvider::IGetVendorId(std::function<void(const std::string&)> callback) {
    AppSetIdTask task = TryGetAppSetIdTask();
    if (!task) {
        callback("");
        co_return;
    }
    // Unscaled time keeps the limit at five real seconds even while the game's time scale is 0.
    double deadline = engine::Time::unscaledTimeAsDouble + TIMEOUT_SECONDS;
    while (engine::Time::unscaledTimeAsDouble < deadline && !IsTaskComplete(task)) co_await engine::NextFrame();
    // After a timeout the task has not succeeded, so this gives "".
    std::string id = ReadAppSetId(task);
    task.reset();
    callback(id);
}

AppSetIdProvider::AppSetIdTask AppSetIdProvider::TryGetAppSetIdTask() {
    try {
        std::string error;
        AppSetIdTask task = sdk::AppSetIdClient::Get().GetAppSetIdInfo(error);
        if (!task) engine::Log::Warning("[AppSetIdProvider] getAppSetIdInfo failed: " + error);
        return task;
    } catch (const std::exception& e) {
        engine::Log::Warning(std::string("[AppSetIdProvider] getAppSetIdInfo failed: ") + e.what());
        return nullptr;
    }
}

// Counting a null task as ended keeps a polling loop from waiting on nothing.
bool AppSetIdProvider::IsTaskComplete(const AppSetIdTask& task) { return !task || task->IsCompleted(); }

std::string AppSetIdProvider::ReadAppSetId(const AppSetIdTask& task) {
    try {
        if (!task || !task->IsSucceeded()) return "";
        return task->Result();
    } catch (const std::exception& e) {
        engine::Log::Warning(std::string("[AppSetIdProvider] App Set ID read failed: ") + e.what());
        return "";
    }
}

}  // namespace game
