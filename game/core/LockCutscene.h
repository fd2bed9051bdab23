#pragma once

#include "engine/core/Behaviour.h"

namespace game {

/// Keeps its object only on the first map level: elsewhere it switches the object off at its
/// first frame.
class LockCutscene : public engine::Behaviour {
    ENGINE_COMPONENT(LockCutscene)

public:
    void Start() override;
};

}  // namespace game
