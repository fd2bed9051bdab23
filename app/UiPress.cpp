#include "app/UiPress.h"

#include <vector>

#include "engine/core/EngineLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/platform/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Selectable.h"

namespace app {

namespace {

/// The object at `path` in the loaded scenes, active or not.
engine::GameObject* FindAny(std::string_view path) {
    engine::EngineLoop* loop = engine::EngineLoop::Current();
    if (!loop) return engine::GameObject::Find(path);
    if (engine::GameObject* found = loop->activeScene().Find(path)) return found;
    return loop->persistentScene().Find(path);
}

/// The highest switched-off object on the way up from `object` (the one a player would have to
/// see opened first).
const engine::GameObject* OutermostInactive(const engine::GameObject& object) {
    const engine::GameObject* off = &object;
    for (const engine::Transform* t = &object.transform(); t; t = t->parent()) {
        if (!t->gameObject().activeSelf()) off = &t->gameObject();
    }
    return off;
}

/// Why the canvas groups above `object` keep a player from pressing it, or "".
std::string GroupRefusal(const engine::GameObject& object) {
    std::vector<engine::CanvasGroup*> groups;
    for (const engine::Transform* t = &object.transform(); t; t = t->parent()) {
        t->gameObject().GetComponents(groups);
        for (const engine::CanvasGroup* group : groups) {
            if (!group->isActiveAndEnabled()) continue;
            const std::string owner = "'" + t->gameObject().name + "'";
            if (!group->blocksRaycasts()) return "hidden: the canvas group of " + owner + " lets taps through";
            if (!group->interactable()) return "the canvas group of " + owner + " makes it not interactable";
            if (group->ignoreParentGroups()) return "";
        }
    }
    return "";
}

}  // namespace

std::string UiPress::Refusal(const engine::GameObject& object) {
    if (!object.activeInHierarchy()) return "'" + OutermostInactive(object)->name + "' is not active";
    if (const auto* control = object.GetComponentInParent<engine::Selectable>()) {
        if (!control->isActiveAndEnabled() || !control->IsInteractable())
            return "'" + control->gameObject().name + "' is not interactable";
    }
    return GroupRefusal(object);
}

engine::PressResult UiPress::Press(std::string_view path) {
    const std::string name(path);
    if (const engine::GameObject* object = FindAny(path)) {
        const std::string refusal = Refusal(*object);
        if (!refusal.empty()) {
            engine::Log::Warning("Press " + name + ": refused, " + refusal + " (a player cannot press it)");
            return object->activeInHierarchy() ? engine::PressResult::NotInteractable : engine::PressResult::Inactive;
        }
    }
    const engine::PressResult result = engine::EventSystem::Press(path);
    engine::Log::Info("Press " + name + ": " + engine::EventSystem::ResultName(result));
    return result;
}

}  // namespace app
