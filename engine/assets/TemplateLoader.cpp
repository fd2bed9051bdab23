/*
 * Reads JSON into a checked Template in two passes. The first walks the objects depth first and
 * appends them to a flat node list, copying prefab nodes in, applying overrides and noting each
 * component entry as pending. The second converts the pending fields, since a reference may name
 * an object that comes later in the text. The first problem stops the work and is reported through
 * the shared error with file, object path and field. FromJson runs the passes in this order and
 * gives out a template only when both succeed.
 */
#include "engine/assets/TemplateLoader.h"

#include <cmath>
#include <map>
#include <set>

#include "engine/assets/JsonRecord.h"
#include "engine/assets/JsonValueReader.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Layers.h"

namespace engine {

namespace {

using Json = nlohmann::json;
using KeySet = std::set<std::string, std::less<>>;

// A member outside the matching set is an error, so a misspelled key is reported instead of being
// silently ignored.
const KeySet OBJECT_KEYS = {"name",     "tag",   "layer",      "active",   "position",
                            "rotation", "scale", "components", "children", "comment"};
const KeySet PREFAB_KEYS = {"prefab",   "overrides", "name",  "tag",        "layer",    "active",
                            "position", "rotation",  "scale", "components", "children", "comment"};
// An override changes an object that already exists, so it cannot name a prefab or carry overrides
// of its own; the children it adds still can.
const KeySet OVERRIDE_KEYS = {"name",     "tag",   "layer",      "active",   "position",
                              "rotation", "scale", "components", "children", "comment"};
const KeySet SCENE_KEYS = {"name", "objects", "comment"};

// Node index standing for the top of a scene file (the parent of its root objects).
constexpr int SCENE_TOP = -2;

// Placeholder references hold node indices, which move when a prefab's nodes are appended to
// another list. With an offset of 5, a reference to node 2 becomes one to node 7. Other references
// are untouched.
void ShiftRefs(FieldValue& value, int offset) {
    if (auto* ref = std::get_if<FieldValue::ObjectRef>(&value.value)) {
        int index = TemplateNode::RefIndex(*ref);
        if (index >= 0) *ref = TemplateNode::RefTo(index + offset);
    } else if (auto* list = std::get_if<FieldValue::List>(&value.value)) {
        for (FieldValue& item : *list) ShiftRefs(item, offset);
    } else if (auto* map = std::get_if<FieldMap>(&value.value)) {
        for (auto& [name, item] : *map) ShiftRefs(item, offset);
    }
}

// Values of `over` replace those of `base`; nested records merge member by member.
void Merge(FieldMap& base, FieldMap&& over) {
    // Lists are replaced whole and new names are appended. For example, {a: 1, r: {x: 1, y: 2}}
    // merged with {r: {y: 5}} gives {a: 1, r: {x: 1, y: 5}}.
    for (auto& [name, value] : over) {
        auto it =
            std::find_if(base.begin(), base.end(), [&key = name](const auto& entry) { return entry.first == key; });
        if (it == base.end()) {
            base.emplace_back(name, std::move(value));
        } else if (it->second.Is<FieldMap>() && value.Is<FieldMap>()) {
            Merge(std::get<FieldMap>(it->second.value), std::move(std::get<FieldMap>(value.value)));
        } else {
            it->second = std::move(value);
        }
    }
}

// The type test comes first because get<double>() throws on a value that is not a number.
bool FiniteNumber(const Json& j) { return j.is_number() && std::isfinite(j.get<double>()); }

// [x, y] or [x, y, z] of finite numbers; z stays `z` when absent.
bool ReadVector(const Json& j, Vector3& out, float z) {
    if (!j.is_array() || j.size() < 2 || j.size() > 3) return false;
    for (const Json& item : j) {
        if (!FiniteNumber(item)) return false;
    }
    // Written only after every item has passed, so `out` keeps its old value on failure.
    out = Vector3(j[0].get<float>(), j[1].get<float>(), j.size() == 3 ? j[2].get<float>() : z);
    return true;
}

// Empty steps are kept for the callers to reject: "a//b" gives "a", "" and "b", and an empty path
// gives a single empty step.
std::vector<std::string> SplitPath(std::string_view path) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        size_t slash = path.find('/', start);
        parts.emplace_back(
            path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start));
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    return parts;
}

// Lives for one load and holds references to its arguments. Nodes are addressed by index
// throughout, because appending to m_nodes can move them and leave pointers dangling.
class Builder {
public:
    Builder(const std::string& file, const std::string& name, bool scene, const TemplateLoader::PrefabSource& prefabs,
            TemplateError& error)
        : m_file(file), m_name(name), m_scene(scene), m_prefabs(prefabs), m_error(error) {}

    bool BuildScene(const Json& j) {
        if (!j.is_object()) return Fail("", "", "a scene template is a JSON object with \"objects\"");
        if (!CheckKeys(j, SCENE_KEYS, "")) return false;
        if (j.contains("name") && !j["name"].is_string()) return Fail("", "name", "wants text");
        // A scene without "objects" is accepted here and yields an empty node list.
        if (!j.contains("objects")) return true;
        const Json& objects = j["objects"];
        if (!objects.is_array()) return Fail("", "objects", "wants a list of objects");
        for (size_t k = 0; k < objects.size(); ++k) {
            // Roots have parent -1 and count as depth 1.
            if (!BuildObject(objects[k], -1, 1, Where("", objects[k], "objects[" + std::to_string(k) + "]")))
                return false;
        }
        return true;
    }

    bool BuildRoot(const Json& j) { return BuildObject(j, -1, 1, m_name); }

    // Second pass: component fields, once every object a reference may name is known.
    bool ConvertFields() {
        // Entries are handled in the order they were noted, so where two set the same field the
        // later one wins. A prefab's own values are already converted in the copied nodes, and the
        // entries of its use and overrides are merged over them.
        for (const Pending& p : m_pending) {
            TemplateComponent& component = m_nodes[p.node].components[p.slot];
            // A throwaway component of the right type, against which the reader checks the fields;
            // it never joins an object.
            std::unique_ptr<Component> prototype = ComponentRegistry::Create(component.type);
            if (!prototype)
                return Fail(PathOf(p.node), p.field + ".type", "unknown component type '" + component.type + "'");
            auto refs = [this, &p](const Json& value, FieldValue& out, std::string& problem) {
                if (!value.is_object() || value.size() != 1 || !value.contains("ref") || !value["ref"].is_string()) {
                    problem = "wants a reference {\"ref\": \"path\"} or null";
                    return false;
                }
                // The path is resolved from the object that carries the component, and the result
                // is a placeholder index, since no live object exists yet.
                int target = ResolveRef(p.node, value["ref"].get<std::string>(), problem);
                if (target < 0) return false;
                out = FieldValue(TemplateNode::RefTo(target));
                return true;
            };
            // "type" and "enabled" belong to the entry itself and were handled in the first pass,
            // so they are named here apart from the component's fields.
            JsonValueReader reader = JsonValueReader::Read(*p.json, *prototype, refs, {"type", "enabled"});
            if (!reader.problems().empty()) {
                const auto& problem = reader.problems().front();
                return Fail(PathOf(p.node), component.type + "." + problem.field, problem.message);
            }
            if (!reader.unknown().empty()) {
                return Fail(PathOf(p.node), component.type + "." + reader.unknown().front(),
                            "unknown field: " + component.type + " lists no field of that name");
            }
            Merge(component.fields, reader.TakeValues());
        }
        return true;
    }

    std::vector<TemplateNode> TakeNodes() {
        // Paths are computed last because an override may rename an ancestor after its children
        // were added, and copied prefab nodes still carry the paths of their own template. All are
        // set before the list is moved out, so this is the builder's final call.
        for (size_t i = 0; i < m_nodes.size(); ++i) m_nodes[i].path = PathOf(static_cast<int>(i));
        return std::move(m_nodes);
    }

private:
    struct Pending {
        int node;
        size_t slot;
        // Points into the parsed document, which must therefore stay alive and unchanged until
        // ConvertFields has run.
        const Json* json;
        std::string field;  // "components[2]", for messages
    };

    bool Fail(std::string objectPath, std::string field, std::string message) {
        m_error = {m_file, std::move(objectPath), std::move(field), std::move(message)};
        return false;
    }

    std::string PathOf(int index) const {
        std::string path;
        // Climbs from the object to its root, putting each name in front: "door-1" below "level-1"
        // gives "level-1/door-1".
        for (int i = index; i >= 0; i = m_nodes[i].parent)
            path = path.empty() ? m_nodes[i].name : m_nodes[i].name + "/" + path;
        return path;
    }

    // The path an object will have, for messages before it exists: by its name when it has one.
    static std::string Where(const std::string& parentPath, const Json& j, const std::string& slot) {
        std::string name = slot;
        // Without a usable name the slot stands in, giving a path such as "level-1/children[2]".
        if (j.is_object() && j.contains("name") && j["name"].is_string()) name = j["name"].get<std::string>();
        return parentPath.empty() ? name : parentPath + "/" + name;
    }

    bool CheckKeys(const Json& j, const KeySet& allowed, const std::string& where) {
        for (const auto& [key, value] : j.items()) {
            if (!allowed.contains(key)) return Fail(where, key, "unknown member");
        }
        return true;
    }

    // Adds one object and everything below it. `where` serves for messages until the node exists
    // and has its name; after that PathOf gives the path.
    bool BuildObject(const Json& j, int parent, int depth, const std::string& where) {
        if (depth > TemplateLoader::MAX_DEPTH) {
            return Fail(where, "",
                        "objects are nested deeper than " + std::to_string(TemplateLoader::MAX_DEPTH) + " levels");
        }
        if (!j.is_object()) return Fail(where, "", "an object is a JSON object");
        bool isPrefab = j.contains("prefab");
        if (!CheckKeys(j, isPrefab ? PREFAB_KEYS : OBJECT_KEYS, where)) return false;

        int index = -1;
        if (isPrefab) {
            if (!ExpandPrefab(j["prefab"], parent, where, index)) return false;
        } else {
            if (m_nodes.size() >= TemplateLoader::MAX_OBJECTS) return Fail(where, "", "too many objects");
            index = static_cast<int>(m_nodes.size());
            m_nodes.emplace_back();
            m_nodes.back().parent = parent;
            // The root of an object template starts with the template's name, which a "name"
            // member can still replace. Scene roots get no such default.
            if (parent < 0 && !m_scene) m_nodes.back().name = m_name;
        }
        if (!ApplyPlacement(index, j, where)) return false;
        if (j.contains("components") && !AddComponents(index, j["components"], isPrefab)) return false;
        // Overrides come before this object's own children, so their paths cannot match an object
        // that is only added at the point of use.
        if (isPrefab && j.contains("overrides") && !ApplyOverrides(index, j["overrides"], depth)) return false;
        return AddChildren(index, j, depth);
    }

    bool AddChildren(int index, const Json& j, int depth) {
        if (!j.contains("children")) return true;
        const Json& children = j["children"];
        if (!children.is_array()) return Fail(PathOf(index), "children", "wants a list of objects");
        for (size_t k = 0; k < children.size(); ++k) {
            // Goes back through BuildObject, so a child may itself be a prefab and the depth limit
            // applies to the nesting in the text.
            if (!BuildObject(children[k], index, depth + 1,
                             Where(PathOf(index), children[k], "children[" + std::to_string(k) + "]"))) {
                return false;
            }
        }
        return true;
    }

    bool ExpandPrefab(const Json& address, int parent, const std::string& where, int& index) {
        if (!address.is_string()) return Fail(where, "prefab", "wants the address of a template");
        std::string name = address.get<std::string>();
        TemplateError prefabError;
        // The prefab arrives as a finished template, with its own prefabs already expanded and its
        // fields converted, so its nodes only need copying.
        std::shared_ptr<const Template> prefab = m_prefabs ? m_prefabs(name, prefabError) : nullptr;
        if (!prefab) {
            // There are three ways to report a missing prefab: a general message when the source
            // gave no reason, the source's message at this place when it names no file, and
            // otherwise the prefab's own error with the place of use added.
            if (prefabError.empty()) return Fail(where, "prefab", "prefab '" + name + "' cannot be loaded here");
            if (prefabError.file.empty()) return Fail(where, "prefab", prefabError.message);
            m_error = prefabError;
            m_error.message += " (in prefab '" + name + "', used by " + m_file + " at '" + where + "')";
            return false;
        }
        if (prefab->isScene() || prefab->nodes().empty()) {
            return Fail(where, "prefab", "'" + name + "' is a scene, not an object template");
        }
        // Checked for the whole prefab before copying, so the list never passes the limit halfway
        // through.
        if (m_nodes.size() + prefab->nodes().size() > TemplateLoader::MAX_OBJECTS)
            return Fail(where, "", "too many objects");
        int base = static_cast<int>(m_nodes.size());
        for (size_t k = 0; k < prefab->nodes().size(); ++k) {
            TemplateNode copy = prefab->nodes()[k];
            // The prefab's root goes under the given parent and the others keep their shape,
            // shifted by `base`. With base 5 and parent 2, node 0 becomes node 5 under 2, and node
            // 3 with parent 1 becomes node 8 under 6.
            copy.parent = k == 0 ? parent : copy.parent + base;
            for (TemplateComponent& component : copy.components) {
                for (auto& [field, value] : component.fields) ShiftRefs(value, base);
            }
            m_nodes.push_back(std::move(copy));
        }
        index = base;
        return true;
    }

    bool ApplyPlacement(int index, const Json& j, const std::string& where) {
        // Only members present in the JSON are written, so values from a prefab survive unless the
        // use or an override names them. The reference stays valid because nothing in this method
        // adds nodes.
        TemplateNode& node = m_nodes[index];
        if (j.contains("name")) {
            const Json& name = j["name"];
            if (!name.is_string() || name.get<std::string>().empty()) return Fail(where, "name", "wants text");
            // The slash separates the steps of object paths, so a name holding one could not be
            // found again.
            if (name.get<std::string>().find('/') != std::string::npos)
                return Fail(where, "name", "a name cannot hold '/'");
            node.name = name.get<std::string>();
        }
        // Taken after the name is set, so that the messages below show the new name.
        std::string path = PathOf(index);
        if (j.contains("tag")) {
            if (!j["tag"].is_string()) return Fail(path, "tag", "wants text");
            node.tag = j["tag"].get<std::string>();
        }
        if (j.contains("layer")) {
            const Json& layer = j["layer"];
            if (layer.is_string()) {
                int found = Layers::NameToLayer(layer.get<std::string>());
                if (found < 0) return Fail(path, "layer", "unknown layer '" + layer.get<std::string>() + "'");
                node.layer = found;
            } else if (layer.is_number_integer() && layer.get<int64_t>() >= 0 && layer.get<int64_t>() < Layers::COUNT) {
                // The range was tested on the 64-bit value, so a huge number cannot wrap into a
                // valid layer when it is narrowed to int.
                node.layer = layer.get<int>();
            } else {
                return Fail(path, "layer", "wants a layer name or a number from 0 to 31");
            }
        }
        if (j.contains("active")) {
            if (!j["active"].is_boolean()) return Fail(path, "active", "wants true or false");
            node.active = j["active"].get<bool>();
        }
        // A missing z becomes 0 and does not keep the prefab's z: [3, 4] gives (3, 4, 0).
        if (j.contains("position") && !ReadVector(j["position"], node.position, 0.0f)) {
            return Fail(path, "position", "wants [x, y] or [x, y, z]");
        }
        if (j.contains("rotation")) {
            if (!FiniteNumber(j["rotation"])) return Fail(path, "rotation", "wants degrees about z");
            node.rotation = j["rotation"].get<float>();
        }
        if (j.contains("scale")) {
            const Json& scale = j["scale"];
            // A single number scales x and y only: 2 gives (2, 2, 1). In the list form a missing z
            // is 1 too.
            if (FiniteNumber(scale))
                node.scale = Vector3(scale.get<float>(), scale.get<float>(), 1.0f);
            else if (!ReadVector(scale, node.scale, 1.0f))
                return Fail(path, "scale", "wants a number, [x, y] or [x, y, z]");
        }
        return true;
    }

    // With `merge`, entries are matched to existing components by type and count; without it, each
    // entry adds a new component.
    bool AddComponents(int index, const Json& list, bool merge) {
        std::string path = PathOf(index);
        if (!list.is_array()) return Fail(path, "components", "wants a list");
        std::map<std::string, int> seen;  // entries of each type so far: the n-th entry sets the n-th component
        for (size_t k = 0; k < list.size(); ++k) {
            const Json& entry = list[k];
            std::string field = "components[" + std::to_string(k) + "]";
            if (!entry.is_object()) return Fail(path, field, "wants an object with a \"type\"");
            if (!entry.contains("type") || !entry["type"].is_string()) {
                return Fail(path, field + ".type", "wants the component's type name");
            }
            std::string type = entry["type"].get<std::string>();
            if (type == "Transform")
                return Fail(path, field + ".type", "the Transform is set by position, rotation and scale");
            if (!ComponentRegistry::Has(type))
                return Fail(path, field + ".type", "unknown component type '" + type + "'");
            if (entry.contains("enabled") && !entry["enabled"].is_boolean()) {
                return Fail(path, field + ".enabled", "wants true or false");
            }
            std::vector<TemplateComponent>& components = m_nodes[index].components;
            size_t slot = components.size();
            if (merge) {
                int wanted = seen[type]++;
                for (size_t c = 0; c < components.size(); ++c) {
                    // `wanted` counts down only on components of the same type. If the object has
                    // A, B, A, the first A entry gets slot 0, the second gets slot 2, and a third
                    // finds none and is appended.
                    if (components[c].type == type && wanted-- == 0) {
                        slot = c;
                        break;
                    }
                }
            }
            // A new component starts enabled; a matched one keeps its state unless the entry says
            // otherwise.
            if (slot == components.size()) components.push_back({type, true, {}});
            if (entry.contains("enabled")) components[slot].enabled = entry["enabled"].get<bool>();
            // The type is checked now but the fields wait, as their references may name objects
            // that have not been read yet.
            m_pending.push_back({index, slot, &entry, field});
        }
        return true;
    }

    bool ApplyOverrides(int root, const Json& overrides, int depth) {
        std::string rootPath = PathOf(root);
        if (!overrides.is_object()) return Fail(rootPath, "overrides", "wants an object of paths inside the prefab");
        // The JSON library walks the members in sorted key order, not in file order. Each path is
        // looked up by the names as they stand at that moment, so a rename by one override affects
        // the paths that follow.
        for (const auto& [path, change] : overrides.items()) {
            int target = FindInside(root, path);
            if (target < 0) return Fail(rootPath, "overrides." + path, "no object at this path in the prefab");
            if (!change.is_object()) return Fail(rootPath, "overrides." + path, "wants an object");
            std::string where = PathOf(target);
            if (!CheckKeys(change, OVERRIDE_KEYS, where)) return false;
            if (!ApplyPlacement(target, change, where)) return false;
            // Always merged, since the target already exists and its components are to be changed,
            // not doubled.
            if (change.contains("components") && !AddComponents(target, change["components"], true)) return false;
            if (!AddChildren(target, change, depth)) return false;
        }
        return true;
    }

    int ChildNamed(int parent, std::string_view name) const {
        // Root objects store -1 as their parent, so the scene marker is translated before
        // comparing. Among siblings of the same name the first one added wins.
        int wantedParent = parent == SCENE_TOP ? -1 : parent;
        for (size_t i = 0; i < m_nodes.size(); ++i) {
            if (m_nodes[i].parent == wantedParent && m_nodes[i].name == name) return static_cast<int>(i);
        }
        return -1;
    }

    // An object below `root` by a slash path of names.
    int FindInside(int root, std::string_view path) const {
        int current = root;
        for (const std::string& part : SplitPath(path)) {
            // Unlike references, override paths may only go downwards, which keeps them inside the
            // prefab.
            if (part.empty() || part == "." || part == "..") return -1;
            current = ChildNamed(current, part);
            if (current < 0) return -1;
        }
        return current == root ? -1 : current;
    }

    int ResolveRef(int from, const std::string& path, std::string& problem) const {
        if (path.empty()) {
            problem = "an empty reference path";
            return -1;
        }
        // Relative paths start at the object itself: from "level-1/door-1", "../key" climbs to
        // "level-1" and then looks for its child "key", while "." names the door.
        int current = from;
        std::string_view rest = path;
        if (rest.front() == '/') {
            // In an object template a leading slash starts at the root, so "/door-1" is a child of
            // the root and "/" is the root itself. In a scene it starts above the roots, so the
            // first step names one of them.
            current = m_scene ? SCENE_TOP : 0;
            rest.remove_prefix(1);
        }
        if (!rest.empty()) {
            for (const std::string& part : SplitPath(rest)) {
                if (part.empty()) {
                    problem = "reference '" + path + "' has an empty step";
                    return -1;
                }
                if (part == ".") continue;
                if (part == "..") {
                    if (current == SCENE_TOP) {
                        problem = "reference '" + path + "' goes above the scene";
                        return -1;
                    }
                    int parent = m_nodes[current].parent;
                    if (parent < 0 && !m_scene) {
                        problem = "reference '" + path + "' goes above the template's root";
                        return -1;
                    }
                    // Climbing from a scene root leads to the scene marker, which lets "../other"
                    // reach a sibling root. Objects added to a template have no such level above
                    // the root.
                    current = parent < 0 ? SCENE_TOP : parent;
                    continue;
                }
                int child = ChildNamed(current, part);
                if (child < 0) {
                    std::string in = current == SCENE_TOP ? std::string("the scene") : "'" + PathOf(current) + "'";
                    problem = "dangling reference '" + path + "': no object '" + part + "' in " + in;
                    return -1;
                }
                current = child;
            }
        }
        // A path such as "/" or ".." can end on the marker, which is no node and must not be
        // returned as an index.
        if (current == SCENE_TOP) {
            problem = "reference '" + path + "' names the scene, not an object";
            return -1;
        }
        return current;
    }

    const std::string& m_file;
    const std::string& m_name;
    bool m_scene;
    const TemplateLoader::PrefabSource& m_prefabs;
    TemplateError& m_error;
    // Grows during the first pass only, with every parent before its children; Template's build
    // relies on that order.
    std::vector<TemplateNode> m_nodes;
    std::vector<Pending> m_pending;
};

}  // namespace

namespace {

// The text as JSON, read as an object template or a scene.
std::shared_ptr<const Template> FromText(std::string_view text, const std::string& file, const std::string& name,
                                         bool scene, const TemplateLoader::PrefabSource& prefabs,
                                         TemplateError& error) {
    Json json;
    std::string problem;
    // Text that does not parse has no object to point at, so only the file and the message are
    // filled.
    if (!JsonRecord::ParseText(text, json, problem)) {
        error = {file, "", "", "not valid JSON: " + problem};
        return nullptr;
    }
    return TemplateLoader::FromJson(json, file, name, scene, prefabs, error);
}

}  // namespace

std::shared_ptr<const Template> TemplateLoader::Parse(std::string_view text, const std::string& file,
                                                      const std::string& name, const PrefabSource& prefabs,
                                                      TemplateError& error) {
    return FromText(text, file, name, false, prefabs, error);
}

std::shared_ptr<const Template> TemplateLoader::ParseScene(std::string_view text, const std::string& file,
                                                           const std::string& name, const PrefabSource& prefabs,
                                                           TemplateError& error) {
    return FromText(text, file, name, true, prefabs, error);
}

std::shared_ptr<const Template> TemplateLoader::FromJson(const Json& json, const std::string& file,
                                                         const std::string& name, bool scene,
                                                         const PrefabSource& prefabs, TemplateError& error) {
    // Cleared first, so an error left from an earlier call cannot be mistaken for one of this
    // load.
    error = {};
    Builder builder(file, name, scene, prefabs, error);
    bool built = scene ? builder.BuildScene(json) : builder.BuildRoot(json);
    // The short circuit matters: fields are converted only once the node list is complete. On
    // failure the partial nodes go away with the builder.
    if (!built || !builder.ConvertFields()) return nullptr;
    return std::make_shared<const Template>(name, file, scene, builder.TakeNodes());
}

}  // namespace engine
