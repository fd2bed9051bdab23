/*
 * Gives visitors that ignore enumeration names a plain integer path, and finds which object
 * related to a given one can fill a typed reference field.
 */
#include "engine/core/FieldVisitor.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {

void FieldVisitor::Field(std::string_view name, EnumField& value) {
    int raw = static_cast<int>(value.Get());
    Field(name, raw);
    // The int overload may have changed raw, so writing it back lets loading visitors work through
    // this fallback too.
    value.Set(raw);
}

}  // namespace engine

namespace engine::detail {

Object* PickComponentOrObject(Object* object, bool wantsGameObject, bool (*accepts)(Object*)) {
    if (!object) return nullptr;
    if (accepts(object)) return object;
    if (wantsGameObject) {
        if (auto* component = dynamic_cast<Component*>(object)) return &component->gameObject();
        return nullptr;
    }
    GameObject* owner = dynamic_cast<GameObject*>(object);
    if (!owner) {
        if (auto* component = dynamic_cast<Component*>(object)) owner = &component->gameObject();
    }
    if (!owner) return nullptr;
    // Component order decides between several matches: the first accepted one wins.
    for (Component* c : owner->GetAllComponents()) {
        if (accepts(c)) return c;
    }
    return nullptr;
}

}  // namespace engine::detail
