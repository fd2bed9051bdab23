#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/platform/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"

namespace engine {

void Selectable::Fields(FieldVisitor& v) {
    v.Field("m_interactable", m_interactable);
    v.Field("m_targetGraphic", m_targetGraphic);
    v.Field("m_key", m_key);
    v.Field("m_normalColor", m_normalColor);
    v.Field("m_highlightedColor", m_highlightedColor);
    v.Field("m_pressedColor", m_pressedColor);
    v.Field("m_disabledColor", m_disabledColor);
}

bool Selectable::IsInteractable() const {
    if (!m_interactable) return false;
    // Every control asks every frame; the groups above are looked at again only when the tree
    // above it or a group's settings changed.
    const Transform* top = &transform();
    while (top->parent()) top = top->parent();
    const GameObject* root = &top->gameObject();
    if (root == m_groupsRoot && root->subtreeRevision() == m_groupsTree && CanvasGroup::changes() == m_groupsSettings)
        return m_groupsAllow;
    m_groupsRoot = root;
    m_groupsTree = root->subtreeRevision();
    m_groupsSettings = CanvasGroup::changes();
    m_groupsAllow = GroupsAllow();
    return m_groupsAllow;
}

bool Selectable::GroupsAllow() const {
    static std::vector<CanvasGroup*> groups;  // kept between calls
    for (const Transform* t = &transform(); t; t = t->parent()) {
        t->gameObject().GetComponents(groups);
        for (CanvasGroup* group : groups) {
            if (!group->isActiveAndEnabled()) continue;
            if (!group->interactable()) return false;
            if (group->ignoreParentGroups()) return true;
        }
    }
    return true;
}

Graphic* Selectable::targetGraphic() const {
    if (Graphic* g = m_targetGraphic.Get()) return g;
    return GetComponent<Graphic>();
}

void Selectable::SetTargetGraphic(Graphic* graphic) { m_targetGraphic = graphic; }

void Selectable::SetColors(Color normal, Color highlighted, Color pressed, Color disabled) {
    m_normalColor = normal;
    m_highlightedColor = highlighted;
    m_pressedColor = pressed;
    m_disabledColor = disabled;
}

Color Selectable::CurrentTint() const {
    if (!IsInteractable()) return m_disabledColor;
    if (m_down > 0) return m_pressedColor;
    if (m_inside > 0) return m_highlightedColor;
    return m_normalColor;
}

void Selectable::OnPointerEnter(const PointerEventData&) { ++m_inside; }
void Selectable::OnPointerExit(const PointerEventData&) { m_inside = m_inside > 0 ? m_inside - 1 : 0; }
void Selectable::OnPointerDown(const PointerEventData&) { ++m_down; }
void Selectable::OnPointerUp(const PointerEventData&) { m_down = m_down > 0 ? m_down - 1 : 0; }

void Selectable::Update() {
    if (m_key.empty()) return;
    // The name is read again only when it changed (it is a field data may set).
    if (m_key != m_parsedKeyName) {
        m_parsedKeyName = m_key;
        m_parsedKey = KeyFromName(m_key);
    }
    const std::optional<KeyCode> key = m_parsedKey;
    if (!key) {
        Log::Warning("Control '" + name() + "': unknown key '" + m_key + "'; shortcut removed");
        m_key.clear();
        return;
    }
    if (Input::GetKeyDown(*key)) EventSystem::PressObject(&gameObject());
}

void Selectable::LateUpdate() {
    if (Graphic* g = targetGraphic()) g->SetStateTint(CurrentTint());
}

void Selectable::OnDisable() {
    m_inside = 0;
    m_down = 0;
    if (Graphic* g = targetGraphic()) g->SetStateTint(Color::white());
}

}  // namespace engine
