#pragma once

#include "engine/core/Component.h"
#include "engine/core/EnumNames.h"
#include "engine/ui/LayoutRebuilder.h"

namespace engine {

/// Sizes its rectangle to its content (a layout group's or a text's preferred or minimum
/// size), per axis, every frame before the parents lay out.
class ContentSizeFitter final : public Component {
    ENGINE_COMPONENT(ContentSizeFitter)

    enum class FitMode { Unconstrained = 0, MinSize = 1, PreferredSize = 2 };
    friend EnumNameTable EnumNamesOf(FitMode) {
        static constexpr EnumName names[] = {{"Unconstrained", FitMode::Unconstrained},
                                             {"MinSize", FitMode::MinSize},
                                             {"PreferredSize", FitMode::PreferredSize}};
        return {names};
    }

    FitMode horizontalFit() const { return m_horizontalFit; }
    FitMode verticalFit() const { return m_verticalFit; }
    void SetFit(FitMode horizontal, FitMode vertical) {
        m_horizontalFit = horizontal;
        m_verticalFit = vertical;
        LayoutRebuilder::MarkLayoutDirty(*this, LayoutRebuilder::Change::Settings);
    }

    /// Applies the fit now.
    void SetLayout();
    void Fields(FieldVisitor& v) override;

private:
    FitMode m_horizontalFit = FitMode::Unconstrained;
    FitMode m_verticalFit = FitMode::Unconstrained;
};

}  // namespace engine
