#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/EnumNames.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/UiEvent.h"

namespace engine {

/// Pointer events an EventTrigger can forward.
enum class EventTriggerType {
    PointerEnter = 0,
    PointerExit = 1,
    PointerDown = 2,
    PointerUp = 3,
    PointerClick = 4,
    Drag = 5,
    Scroll = 7,
    BeginDrag = 13,
    EndDrag = 14,
};
inline EnumNameTable EnumNamesOf(EventTriggerType) {
    static constexpr EnumName names[] = {{"PointerEnter", EventTriggerType::PointerEnter},
                                         {"PointerExit", EventTriggerType::PointerExit},
                                         {"PointerDown", EventTriggerType::PointerDown},
                                         {"PointerUp", EventTriggerType::PointerUp},
                                         {"PointerClick", EventTriggerType::PointerClick},
                                         {"Drag", EventTriggerType::Drag},
                                         {"Scroll", EventTriggerType::Scroll},
                                         {"BeginDrag", EventTriggerType::BeginDrag},
                                         {"EndDrag", EventTriggerType::EndDrag}};
    return {names};
}

/// Forwards pointer events of its object to operations named in data (or to listeners added
/// at run time): "on pointer enter call OnLeftPointerEnter on ../input". Like any handler of
/// all pointer events, it stops those events from reaching its parents.
class EventTrigger final : public Component,
                           public IPointerEnterHandler,
                           public IPointerExitHandler,
                           public IPointerDownHandler,
                           public IPointerUpHandler,
                           public IPointerClickHandler,
                           public IBeginDragHandler,
                           public IDragHandler,
                           public IEndDragHandler,
                           public IScrollHandler {
    ENGINE_COMPONENT(EventTrigger)

    /// One event and the calls it makes.
    struct Entry {
        EventTriggerType m_eventID = EventTriggerType::PointerClick;
        UiEvent<> callback;
        void Fields(FieldVisitor& v) {
            v.Field("m_eventID", m_eventID);
            v.Field("m_callbacks", callback.persistentCalls());
        }
    };

    std::vector<Entry>& triggers() { return m_triggers; }
    /// The event of one type (added when missing), for adding calls or listeners.
    UiEvent<>& On(EventTriggerType type);

    void OnPointerEnter(const PointerEventData&) override { Raise(EventTriggerType::PointerEnter); }
    void OnPointerExit(const PointerEventData&) override { Raise(EventTriggerType::PointerExit); }
    void OnPointerDown(const PointerEventData&) override { Raise(EventTriggerType::PointerDown); }
    void OnPointerUp(const PointerEventData&) override { Raise(EventTriggerType::PointerUp); }
    void OnPointerClick(const PointerEventData&) override { Raise(EventTriggerType::PointerClick); }
    void OnBeginDrag(const PointerEventData&) override { Raise(EventTriggerType::BeginDrag); }
    void OnDrag(const PointerEventData&) override { Raise(EventTriggerType::Drag); }
    void OnEndDrag(const PointerEventData&) override { Raise(EventTriggerType::EndDrag); }
    void OnScroll(const PointerEventData&) override { Raise(EventTriggerType::Scroll); }

    void Fields(FieldVisitor& v) override { v.Field("m_triggers", m_triggers); }

private:
    void Raise(EventTriggerType type);

    std::vector<Entry> m_triggers;
};

}  // namespace engine
