#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class GameObject;

/// A set of game objects loaded together. The engine has the active scene, where new objects
/// go, and a persistent scene for objects kept across scene switches.
class Scene {
public:
    explicit Scene(std::string name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return m_name; }
    /// The objects without a parent, in creation order.
    const std::vector<GameObject*>& GetRootGameObjects() const { return m_roots; }
    /// All objects of the scene, children included.
    size_t objectCount() const { return m_objects.size(); }
    /// A root object by name, or by a slash path from a root ("ui/panel/button").
    GameObject* Find(std::string_view path) const;
    /// Identity of the scene's own host for timed sequences that outlive their starter;
    /// they stop when the scene unloads.
    ObjectId hostId() const { return m_host->id(); }

    /// Destroys every object at once (OnDisable and OnDestroy run).
    void DestroyAll();

private:
    friend class GameObject;
    friend class Transform;
    friend class EngineLoop;

    class Host final : public Object {};

    GameObject& Adopt(std::unique_ptr<GameObject> object);
    std::unique_ptr<GameObject> Release(GameObject& object);
    void AddRoot(GameObject& object);
    void RemoveRoot(GameObject& object);
    // Takes an object and its children over from their scene; root lists are the caller's.
    void MoveSubtreeHere(GameObject& object);

    std::string m_name;
    std::vector<std::unique_ptr<GameObject>> m_objects;
    std::vector<GameObject*> m_roots;
    std::unique_ptr<Host> m_host;
};

}  // namespace engine
