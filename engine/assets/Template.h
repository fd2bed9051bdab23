#pragma once

#include <string>
#include <vector>

#include "engine/assets/TemplateError.h"
#include "engine/assets/TemplateNode.h"
#include "engine/core/Vector3.h"

namespace engine {

class GameObject;
class Transform;

/// A loaded, checked object tree (a level, a prefab) or a set of root objects (a scene), ready
/// to be built into the running engine any number of times. Made by TemplateLoader (usually
/// through the AssetCatalog); immutable once made.
///
/// Building makes the whole tree asleep, gives every component its fields (references pointed
/// at the new objects), and only then wakes it (Awake and OnEnable, parents first). When
/// anything fails the half-built tree is removed at once, no hook having run.
class Template {
public:
    Template(std::string name, std::string file, bool scene, std::vector<TemplateNode> nodes);

    /// The address or name the template was loaded under.
    const std::string& name() const { return m_name; }
    /// The file (or bundle entry) it came from, as named in messages.
    const std::string& file() const { return m_file; }
    /// True for a scene template (any number of root objects).
    bool isScene() const { return m_scene; }
    /// Every object of the template, parents before children.
    const std::vector<TemplateNode>& nodes() const { return m_nodes; }
    /// The node at a slash path of names from the top ("level-1/door-1"), or nullptr.
    const TemplateNode* FindNode(std::string_view path) const;

    /// Builds the (single-root) template under `parent`, its root placed in the parent's local
    /// space (or at the scene root). Returns the new root, or nullptr with `error` set.
    GameObject* Instantiate(Transform* parent = nullptr, TemplateError* error = nullptr) const;
    /// Builds it with its root at a world position and rotation about z (degrees).
    GameObject* Instantiate(Vector3 position, float rotationZ, Transform* parent = nullptr,
                            TemplateError* error = nullptr) const;
    /// Builds every root object into the active scene (for scene templates); false with `error`
    /// set when it fails, leaving nothing behind.
    bool InstantiateAll(std::vector<GameObject*>* roots = nullptr, TemplateError* error = nullptr) const;

private:
    bool Build(Transform* parent, std::vector<GameObject*>& roots, const Vector3* position, float rotationZ,
               TemplateError* error) const;
    bool Fail(TemplateError* error, const TemplateNode* node, std::string field, std::string message) const;

    std::string m_name;
    std::string m_file;
    bool m_scene = false;
    std::vector<TemplateNode> m_nodes;
};

}  // namespace engine
