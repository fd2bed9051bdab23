#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace game {

/// Tells another object, once, that this object's renderer came into view: the message
/// `m_action` (no argument, no receiver required) goes to `m_targetObject` the first time.
class BecomeVisibleHelper : public engine::Component {
    ENGINE_COMPONENT(BecomeVisibleHelper)

public:
    /// The object told when this one first comes into view.
    engine::Ref<engine::GameObject> m_targetObject;
    /// The operation sent to `m_targetObject` (an operation name, no argument).
    std::string m_action;
    /// The message has gone.
    bool m_isSend = false;

    void Fields(engine::FieldVisitor& v) override;
    void OnBecameVisible() override;
};

}  // namespace game
