#pragma once

#include "engine/ui/PointerEventData.h"

namespace engine {

// Pointer events a component answers by deriving from the matching interface. The event system
// sends an event to every enabled component of the chosen object that implements it. Enter and
// exit go to every object the pointer comes onto or leaves (the hit element and its parents);
// down, click and drag go to the nearest object, from the hit element up, that handles them.

/// The pointer came onto the object or one of its children.
class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(const PointerEventData& data) = 0;
};

/// The pointer left the object (for a finger: also when it is lifted).
class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(const PointerEventData& data) = 0;
};

/// A press began on the object.
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& data) = 0;
};

/// The press that began on the object ended (wherever the pointer is).
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& data) = 0;
};

/// Pressed and released on the same object, without dragging.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& data) = 0;
};

/// A press moved farther than the drag threshold.
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(const PointerEventData& data) = 0;
};

/// Each move while dragging.
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(const PointerEventData& data) = 0;
};

/// The drag ended.
class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(const PointerEventData& data) = 0;
};

/// The mouse wheel turned over the object.
class IScrollHandler {
public:
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(const PointerEventData& data) = 0;
};

}  // namespace engine
