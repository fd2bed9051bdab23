/*
 * Keeps at most one entry per event type when entries are added through On, and Raise invokes the
 * entries whose type matches.
 */
#include "engine/ui/EventTrigger.h"

namespace engine {

UiEvent<>& EventTrigger::On(EventTriggerType type) {
    for (Entry& e : m_triggers) {
        if (e.m_eventID == type) return e.callback;
    }
    m_triggers.push_back({type, {}});
    return m_triggers.back().callback;
}

void EventTrigger::Raise(EventTriggerType type) {
    // By index: a call may add entries.
    for (size_t i = 0; i < m_triggers.size(); ++i) {
        if (m_triggers[i].m_eventID == type) {
            // Invoked from a copy, because a listener that calls On may reallocate m_triggers and
            // destroy the stored event mid-call.
            UiEvent<> event = m_triggers[i].callback;
            event.Invoke();
        }
    }
}

}  // namespace engine
