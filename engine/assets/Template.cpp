/*
 * Turns a template's flat node list into live objects. The public Instantiate calls and
 * InstantiateAll differ in how they treat roots and placement, and all go through Build, which
 * creates the tree dormant, writes the component fields and then wakes the roots. References are
 * stored in the template as node indices, and PointRefs replaces them with the ids of the new
 * objects. The template itself is never changed, so it can be built again.
 */
#include "engine/assets/Template.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/FieldWriter.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace engine {

namespace {

// Points every placeholder reference at the object built for its node.
void PointRefs(FieldValue& value, const std::vector<GameObject*>& objects) {
    if (auto* ref = std::get_if<FieldValue::ObjectRef>(&value.value)) {
        // A negative index means that this is not a placeholder, and the reference is left alone.
        // An index without an object becomes an empty id.
        int index = TemplateNode::RefIndex(*ref);
        if (index >= 0) {
            ref->id = index < static_cast<int>(objects.size()) && objects[index] ? objects[index]->id() : ObjectId{};
        }
    } else if (auto* list = std::get_if<FieldValue::List>(&value.value)) {
        for (FieldValue& item : *list) PointRefs(item, objects);
    } else if (auto* map = std::get_if<FieldMap>(&value.value)) {
        for (auto& [name, item] : *map) PointRefs(item, objects);
    }
}

}  // namespace

Template::Template(std::string name, std::string file, bool scene, std::vector<TemplateNode> nodes)
    : m_name(std::move(name)), m_file(std::move(file)), m_scene(scene), m_nodes(std::move(nodes)) {}

const TemplateNode* Template::FindNode(std::string_view path) const {
    // Siblings may share a name, in which case the first match in node order is returned.
    for (const TemplateNode& node : m_nodes) {
        if (node.path == path) return &node;
    }
    return nullptr;
}

// Returns false every time, so a caller can report and leave in one statement; a null `error` just
// drops the details.
bool Template::Fail(TemplateError* error, const TemplateNode* node, std::string field, std::string message) const {
    if (error) *error = {m_file, node ? node->path : std::string(), std::move(field), std::move(message)};
    return false;
}

GameObject* Template::Instantiate(Transform* parent, TemplateError* error) const {
    if (m_scene) {
        Fail(error, nullptr, "", "a scene template is built with InstantiateAll");
        return nullptr;
    }
    std::vector<GameObject*> roots;
    if (!Build(parent, roots, nullptr, 0.0f, error)) return nullptr;
    // Build succeeds even when an Awake destroyed the root, so that case is turned into an error
    // here. Build has already refused an empty node list, which makes front() valid.
    if (roots.empty()) Fail(error, &m_nodes.front(), "", "the object removed itself while waking");
    return roots.empty() ? nullptr : roots.front();
}

GameObject* Template::Instantiate(Vector3 position, float rotationZ, Transform* parent, TemplateError* error) const {
    if (m_scene) {
        Fail(error, nullptr, "", "a scene template is built with InstantiateAll");
        return nullptr;
    }
    std::vector<GameObject*> roots;
    if (!Build(parent, roots, &position, rotationZ, error)) return nullptr;
    if (roots.empty()) Fail(error, &m_nodes.front(), "", "the object removed itself while waking");
    return roots.empty() ? nullptr : roots.front();
}

bool Template::InstantiateAll(std::vector<GameObject*>* roots, TemplateError* error) const {
    std::vector<GameObject*> made;
    if (!Build(nullptr, made, nullptr, 0.0f, error)) return false;
    // The caller's list is replaced only on success, and it may come back empty if the roots
    // removed themselves while waking.
    if (roots) *roots = std::move(made);
    return true;
}

bool Template::Build(Transform* parent, std::vector<GameObject*>& roots, const Vector3* position, float rotationZ,
                     TemplateError* error) const {
    if (!Engine::IsRunning()) return Fail(error, nullptr, "", "the engine is not running");
    if (m_nodes.empty()) return Fail(error, nullptr, "", "the template has no objects");
    std::vector<GameObject*> objects(m_nodes.size(), nullptr);
    std::vector<std::vector<Component*>> components(m_nodes.size());
    // Roots are recorded as soon as they are created, so destroying them also takes the partly
    // built tree below them.
    auto removeAll = [&roots] {
        for (GameObject* root : roots) DestroyImmediate(root);
        roots.clear();
    };

    // 1. The tree, asleep: only the roots are made dormant; children sleep with them.
    for (size_t i = 0; i < m_nodes.size(); ++i) {
        const TemplateNode& node = m_nodes[i];
        GameObject* object;
        if (node.parent < 0) {
            object = &GameObject::CreateDormant(node.name, parent);
            roots.push_back(object);
        } else {
            // Relies on parents standing before their children in the list: a node at index 3 with
            // parent 1 finds objects[1] already filled.
            object = &GameObject::Create(node.name, &objects[node.parent]->transform());
        }
        objects[i] = object;
        object->tag = node.tag;
        object->layer = node.layer;
        object->SetActive(node.active);
        Transform& t = object->transform();
        t.SetLocalPosition(node.position);
        t.SetLocalRotationZ(node.rotation);
        t.SetLocalScale(node.scale);
        for (const TemplateComponent& entry : node.components) {
            std::unique_ptr<Component> made = ComponentRegistry::Create(entry.type);
            if (!made) {
                removeAll();
                return Fail(error, &node, entry.type, "unknown component type '" + entry.type + "'");
            }
            Component* added = object->AddComponent(std::move(made));
            added->SetEnabled(entry.enabled);
            // Kept in the same order as node.components, because the field pass pairs the two by
            // index.
            components[i].push_back(added);
        }
    }

    // 2. Fields, now that every object a reference may name exists.
    for (size_t i = 0; i < m_nodes.size(); ++i) {
        const TemplateNode& node = m_nodes[i];
        for (size_t c = 0; c < node.components.size(); ++c) {
            // Works on a copy: the template must keep its placeholder indices, or the next build
            // would point at this build's objects.
            FieldMap values = node.components[c].fields;
            for (auto& [name, value] : values) PointRefs(value, objects);
            std::vector<std::string> problems = FieldWriter::Write(*components[i][c], values);
            if (!problems.empty()) {
                removeAll();
                return Fail(error, &node, node.components[c].type, problems.front());
            }
        }
    }

    if (position && !roots.empty()) {
        // Done after the node's own local placement, which this overrides, and before waking, so
        // that Awake already sees the final position.
        roots.front()->transform().SetPosition(*position);
        roots.front()->transform().SetRotationZ(rotationZ);
    }

    // 3. Wake, parents first. An Awake may remove objects, so the roots are held by handle.
    std::vector<Ref<GameObject>> handles(roots.begin(), roots.end());
    for (const Ref<GameObject>& root : handles) {
        if (root) root->WakeDormant();
    }
    // The raw pointers may dangle after the Awake calls, so the list is rebuilt from the handles
    // that still resolve.
    roots.clear();
    for (const Ref<GameObject>& root : handles) {
        if (root) roots.push_back(root.Get());
    }
    return true;
}

}  // namespace engine
