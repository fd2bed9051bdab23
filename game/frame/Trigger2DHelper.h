#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace game {

/// Lets a child collider report its contacts elsewhere: each contact callback of its own
/// collider sends, in list order, a message named `method` to each listed object. Trigger
/// callbacks pass the other collider (`engine::Collider2D*`), collision callbacks the contact
/// record (`const engine::Collision2D*`); the message needs a receiver. Empty entries are
/// skipped.
class Trigger2DHelper : public engine::Component {
    ENGINE_COMPONENT(Trigger2DHelper)

public:
    /// One receiver: the target object and the name of the operation to invoke on it.
    struct TriggerHandler {
        engine::Ref<engine::GameObject> gameObject;
        std::string method;

        void Fields(engine::FieldVisitor& v);
    };

    /// Operations sent (with the other collider) when a trigger contact begins.
    std::vector<TriggerHandler> m_onTriggerEnter2D;
    /// Operations sent (with the other collider) when a trigger contact ends.
    std::vector<TriggerHandler> m_onTriggerExit2D;
    /// Operations sent (with the other collider) each step a trigger contact lasts.
    std::vector<TriggerHandler> m_onTriggerStay2D;
    /// Operations sent (with the collision) when a solid contact begins.
    std::vector<TriggerHandler> m_onCollisionEnter2D;
    /// Operations sent (with the collision) when a solid contact ends.
    std::vector<TriggerHandler> m_onCollisionExit2D;
    /// Operations sent (with the collision) every step a solid contact lasts.
    std::vector<TriggerHandler> m_onCollisionStay2D;

    void Fields(engine::FieldVisitor& v) override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;
    void OnTriggerStay2D(engine::Collider2D& other) override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
    void OnCollisionExit2D(const engine::Collision2D& collision) override;
    void OnCollisionStay2D(const engine::Collision2D& collision) override;

private:
    static void Send(const std::vector<TriggerHandler>& handlers, const engine::MessageArg& arg);
};

}  // namespace game
