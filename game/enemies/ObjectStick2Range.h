#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class ObjectStick2;

/// The follow box of the gunner stick: the player staying in it is chased, leaving it the fighter idles.
class ObjectStick2Range final : public engine::Component {
    ENGINE_COMPONENT(ObjectStick2Range)

    /// The gunner this range belongs to (told when the player comes and goes).
    engine::Ref<ObjectStick2> m_monster;

    void Fields(engine::FieldVisitor& v) override;
    void OnTriggerStay2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;
};

}  // namespace game
