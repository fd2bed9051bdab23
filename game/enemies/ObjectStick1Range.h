#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class ObjectStick1;

/// The follow box of the staff fighter: the player staying in it is chased, leaving it the fighter idles.
class ObjectStick1Range final : public engine::Component {
    ENGINE_COMPONENT(ObjectStick1Range)

    /// The fighter this range belongs to (told when the player comes and goes).
    engine::Ref<ObjectStick1> m_monster;

    void Fields(engine::FieldVisitor& v) override;
    void OnTriggerStay2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;
};

}  // namespace game
