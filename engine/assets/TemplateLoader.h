#pragma once

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "engine/assets/Template.h"
#include "engine/assets/TemplateError.h"

namespace engine {

/// Reads templates from their JSON form and checks them completely, so that a template that
/// loads can be built. An object template is one object:
///
/// ```
/// { "name": "level-1", "tag": "Untagged", "layer": "Default", "active": true,
///   "position": [0, -2], "rotation": 0, "scale": [1, 1],
///   "components": [ { "type": "ObjectDoor", "enabled": true, "m_key": { "ref": "../key-1" } } ],
///   "children": [ ... ] }
/// ```
///
/// Every member is optional. Component members are the C++ field names the component lists in
/// `Fields`; "type" and "enabled" are the entry's own. A reference is `{"ref": "path"}` (or null):
/// a slash path of object names from the object holding the component, with ".." for the
/// parent and "." for the object itself, or from the top of the file when it starts with "/".
/// An object with `"prefab": "address"` is a copy of that template: its own name, tag, layer,
/// active flag and placement replace the prefab root's, its "components" entries set fields of
/// the prefab root's components of the same type (the n-th entry of a type, the n-th component
/// of it; one more is added), "overrides" does the same for objects inside the prefab by path
/// (`"overrides": {"body/gun": {"active": false}}`), and "children" are added under its root.
/// A "comment" member is ignored anywhere an object is.
///
/// A scene template is `{ "name": "Home", "objects": [ object, ... ] }`; its top-level paths
/// ("/camera") start at the scene, so one root object can name another.
///
/// Errors name the file, the object path and the field (TemplateError), and nothing is made.
class TemplateLoader {
public:
    /// Gives the template an address names in "prefab" (the catalog's loader does this); returns
    /// nullptr with `error` set when it cannot.
    using PrefabSource =
        std::function<std::shared_ptr<const Template>(const std::string& address, TemplateError& error)>;

    /// Objects nested deeper than this are refused.
    static constexpr int MAX_DEPTH = 64;
    /// Templates with more objects than this are refused.
    static constexpr size_t MAX_OBJECTS = 100000;

    /// Reads an object template from JSON text. `file` names it in messages; `name` is the name
    /// of the root object when the template gives none.
    static std::shared_ptr<const Template> Parse(std::string_view text, const std::string& file,
                                                 const std::string& name, const PrefabSource& prefabs,
                                                 TemplateError& error);
    /// Reads a scene template from JSON text.
    static std::shared_ptr<const Template> ParseScene(std::string_view text, const std::string& file,
                                                      const std::string& name, const PrefabSource& prefabs,
                                                      TemplateError& error);
    /// Reads either kind from parsed JSON.
    static std::shared_ptr<const Template> FromJson(const nlohmann::json& json, const std::string& file,
                                                    const std::string& name, bool scene, const PrefabSource& prefabs,
                                                    TemplateError& error);
};

}  // namespace engine
