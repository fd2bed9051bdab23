#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

class ObjectTransferPort;

/// The zone around a wave portal: a body leaving it may use the portal again.
class ObjectTransferPortChild final : public engine::Behaviour {
    ENGINE_COMPONENT(ObjectTransferPortChild)

    /// The port this part belongs to (a body leaving it may be taken again).
    engine::Ref<ObjectTransferPort> m_teleport;

    void Fields(engine::FieldVisitor& v) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;
};

}  // namespace game
