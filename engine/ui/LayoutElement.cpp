/*
 * Passes the layout overrides to a field visitor by name; unlike the setters, this function does
 * not itself mark the layout dirty.
 */
#include "engine/ui/LayoutElement.h"

namespace engine {

void LayoutElement::Fields(FieldVisitor& v) {
    v.Field("m_ignoreLayout", m_ignoreLayout);
    v.Field("m_minWidth", m_minWidth);
    v.Field("m_minHeight", m_minHeight);
    v.Field("m_preferredWidth", m_preferredWidth);
    v.Field("m_preferredHeight", m_preferredHeight);
    v.Field("m_flexibleWidth", m_flexibleWidth);
    v.Field("m_flexibleHeight", m_flexibleHeight);
}

}  // namespace engine
