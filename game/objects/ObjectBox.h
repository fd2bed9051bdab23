#pragma once

#include "engine/core/Behaviour.h"

namespace game {

/// A box, fixed or pushable; its zone (`ObjectBoxChild`) carries the player standing on it.
class ObjectBox final : public engine::Behaviour {
    ENGINE_COMPONENT(ObjectBox)

    /// The player can push the box (false: it stays put).
    bool m_isPush = false;

    void Fields(engine::FieldVisitor& v) override;
    bool IsPush() const { return m_isPush; }
};

}  // namespace game
