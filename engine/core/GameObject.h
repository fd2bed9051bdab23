#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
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

    /// The first component of type T (or derived), or nullptr. The answer is kept per type
    /// until a component is added or removed, so repeated look-ups cost a short scan.
    template <class T>
    T* GetComponent() const {
        if constexpr (std::is_same_v<T, Transform>) {
            return m_transform;
        } else {
            const void* key = &s_typeKey<T>;
            for (const Lookup& lookup : m_lookups) {
                if (lookup.key == key) return static_cast<T*>(lookup.first);
            }
            T* found = nullptr;
            for (const auto& c : m_components) {
                if ((found = dynamic_cast<T*>(c.get()))) break;
            }
            m_lookups.push_back({key, const_cast<void*>(static_cast<const void*>(found))});
            return found;
        }
    }
    /// Every component of type T (or derived), in order.
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        GetComponents(found);
        return found;
    }
    /// Fills `out` (cleared first) with every component of type T (or derived), in order;
    /// allocates nothing once `out` has room.
    template <class T>
    void GetComponents(std::vector<T*>& out) const {
        out.clear();
        const std::vector<void*>& all = ListOf<T>();
        for (void* item : all) out.push_back(static_cast<T*>(item));
    }
    /// Depth first through this object and its children; inactive ones only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    /// Appends to `out` (cleared first) what GetComponentsInChildren returns.
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;
    /// This object, then its parents.
    template <class T>
    T* GetComponentInParent() const;

    /// Counts changes of the object tree anywhere: objects made or gone, parents, sibling order,
    /// components added, removed or switched, objects switched on or off. Equal values mean the
    /// tree and its components stand as they did, so modules may keep what they found in it.
    static uint64_t structureRevision() { return s_structureRevision; }
    /// The same count for the tree at and under this object: it moves when an object under it
    /// is made, goes, moves in or out, changes sibling order or is switched on or off, and when
    /// a component under it is added, removed or switched. Equal values mean the subtree
    /// stands as it did (what the UI keeps per canvas).
    uint64_t subtreeRevision() const { return m_subtreeRevision; }

    /// Counts components added anywhere whose class overrides OnBecameVisible or
    /// OnBecameInvisible (the render module looks for new listeners when it moves).
    static uint64_t visibilityListenersAdded() { return s_visibilityListenersAdded; }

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
    friend class Component;

    GameObject(std::string name, Scene& scene);
    static GameObject& Make(std::string name, Transform* parent, bool dormant);
    int ChildCount() const;
    GameObject& ChildAt(int index) const;
    GameObject* ParentObject() const;
    /// Updates activeInHierarchy from the parent's; `noteParents` is false for the children of
    /// an object whose switch was already noted up the tree.
    void RefreshActive(bool parentActive, bool noteParents = true);
    void SetPendingDestroy();
    bool SendMessageHere(std::string_view name, const MessageArg& arg, std::string& error) const;

    // One address per type, the key of the look-up caches.
    template <class T>
    static inline const char s_typeKey = 0;
    struct Lookup {
        const void* key;
        void* first;
    };
    struct ListLookup {
        const void* key;
        std::vector<void*> items;
    };
    template <class T>
    const std::vector<void*>& ListOf() const {
        const void* key = &s_typeKey<T>;
        for (const ListLookup& lookup : m_listLookups) {
            if (lookup.key == key) return lookup.items;
        }
        ListLookup& added = m_listLookups.emplace_back(ListLookup{key, {}});
        for (const auto& c : m_components) {
            if (T* match = dynamic_cast<T*>(c.get()))
                added.items.push_back(const_cast<void*>(static_cast<const void*>(match)));
        }
        return added.items;
    }
    template <class T>
    void AppendInChildren(std::vector<T*>& out, bool includeInactive) const;
    /// Drops the look-up caches; called whenever the list of components changes.
    void ComponentsChanged();

    static inline uint64_t s_structureRevision = 0;
    static inline uint64_t s_visibilityListenersAdded = 0;
    static void StructureChanged() { ++s_structureRevision; }
    /// A change at `at` (may be nullptr): moves the global count and the subtree counts of `at`
    /// and its parents.
    static void StructureChanged(GameObject* at);

    std::vector<std::unique_ptr<Component>> m_components;
    mutable std::vector<Lookup> m_lookups;
    mutable std::vector<ListLookup> m_listLookups;
    Transform* m_transform = nullptr;
    Scene* m_scene = nullptr;
    size_t m_sceneIndex = 0;
    uint64_t m_subtreeRevision = 0;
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
        for (void* component : object->template ListOf<T>()) found.push_back(static_cast<T*>(component));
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
    GetComponentsInChildren(found, includeInactive);
    return found;
}

template <class T>
void GameObject::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
    out.clear();
    AppendInChildren(out, includeInactive);
}

template <class T>
void GameObject::AppendInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !m_activeInHierarchy) return;
    for (void* own : ListOf<T>()) out.push_back(static_cast<T*>(own));
    for (int i = 0; i < ChildCount(); ++i) ChildAt(i).template AppendInChildren<T>(out, includeInactive);
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (const GameObject* o = this; o; o = o->ParentObject()) {
        if (T* found = o->template GetComponent<T>()) return found;
    }
    return nullptr;
}

}  // namespace engine
