/*
 * Turns the six contact callbacks into named messages. Each callback hands its own list and a
 * pointer to its contact to Send, which resolves the listed objects one by one and messages them
 * by method name.
 */
#include "game/frame/Trigger2DHelper.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"

namespace game {

void Trigger2DHelper::TriggerHandler::Fields(engine::FieldVisitor& v) {
    v.Field("gameObject", gameObject);
    v.Field("method", method);
}

void Trigger2DHelper::Fields(engine::FieldVisitor& v) {
    v.Field("m_onTriggerEnter2D", m_onTriggerEnter2D);
    v.Field("m_onTriggerExit2D", m_onTriggerExit2D);
    v.Field("m_onTriggerStay2D", m_onTriggerStay2D);
    v.Field("m_onCollisionEnter2D", m_onCollisionEnter2D);
    v.Field("m_onCollisionExit2D", m_onCollisionExit2D);
    v.Field("m_onCollisionStay2D", m_onCollisionStay2D);
}

void Trigger2DHelper::Send(const std::vector<TriggerHandler>& handlers, const engine::MessageArg& arg) {
    // A receiver may destroy objects or edit lists: walk a copy.
    const std::vector<TriggerHandler> snapshot = handlers;
    for (const TriggerHandler& handler : snapshot) {
        // Resolved just before its own message rather than up front, as an earlier receiver in
        // this walk may have destroyed the object.
        engine::GameObject* target = handler.gameObject.Get();
        if (!target || handler.method.empty()) continue;
        target->SendMessage(handler.method, arg, true);
    }
}

void Trigger2DHelper::OnTriggerEnter2D(engine::Collider2D& other) { Send(m_onTriggerEnter2D, &other); }
void Trigger2DHelper::OnTriggerExit2D(engine::Collider2D& other) { Send(m_onTriggerExit2D, &other); }
void Trigger2DHelper::OnTriggerStay2D(engine::Collider2D& other) { Send(m_onTriggerStay2D, &other); }
// Receivers get a pointer to the caller's own record, not a copy; nothing here keeps that record
// alive after the call.
void Trigger2DHelper::OnCollisionEnter2D(const engine::Collision2D& collision) {
    Send(m_onCollisionEnter2D, &collision);
}
void Trigger2DHelper::OnCollisionExit2D(const engine::Collision2D& collision) { Send(m_onCollisionExit2D, &collision); }
void Trigger2DHelper::OnCollisionStay2D(const engine::Collision2D& collision) { Send(m_onCollisionStay2D, &collision); }

}  // namespace game
