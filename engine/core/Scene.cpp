/*
 * Owns a scene's game objects and tracks which are roots. m_objects holds ownership in no fixed
 * order, while m_roots only points at objects and keeps their order. Each object stores its own
 * index in m_objects, which Adopt and Release must keep right. An object changes scene by Release
 * from the old one, then Adopt into the new.
 */
#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/core/EngineLoop.h"
#include "engine/core/GameObject.h"

namespace engine {

Scene::Scene(std::string name) : m_name(std::move(name)), m_host(std::make_unique<Host>()) {}

Scene::~Scene() { DestroyAll(); }

GameObject& Scene::Adopt(std::unique_ptr<GameObject> object) {
    GameObject& ref = *object;
    ref.m_scene = this;
    ref.m_sceneIndex = m_objects.size();
    m_objects.push_back(std::move(object));
    return ref;
}

std::unique_ptr<GameObject> Scene::Release(GameObject& object) {
    size_t index = object.m_sceneIndex;
    std::unique_ptr<GameObject> owned = std::move(m_objects[index]);
    // The last object fills the gap and learns its new index: releasing index 1 of 4 moves the
    // object at 3 to 1.
    if (index + 1 != m_objects.size()) {
        m_objects[index] = std::move(m_objects.back());
        m_objects[index]->m_sceneIndex = index;
    }
    m_objects.pop_back();
    RemoveRoot(object);
    return owned;
}

void Scene::AddRoot(GameObject& object) { m_roots.push_back(&object); }

void Scene::RemoveRoot(GameObject& object) {
    auto it = std::find(m_roots.begin(), m_roots.end(), &object);
    // Finding nothing is normal, as Release calls this for child objects too.
    if (it != m_roots.end()) m_roots.erase(it);
}

void Scene::MoveSubtreeHere(GameObject& object) {
    std::vector<GameObject*> subtree{&object};
    // Indexed because push_back may reallocate the vector during the walk. The whole subtree is
    // gathered before any object changes owner.
    for (size_t i = 0; i < subtree.size(); ++i) {
        Transform& t = subtree[i]->transform();
        for (int c = 0; c < t.childCount(); ++c) subtree.push_back(&t.GetChild(c)->gameObject());
    }
    for (GameObject* member : subtree) {
        Scene& from = member->scene();
        if (&from != this) Adopt(from.Release(*member));
    }
}

GameObject* Scene::Find(std::string_view path) const {
    size_t slash = path.find('/');
    std::string_view first = path.substr(0, slash);
    for (GameObject* root : m_roots) {
        if (root->name != first) continue;
        if (slash == std::string_view::npos) return root;
        // Roots may share a name, so a path that fails under one is tried under the next.
        if (Transform* t = root->transform().Find(path.substr(slash + 1))) return &t->gameObject();
    }
    return nullptr;
}

// Roots go last first, and the list is read afresh each round; the loop ends only because
// DestroyNow takes its object out of m_roots.
void Scene::DestroyAll() {
    if (EngineLoop* loop = EngineLoop::Current()) loop->StopSequencesOf(m_host->id());
    while (!m_roots.empty()) EngineLoop::DestroyNow(*m_roots.back());
    m_objects.clear();
}

}  // namespace engine
