#pragma once

#include <string>
#include <vector>

#include "engine/core/FieldValue.h"
#include "engine/core/Vector3.h"

namespace engine {

/// One component of a template object: its registered type, whether it starts enabled, and
/// the field values the template gives it (fields not given keep the component's defaults).
/// A reference inside `fields` to object k of the template is an ObjectRef with index k + 1 and
/// generation 0; building the template points it at the object made for node k.
struct TemplateComponent {
    std::string type;
    bool enabled = true;
    FieldMap fields;
};

/// One object of a template, with its placement relative to its parent. Nodes are kept in an
/// order where every parent comes before its children.
struct TemplateNode {
    std::string name = "GameObject";
    std::string tag = "Untagged";
    int layer = 0;
    bool active = true;
    Vector3 position;
    float rotation = 0.0f;
    Vector3 scale = Vector3::one();
    /// Index of the parent node, -1 for a root.
    int parent = -1;
    std::vector<TemplateComponent> components;
    /// Slash path of names from the template's top, for messages.
    std::string path;

    /// The ObjectRef placeholder that stands for node `index` inside field values.
    static FieldValue::ObjectRef RefTo(int index) { return {ObjectId{static_cast<uint32_t>(index + 1), 0}}; }
    /// The node a placeholder stands for, or -1 when `ref` is not a placeholder.
    static int RefIndex(const FieldValue::ObjectRef& ref) {
        return ref.id.generation == 0 && ref.id.index > 0 ? static_cast<int>(ref.id.index) - 1 : -1;
    }
};

}  // namespace engine
