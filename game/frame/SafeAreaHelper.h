#pragma once

#include "engine/core/Component.h"

namespace game {

/// Moves a UI strip clear of a screen cut-out on the left: at its first frame the rectangle's
/// anchored x becomes L / 2 and its width delta −L, L being the left edge of the device's safe
/// area in pixels; the y values stay. Later changes of the safe area are not followed.
class SafeAreaHelper : public engine::Component {
    ENGINE_COMPONENT(SafeAreaHelper)

public:
    void Start() override;
};

}  // namespace game
