/*
 * Finds a UI element by path, lets EventSystem press it and logs the outcome, as a warning for
 * anything but Clicked.
 */
#include "app/UiPress.h"

#include <string>

#include "engine/core/EngineLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/platform/Log.h"

namespace app {

namespace {

/// The object at `path` in the loaded scenes, active or not.
engine::GameObject* FindAny(std::string_view path) {
    // The active scene wins over the persistent one when both have the path. With no current loop
    // the general lookup is used.
    engine::EngineLoop* loop = engine::EngineLoop::Current();
    if (!loop) return engine::GameObject::Find(path);
    if (engine::GameObject* found = loop->activeScene().Find(path)) return found;
    return loop->persistentScene().Find(path);
}

}  // namespace

engine::PressResult UiPress::Press(std::string_view path) {
    const std::string name(path);
    engine::GameObject* object = FindAny(path);
    // When no object is found, the press by path still yields a result to log and return.
    const engine::PressResult result =
        object ? engine::EventSystem::PressObject(object) : engine::EventSystem::Press(path);
    const std::string line = "Press " + name + ": " + engine::EventSystem::ResultName(result);
    if (result == engine::PressResult::Clicked) {
        engine::Log::Info(line);
    } else {
        engine::Log::Warning(line + " (refused: a player cannot press it)");
    }
    return result;
}

}  // namespace app
