#pragma once

#include "engine/core/Behaviour.h"

namespace game {

/// A timeline marker target that marks the rescue of a skin's character; the marker has no
/// effect of its own.
class CutSceneRescue : public engine::Behaviour {
    ENGINE_COMPONENT(CutSceneRescue)

public:
    /// The skin whose character is rescued (a skin id; the marker only names it).
    int m_skin = 0;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;

    void OnRescue() {}
};

}  // namespace game
