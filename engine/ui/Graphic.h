#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/render/Affine2D.h"
#include "engine/render/RenderContext.h"

namespace engine {

class Canvas;
class RectTransform;

/// How a graphic is drawn this frame: the render context, the map from its local units to
/// screen pixels and the alpha of the canvas groups above it.
struct GraphicPaint {
    RenderContext& context;
    Affine2D toScreen;
    float alpha = 1.0f;
};

/// Base of the visible UI elements (Image, Text, UI skeletons): a colour, a material name and
/// whether pointer hits stop at it. Graphics draw inside their RectTransform, in hierarchy
/// order under their canvas. A hit-test target blocks what lies below it even when fully
/// transparent. A derived class that overrides Awake must call the base version.
class Graphic : public Component {
public:
    Color color() const { return m_color; }
    void SetColor(Color color) { m_color = color; }
    /// Pointer hits stop at this element (and go to it).
    bool raycastTarget() const { return m_raycastTarget; }
    void SetRaycastTarget(bool target) { m_raycastTarget = target; }
    /// "" draws normally; "grayscale" (or "grey") draws without colour.
    const std::string& material() const { return m_material; }
    void SetMaterial(std::string material) { m_material = std::move(material); }
    /// Colour multiplied in by a control's state (pressed, disabled, ...).
    Color stateTint() const { return m_stateTint; }
    void SetStateTint(Color tint) { m_stateTint = tint; }

    RectTransform* rectTransform() const;
    /// The nearest canvas above (or on) this object, or nullptr.
    Canvas* canvas() const;

    /// Draws the element.
    virtual void Paint(const GraphicPaint& paint) const = 0;
    /// True when a point in local units hits the element (default: inside its rectangle).
    virtual bool HitTest(Vector2 localPoint) const;
    /// Natural size in UI units (0 when it has none).
    virtual float preferredWidth() const { return 0.0f; }
    virtual float preferredHeight() const { return 0.0f; }

    void Fields(FieldVisitor& v) override;
    void Awake() override;

protected:
    /// The colour to draw `base` with: state tint and group alpha applied.
    Color DrawColor(Color base, float alpha) const;
    /// True when the material draws without colour.
    bool isGrayscale() const;

private:
    Color m_color = Color::white();
    bool m_raycastTarget = true;
    std::string m_material;
    Color m_stateTint = Color::white();
};

}  // namespace engine
