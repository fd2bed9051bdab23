#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/input/KeyCode.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {

class Graphic;

/// Base of the controls (Button, Toggle, Slider): an interactable flag (also switched off by a
/// canvas group above), a target graphic tinted by the control's state (normal, highlighted,
/// pressed, disabled), and an optional keyboard key that presses it as a click at its centre
/// would (so a control hidden under a popup is not pressed). A derived class that overrides
/// Awake, Update or LateUpdate must call the base version.
class Selectable : public Component,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public IPointerDownHandler,
                   public IPointerUpHandler {
public:
    bool interactable() const { return m_interactable; }
    void SetInteractable(bool interactable) { m_interactable = interactable; }
    /// Its own flag and every canvas group above allow interaction.
    bool IsInteractable() const;
    /// The graphic tinted by state (the Graphic on the same object unless set).
    Graphic* targetGraphic() const;
    void SetTargetGraphic(Graphic* graphic);
    /// Key that presses the control ("Space", "Return", "Escape", ...); empty: none.
    const std::string& shortcutKey() const { return m_key; }
    void SetShortcutKey(std::string key) { m_key = std::move(key); }

    Color normalColor() const { return m_normalColor; }
    Color highlightedColor() const { return m_highlightedColor; }
    Color pressedColor() const { return m_pressedColor; }
    Color disabledColor() const { return m_disabledColor; }
    void SetColors(Color normal, Color highlighted, Color pressed, Color disabled);
    /// The tint of the current state.
    Color CurrentTint() const;
    bool isPointerInside() const { return m_inside > 0; }
    bool isPointerDown() const { return m_down > 0; }

    void OnPointerEnter(const PointerEventData& data) override;
    void OnPointerExit(const PointerEventData& data) override;
    void OnPointerDown(const PointerEventData& data) override;
    void OnPointerUp(const PointerEventData& data) override;

    void Fields(FieldVisitor& v) override;
    void Update() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    /// The canvas groups above allow interaction (walked now).
    bool GroupsAllow() const;
    bool m_interactable = true;
    Ref<Graphic> m_targetGraphic;
    std::string m_key;
    std::string m_parsedKeyName;  // m_key as it was when m_parsedKey was read from it
    std::optional<KeyCode> m_parsedKey;
    Color m_normalColor = Color::white();
    Color m_highlightedColor{0.96f, 0.96f, 0.96f, 1.0f};
    Color m_pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    Color m_disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    int m_inside = 0;
    int m_down = 0;
    // What the canvas groups above said last, and what they stood on: the top of the tree,
    // its subtree revision (it moves with any group above added, removed or switched, and
    // with this control moved) and the groups' settings count.
    mutable bool m_groupsAllow = true;
    mutable const GameObject* m_groupsRoot = nullptr;
    mutable uint64_t m_groupsTree = ~0ull;
    mutable uint64_t m_groupsSettings = ~0ull;
};

}  // namespace engine
