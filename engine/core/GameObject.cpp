/*
 * Builds scene objects and keeps their cached active state, revision counts and component look-up
 * caches in step as the tree changes. Make hands a new object to its scene, links it to a parent
 * or the root list, and only then sets its active state. SetActive and WakeDormant both go through
 * RefreshActive, which carries the state down the tree and runs component callbacks. Messages and
 * searches read that cached state instead of walking up the parents.
 */
#include "engine/core/GameObject.h"

#include <stdexcept>

#include "engine/core/EngineLoop.h"
#include "engine/core/HookProbe.h"
#include "engine/core/Scene.h"
#include "engine/platform/Log.h"

namespace engine {

GameObject::GameObject(std::string name_, Scene& scene) : name(std::move(name_)), m_scene(&scene) {
    auto transform = std::make_unique<Transform>();
    transform->m_gameObject = this;
    // Marked as awoken here because RefreshActive starts at index 1 and so never activates the
    // Transform. That relies on it staying the first component.
    transform->m_awoken = true;
    m_transform = transform.get();
    m_components.push_back(std::move(transform));
}

GameObject::~GameObject() { StructureChanged(); }

GameObject& GameObject::Make(std::string name, Transform* parent, bool dormant) {
    EngineLoop* loop = EngineLoop::Current();
    if (!loop) throw std::logic_error("GameObject created before the engine booted");
    // A parent decides the scene, so a child starts out in the same scene as its parent; the
    // active scene serves only new roots.
    Scene& scene = parent ? parent->gameObject().scene() : loop->activeScene();
    auto owned = std::unique_ptr<GameObject>(new GameObject(std::move(name), scene));
    GameObject& object = scene.Adopt(std::move(owned));
    if (parent) {
        object.m_transform->m_parent = parent;
        parent->m_children.push_back(object.m_transform);
    } else {
        scene.AddRoot(object);
    }
    object.m_dormant = dormant;
    // Must follow the linking above, because the walk up the parents is what moves their subtree
    // counts.
    StructureChanged(&object);
    // Set directly, as there is no component besides the Transform to call. A child made under a
    // dormant object comes out inactive because its parent is.
    object.m_activeInHierarchy = !dormant && (!parent || parent->gameObject().activeInHierarchy());
    return object;
}

GameObject& GameObject::Create(std::string name, Transform* parent) { return Make(std::move(name), parent, false); }

GameObject& GameObject::CreateDormant(std::string name, Transform* parent) {
    return Make(std::move(name), parent, true);
}

void GameObject::WakeDormant() {
    // Cleared first, since RefreshActive treats a dormant object as inactive. A descendant that is
    // itself dormant stays asleep until its own call.
    m_dormant = false;
    GameObject* parent = ParentObject();
    RefreshActive(!parent || parent->activeInHierarchy());
}

void GameObject::SetActive(bool active) {
    if (m_activeSelf == active) return;
    m_activeSelf = active;
    // The flag is already stored at this point, so an object switched off while dormant stays
    // inactive when WakeDormant runs.
    if (m_dormant || m_destroying) return;
    GameObject* parent = ParentObject();
    RefreshActive(!parent || parent->activeInHierarchy());
}

void GameObject::RefreshActive(bool parentActive, bool noteParents) {
    bool now = parentActive && m_activeSelf && !m_dormant;
    // An unchanged state ends the walk for the whole subtree. When a parent goes off, a child
    // already off by its own flag gets no second round of callbacks.
    if (now == m_activeInHierarchy) return;
    m_activeInHierarchy = now;
    if (noteParents) {
        StructureChanged(this);
    } else {
        // The object that started the switch has already stamped its parents, so descendants only
        // stamp themselves and avoid a walk to the root each.
        ++s_structureRevision;
        m_subtreeRevision = s_structureRevision;
    }
    if (now) {
        // Indexed because a callback may add components. The loop stops once a callback switches
        // this object off, since that nested call has already run Deactivate on the components.
        for (size_t i = 1; i < m_components.size() && m_activeInHierarchy; ++i) m_components[i]->Activate();
    } else {
        for (size_t i = 1; i < m_components.size(); ++i) m_components[i]->Deactivate();
    }
    // Children read our state as it is now (a callback may have switched us again).
    for (size_t i = 0; i < m_transform->m_children.size(); ++i) {
        m_transform->m_children[i]->gameObject().RefreshActive(m_activeInHierarchy, false);
    }
}

Component* GameObject::AddComponent(std::unique_ptr<Component> component) {
    if (!component) return nullptr;
    Component* raw = component.get();
    raw->m_gameObject = this;
    m_components.push_back(std::move(component));
    // The caches also remember misses, so a stored nullptr could hide the new component. They are
    // dropped before Activate, whose callbacks may look components up.
    ComponentsChanged();
    if (HookProbe::Overrides(*raw, &Component::OnBecameVisible) ||
        HookProbe::Overrides(*raw, &Component::OnBecameInvisible))
        ++s_visibilityListenersAdded;
    if (m_activeInHierarchy) raw->Activate();
    return raw;
}

void GameObject::StructureChanged(GameObject* at) {
    ++s_structureRevision;
    // Each object on the way up takes the same new count: if the global count goes from 7 to 8,
    // the object and all its parents hold 8 while siblings keep their old value.
    for (GameObject* o = at; o; o = o->ParentObject()) o->m_subtreeRevision = s_structureRevision;
}

void GameObject::ComponentsChanged() {
    StructureChanged(this);
    m_lookups.clear();
    m_listLookups.clear();
}

std::vector<Component*> GameObject::GetAllComponents() const {
    std::vector<Component*> all;
    all.reserve(m_components.size());
    for (const auto& c : m_components) all.push_back(c.get());
    return all;
}

int GameObject::ChildCount() const { return m_transform->childCount(); }
GameObject& GameObject::ChildAt(int index) const { return m_transform->GetChild(index)->gameObject(); }
GameObject* GameObject::ParentObject() const {
    Transform* p = m_transform->parent();
    return p ? &p->gameObject() : nullptr;
}

void GameObject::SetPendingDestroy() { m_pendingDestroy = true; }

bool GameObject::SendMessageHere(std::string_view message, const MessageArg& arg, std::string& error) const {
    bool received = false;
    // Index loop: a receiver may add components.
    for (size_t i = 0; i < m_components.size(); ++i) {
        if (m_components[i]->ReceiveMessage(message, arg, error)) received = true;
    }
    return received;
}

bool GameObject::SendMessage(std::string_view message, const MessageArg& arg, bool requireReceiver) const {
    std::string error;
    // An inactive object skips delivery entirely, which counts as having no receiver.
    bool received = m_activeInHierarchy && SendMessageHere(message, arg, error);
    if (!error.empty()) Log::Error("SendMessage " + std::string(message) + " to '" + name + "': " + error);
    if (!received && requireReceiver) Log::Error("SendMessage " + std::string(message) + " has no receiver!");
    return received;
}

bool GameObject::BroadcastMessage(std::string_view message, const MessageArg& arg, bool requireReceiver) const {
    std::vector<const GameObject*> targets{this};
    for (size_t i = 0; i < targets.size(); ++i) {
        // Targets are gathered breadth first before any delivery, so objects that receivers create
        // are not reached. The active check comes at delivery, so a target switched off by an
        // earlier receiver is skipped.
        for (int c = 0; c < targets[i]->ChildCount(); ++c) targets.push_back(&targets[i]->ChildAt(c));
    }
    bool received = false;
    std::string error;
    for (const GameObject* target : targets) {
        if (!target->m_activeInHierarchy) continue;
        if (target->SendMessageHere(message, arg, error)) received = true;
        if (!error.empty()) {
            Log::Error("BroadcastMessage " + std::string(message) + " to '" + target->name + "': " + error);
            // Emptied so that the next target does not log this error again.
            error.clear();
        }
    }
    if (!received && requireReceiver) Log::Error("BroadcastMessage " + std::string(message) + " has no receiver!");
    return received;
}

namespace {

template <class Visit>
void ForEachLoadedScene(Visit visit) {
    EngineLoop* loop = EngineLoop::Current();
    if (!loop) return;
    visit(loop->activeScene());
    visit(loop->persistentScene());
}

void CollectActive(GameObject& object, std::vector<GameObject*>& out) {
    // Nothing below an inactive object can be active, so the whole branch is skipped.
    if (!object.activeInHierarchy()) return;
    out.push_back(&object);
    for (int i = 0; i < object.transform().childCount(); ++i)
        CollectActive(object.transform().GetChild(i)->gameObject(), out);
}

std::vector<GameObject*> AllActiveObjects() {
    std::vector<GameObject*> all;
    ForEachLoadedScene([&all](Scene& scene) {
        for (GameObject* root : scene.GetRootGameObjects()) CollectActive(*root, all);
    });
    return all;
}

}  // namespace

GameObject* GameObject::Find(std::string_view path) {
    if (path.find('/') != std::string_view::npos) {
        GameObject* found = nullptr;
        ForEachLoadedScene([&](Scene& scene) {
            // The active scene is visited first, so its match wins over one in the persistent
            // scene.
            if (!found) found = scene.Find(path);
        });
        return found && found->activeInHierarchy() ? found : nullptr;
    }
    for (GameObject* object : AllActiveObjects()) {
        if (object->name == path) return object;
    }
    return nullptr;
}

GameObject* GameObject::FindWithTag(std::string_view wanted) {
    for (GameObject* object : AllActiveObjects()) {
        if (object->tag == wanted) return object;
    }
    return nullptr;
}

std::vector<GameObject*> GameObject::FindActiveObjects() { return AllActiveObjects(); }

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view wanted) {
    std::vector<GameObject*> found;
    for (GameObject* object : AllActiveObjects()) {
        if (object->tag == wanted) found.push_back(object);
    }
    return found;
}

}  // namespace engine
