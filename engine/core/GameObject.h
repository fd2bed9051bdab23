#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/MessageArg.h"
#include "engine/core/Object.h"

namespace engine {

class Component;
class Transform;
class Scene;

/// An object of a scene: a name, a tag, a layer, an active flag, a Transform and the components
/// it owns. Objects are made with GameObject::Create or Instantiate, and removed with Destroy.
class GameObject final : public Object {
public:
    /// Makes an active, empty object in the active scene, or under `parent` (in its scene).
    static GameObject& Create(std::string name = "GameObject", Transform* parent = nullptr);
    /// Makes an object whose components stay asleep (no Awake, OnEnable) until WakeDormant is
    /// called on it; children made under it sleep too. For loaders that build a whole tree first.
    static GameObject& CreateDormant(std::string name, Transform* parent = nullptr);
    /// Wakes a tree made with CreateDormant: Awake and OnEnable run through it, parents first.
    void WakeDormant();
    ~GameObject() override;

    std::string name;
    std::string tag = "Untagged";
    /// Index of a named layer (see Layers).
    int layer = 0;

    Transform& transform() const { return *m_transform; }
    Scene& scene() const { return *m_scene; }

    /// The object's own active flag.
    bool activeSelf() const { return m_activeSelf; }
    /// Active itself and all its parents active.
    bool activeInHierarchy() const { return m_activeInHierarchy; }
    /// Switches the object on or off; components get OnEnable / OnDisable, and switching off
    /// stops the timed sequences of the object's (and its children's) components.
    void SetActive(bool active);
    bool CompareTag(std::string_view other) const { return tag == other; }
    /// True from Destroy until the end of the frame, when the object goes.
    bool isPendingDestroy() const { return m_pendingDestroy; }

    /// Adds a component of type T; it wakes at once when the object is active.
    template <class T>
    T* AddComponent() {
        auto component = std::make_unique<T>();
        T* raw = component.get();
        AddComponent(std::unique_ptr<Component>(std::move(component)));
        return raw;
    }
    /// Adds a component made elsewhere (by the component registry, for example).
    Component* AddComponent(std::unique_ptr<Component> component);

    /// The first component of type T (or derived), or nullptr.
    template <class T>
    T* GetComponent() const {
        for (const auto& c : m_components) {
            if (auto* match = dynamic_cast<T*>(c.get())) return match;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (const auto& c : m_components) {
            if (auto* match = dynamic_cast<T*>(c.get())) found.push_back(match);
        }
        return found;
    }
    /// Depth first through this object and its children; inactive ones only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    /// This object, then its parents.
    template <class T>
    T* GetComponentInParent() const;

    /// Every component, the Transform first.
    std::vector<Component*> GetAllComponents() const;
    /// Number of components, the Transform included.
    size_t componentCount() const { return m_components.size(); }

    /// Runs the named operation on every component of this object that answers to it.
    /// With requireReceiver, no receiver is an error line. Inactive objects receive nothing.
    /// Returns true when at least one component answered.
    bool SendMessage(std::string_view name, const MessageArg& arg = {}, bool requireReceiver = true) const;
    /// SendMessage to this object and all its active children.
    bool BroadcastMessage(std::string_view name, const MessageArg& arg = {}, bool requireReceiver = true) const;

    /// The first active object with this name in any loaded scene; "a/b" walks children.
    static GameObject* Find(std::string_view path);
    /// The first active object with this tag, or nullptr.
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);
    /// Every active object of every loaded scene, parents before their children.
    static std::vector<GameObject*> FindActiveObjects();
    /// The first component of type T on an active object in any loaded scene, or nullptr.
    template <class T>
    static T* FindObjectOfType();
    /// Every component of type T on active objects in the loaded scenes.
    template <class T>
    static std::vector<T*> FindObjectsOfType();

private:
    friend class Scene;
    friend class Transform;
    friend class EngineLoop;
    friend class Cloner;

    GameObject(std::string name, Scene& scene);
    static GameObject& Make(std::string name, Transform* parent, bool dormant);
    int ChildCount() const;
    GameObject& ChildAt(int index) const;
    GameObject* ParentObject() const;
    void RefreshActive(bool parentActive);
    void SetPendingDestroy();
    bool SendMessageHere(std::string_view name, const MessageArg& arg, std::string& error) const;

    std::vector<std::unique_ptr<Component>> m_components;
    Transform* m_transform = nullptr;
    Scene* m_scene = nullptr;
    size_t m_sceneIndex = 0;
    bool m_activeSelf = true;
    bool m_activeInHierarchy = false;
    bool m_pendingDestroy = false;
    bool m_destroying = false;
    bool m_dormant = false;
};

}  // namespace engine

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace engine {

template <class T>
T* GameObject::FindObjectOfType() {
    for (GameObject* object : FindActiveObjects()) {
        if (T* found = object->GetComponent<T>()) return found;
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::FindObjectsOfType() {
    std::vector<T*> found;
    for (GameObject* object : FindActiveObjects()) {
        for (T* component : object->GetComponents<T>()) found.push_back(component);
    }
    return found;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !m_activeInHierarchy) return nullptr;
    if (T* own = GetComponent<T>()) return own;
    for (int i = 0; i < ChildCount(); ++i) {
        if (T* found = ChildAt(i).template GetComponentInChildren<T>(includeInactive)) {
            return found;
        }
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    if (!includeInactive && !m_activeInHierarchy) return found;
    for (T* own : GetComponents<T>()) found.push_back(own);
    for (int i = 0; i < ChildCount(); ++i) {
        auto more = ChildAt(i).template GetComponentsInChildren<T>(includeInactive);
        found.insert(found.end(), more.begin(), more.end());
    }
    return found;
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (const GameObject* o = this; o; o = o->ParentObject()) {
        if (T* found = o->template GetComponent<T>()) return found;
    }
    return nullptr;
}

}  // namespace engine
