#pragma once

#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

class Component;
class GameObject;
class Object;
class Transform;

/// Copies a live object tree: objects, placements, components and their listed fields, with
/// references into the copied tree pointed at the copies.
class Cloner {
public:
    /// The copy of `original` under `parent`, asleep until Wake().
    GameObject& Copy(const GameObject& original, Transform* parent);
    /// Copies field values, once the whole tree exists so references can be remapped.
    void CopyFields();
    /// Wakes the copy from the top (Awake and OnEnable through the tree).
    void Wake(GameObject& copy);

private:
    GameObject& CopyTree(const GameObject& original, Transform* parent);
    Object* Map(Object* original) const;

    std::unordered_map<const Object*, Object*> m_map;
    std::vector<std::pair<const Component*, Component*>> m_components;
};

}  // namespace engine
