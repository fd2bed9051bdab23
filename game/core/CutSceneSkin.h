#pragma once

#include "engine/core/Behaviour.h"

namespace game {

/// Timeline marker target that gives the player a skin (or lends it for this run).
class CutSceneSkin : public engine::Behaviour {
    ENGINE_COMPONENT(CutSceneSkin)

public:
    /// The skin given and put on when the marker is reached (a skin id).
    int m_skin = 1;
    /// Lend the skin for this run instead of giving it.
    bool m_isTry = false;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;

    void OnSkin();
};

}  // namespace game
