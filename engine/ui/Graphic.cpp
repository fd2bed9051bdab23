/*
 * Supplies the shared behaviour of visible UI elements: a rectangle ensured on waking, the search
 * for their canvas, a rectangular hit test and the tinting of draw colours.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpritePainter.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Graphic::Fields(FieldVisitor& v) {
    v.Field("m_color", m_color);
    v.Field("m_raycastTarget", m_raycastTarget);
    v.Field("m_material", m_material);
}

void Graphic::Awake() {
    if (!GetComponent<RectTransform>()) gameObject().AddComponent<RectTransform>();
}

RectTransform* Graphic::rectTransform() const { return GetComponent<RectTransform>(); }

Canvas* Graphic::canvas() const {
    // Starts at the object itself, so a canvas on the same object wins over one on a parent.
    for (const Transform* t = &transform(); t; t = t->parent()) {
        if (auto* c = t->GetComponent<Canvas>()) return c;
    }
    return nullptr;
}

bool Graphic::HitTest(Vector2 localPoint) const {
    RectTransform* rt = rectTransform();
    return rt && rt->rect().Contains(localPoint);
}

Color Graphic::DrawColor(Color base, float alpha) const {
    Color c = SpritePainter::Multiply(base, m_stateTint);
    // Alpha multiplies: a tinted alpha of 0.5 under a group alpha of 0.5 draws at 0.25.
    c.a *= alpha;
    return c;
}

bool Graphic::isGrayscale() const { return m_material == "grayscale" || m_material == "grey" || m_material == "gray"; }

}  // namespace engine
