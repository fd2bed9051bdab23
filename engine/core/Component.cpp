/*
 * Moves a component through its life cycle and answers named messages. Activate and Deactivate
 * pair OnEnable with OnDisable through one flag and enter or leave the frame loop alongside;
 * SetEnabled calls them only while the object is active in the hierarchy.
 */
#include "engine/core/Component.h"

#include "engine/core/EngineLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {

Component::~Component() {
    if (m_loopIndex >= 0) {
        if (EngineLoop* loop = EngineLoop::Current()) loop->Unregister(*this);
    }
}

Transform& Component::transform() const { return m_gameObject->transform(); }
const std::string& Component::name() const { return m_gameObject->name; }
const std::string& Component::tag() const { return m_gameObject->tag; }
bool Component::CompareTag(std::string_view other) const { return m_gameObject->tag == other; }

void Component::SetEnabled(bool enabled) {
    if (m_enabled == enabled) return;
    m_enabled = enabled;
    GameObject::StructureChanged(m_gameObject);
    // Without an active object only the setting is stored; Activate reads it later.
    if (!m_gameObject || !m_gameObject->activeInHierarchy() || m_destroyed) return;
    if (enabled)
        Activate();
    else
        Deactivate();
}

void Component::Activate() {
    if (m_destroyed) return;
    if (!m_awoken) {
        // Set before the call, so an Awake that switches its own component on cannot run Awake
        // again.
        m_awoken = true;
        Awake();
        if (!m_gameObject->activeInHierarchy()) return;  // Awake switched its object off
    }
    // Read after Awake, which may have switched the component off or already enabled it through
    // SetEnabled.
    if (m_enabled && !m_enableCalled) {
        m_enableCalled = true;
        if (EngineLoop* loop = EngineLoop::Current()) loop->Register(*this);
        OnEnable();
    }
}

void Component::Deactivate() {
    // Sequences end only when the object is inactive. Switching off just the component leaves them
    // running.
    if (m_startedRoutines && !m_gameObject->activeInHierarchy()) {
        if (EngineLoop* loop = EngineLoop::Current()) loop->StopSequencesOf(id());
    }
    if (!m_enableCalled) return;
    m_enableCalled = false;
    if (EngineLoop* loop = EngineLoop::Current()) loop->Unregister(*this);
    OnDisable();
}

void Component::AddMessage(std::string name, std::function<bool(Component&, const MessageArg&, std::string&)> call) {
    if (!m_messages) m_messages = std::make_unique<std::vector<MessageHandler>>();
    m_messages->push_back({std::move(name), std::move(call)});
}

bool Component::ReceiveMessage(std::string_view name, const MessageArg& arg, std::string& error) {
    if (!m_messages) return false;
    for (const MessageHandler& handler : *m_messages) {
        // The first handler registered under a name wins; later ones with the same name are not
        // reached.
        if (handler.name == name) return handler.call(*this, arg, error);
    }
    return false;
}

bool Component::SendMessage(std::string_view name, const MessageArg& arg, bool requireReceiver) const {
    return m_gameObject->SendMessage(name, arg, requireReceiver);
}

}  // namespace engine
