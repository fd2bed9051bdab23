#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

class ObjectTeleport;

/// The zone around a portal: a body leaving it may use the portal again.
class ObjectTeleportChild final : public engine::Behaviour {
    ENGINE_COMPONENT(ObjectTeleportChild)

    /// The gate this part belongs to (a body leaving it may be taken again).
    engine::Ref<ObjectTeleport> m_teleport;

    void Fields(engine::FieldVisitor& v) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;
};

}  // namespace game
