#pragma once

#include "engine/core/Component.h"

namespace engine {

/// Keeps its rectangle on the part of the screen free of notches and rounded corners
/// (Device::safeArea): its anchors follow the safe area every frame.
class SafeArea final : public Component {
    ENGINE_COMPONENT(SafeArea)

    /// Applies the current safe area now.
    void SetLayout();
};

}  // namespace engine
