/*
 * A stored call to a named method on a target object, sent as a message with either a stored
 * argument or one given by the caller.
 */
#include "engine/ui/PersistentCall.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"

namespace engine {

void PersistentCall::Fields(FieldVisitor& v) {
    v.Field("m_target", m_target);
    v.Field("m_method", m_method);
    v.Field("m_argument", m_argument);
    v.Field("m_intArgument", m_intArgument);
    v.Field("m_floatArgument", m_floatArgument);
    v.Field("m_stringArgument", m_stringArgument);
    v.Field("m_boolArgument", m_boolArgument);
}

// The target is looked up at each call, so one destroyed in the meantime gives a warning instead
// of a call. An empty method name returns before that, without a warning.
void PersistentCall::Invoke(const MessageArg& dynamic) const {
    if (m_method.empty()) return;
    GameObject* target = m_target.Get();
    if (!target) {
        Log::Warning("UI call '" + m_method + "' has no target (missing or destroyed); skipped");
        return;
    }
    // The stored kind picks exactly one argument. The value passed in is used only for Dynamic;
    // the other kinds ignore it.
    switch (m_argument) {
        case PersistentArgument::None:
            target->SendMessage(m_method);
            break;
        case PersistentArgument::Int:
            target->SendMessage(m_method, m_intArgument);
            break;
        case PersistentArgument::Float:
            target->SendMessage(m_method, m_floatArgument);
            break;
        case PersistentArgument::String:
            target->SendMessage(m_method, m_stringArgument);
            break;
        case PersistentArgument::Bool:
            target->SendMessage(m_method, m_boolArgument);
            break;
        case PersistentArgument::Dynamic:
            target->SendMessage(m_method, dynamic);
            break;
    }
}

}  // namespace engine
