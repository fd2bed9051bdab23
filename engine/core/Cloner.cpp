/*
 * Copies an object tree in three steps that must run in order: Copy builds dormant objects and
 * components and records each original with its copy, CopyFields fills in the values through that
 * record, and Wake starts the result. Fields wait for the second step because a reference may
 * point to a part of the tree that is built later.
 */
#include "engine/core/Cloner.h"

#include "engine/core/FieldReader.h"
#include "engine/core/FieldWriter.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"

namespace engine {

GameObject& Cloner::Copy(const GameObject& original, Transform* parent) { return CopyTree(original, parent); }

GameObject& Cloner::CopyTree(const GameObject& original, Transform* parent) {
    GameObject& copy = GameObject::CreateDormant(original.name, parent);
    copy.tag = original.tag;
    copy.layer = original.layer;
    copy.m_activeSelf = original.m_activeSelf;
    Transform& from = original.transform();
    Transform& to = copy.transform();
    to.SetLocalPosition(from.localPosition());
    to.SetLocalRotationZ(from.localRotationZ());
    to.SetLocalScale(from.localScale());
    m_map[&original] = &copy;
    m_map[&from] = &to;
    for (size_t i = 1; i < original.m_components.size(); ++i) {
        const Component& source = *original.m_components[i];
        std::unique_ptr<Component> made = source.CreateSame();
        // A component that cannot be made gets no map entry, so references to it keep pointing at
        // the original.
        if (!made) {
            Log::Error("Cannot copy component " + std::string(source.TypeName()) + " of '" + original.name + "'");
            continue;
        }
        // Set directly, not through SetEnabled, so no life-cycle hook runs on the unfinished copy.
        made->m_enabled = source.m_enabled;
        Component* added = copy.AddComponent(std::move(made));
        m_map[&source] = added;
        m_components.emplace_back(&source, added);
    }
    for (int i = 0; i < from.childCount(); ++i) CopyTree(from.GetChild(i)->gameObject(), &to);
    return copy;
}

Object* Cloner::Map(Object* original) const {
    auto it = m_map.find(original);
    // Objects outside the copied tree are shared: a reference to them stays as it is.
    return it != m_map.end() ? it->second : original;
}

void Cloner::CopyFields() {
    for (const auto& [from, to] : m_components) {
        FieldMap values = FieldReader::Read(const_cast<Component&>(*from));
        auto errors = FieldWriter::Write(*to, values, [this](Object* o) { return Map(o); });
        for (const std::string& e : errors) Log::Error("Copying " + std::string(to->TypeName()) + ": " + e);
    }
}

void Cloner::Wake(GameObject& copy) {
    // Every copied object was made dormant; wake them from the top.
    std::vector<GameObject*> tree{&copy};
    // The list grows while it is walked, so it is indexed; push_back would invalidate iterators.
    for (size_t i = 0; i < tree.size(); ++i) {
        tree[i]->m_dormant = false;
        for (int c = 0; c < tree[i]->ChildCount(); ++c) tree.push_back(&tree[i]->ChildAt(c));
    }
    copy.WakeDormant();
}

}  // namespace engine
