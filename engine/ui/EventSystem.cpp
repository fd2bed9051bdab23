/*
 * Turns touches and the mouse into events on UI objects, and simulates taps on given objects.
 * Process hands each pointer to ProcessPointer, which finds the top hit, then updates hover and
 * handles press, drag, release and scroll in that order. What a press began is kept per pointer id
 * in one shared map, so later frames can finish it. PressObject first checks that a tap would
 * reach the object and be accepted, then runs the same press and release functions on a temporary
 * pointer.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <map>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/platform/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiFrame.h"

namespace engine {

namespace {

// The state of one pointer between frames. Objects are held through Ref and looked up again on
// use, because they may be destroyed between a press and its release.
struct PointerState {
    PointerEventData data;
    std::vector<Ref<GameObject>> hovered;
    Ref<GameObject> press;
    Ref<GameObject> drag;
    bool down = false;
};

// Keyed by pointer id. A std::map keeps references to an entry valid while others are added or
// removed.
std::map<int, PointerState>& Pointers() {
    static std::map<int, PointerState> pointers;
    return pointers;
}

// Sends an event to every enabled component of the object that handles it.
template <class Handler, class Call>
bool Execute(GameObject* object, Call call) {
    if (!object || !object->activeInHierarchy()) return false;
    // Ids are gathered before any call, because a handler may destroy or disable components. Each
    // is resolved again just before its turn, and one that is gone or disabled by then is skipped.
    // The result tells whether a handler was there at the start, not whether a call was made.
    std::vector<ObjectId> ids;
    for (Component* c : object->GetAllComponents()) {
        if (c->isActiveAndEnabled() && dynamic_cast<Handler*>(c)) ids.push_back(c->id());
    }
    for (ObjectId id : ids) {
        auto* c = dynamic_cast<Component*>(Object::Resolve(id));
        if (c && c->isActiveAndEnabled()) call(*dynamic_cast<Handler*>(c));
    }
    return !ids.empty();
}

template <class Handler>
bool Handles(GameObject& object) {
    for (Component* c : object.GetAllComponents()) {
        if (c->isActiveAndEnabled() && dynamic_cast<Handler*>(c)) return true;
    }
    return false;
}

// The nearest object, from `object` up, that handles the event.
template <class Handler>
GameObject* FindHandler(GameObject* object) {
    for (Transform* t = object ? &object->transform() : nullptr; t; t = t->parent()) {
        // Disabled components do not count as handlers, so the search goes on to the parent of an
        // object that has only those.
        if (Handles<Handler>(t->gameObject())) return &t->gameObject();
    }
    return nullptr;
}

std::vector<GameObject*> Chain(GameObject* hit) {
    std::vector<GameObject*> chain;
    // Runs from the hit object up to its root, and is empty when nothing was hit.
    for (Transform* t = hit ? &hit->transform() : nullptr; t; t = t->parent()) chain.push_back(&t->gameObject());
    return chain;
}

void UpdateHover(PointerState& p, GameObject* hit) {
    std::vector<GameObject*> now = Chain(hit);
    std::vector<Ref<GameObject>> before = std::move(p.hovered);
    p.hovered.clear();
    p.data.pointerEnter = hit;
    // Objects in both the old and the new chain get no event. Moving from child B to child C of
    // the same parent A sends exit to B and enter to C, and nothing to A.
    for (const Ref<GameObject>& old : before) {
        GameObject* o = old.Get();
        if (o && std::find(now.begin(), now.end(), o) == now.end()) {
            Execute<IPointerExitHandler>(o, [&](IPointerExitHandler& h) { h.OnPointerExit(p.data); });
        }
    }
    for (GameObject* o : now) {
        bool was = std::any_of(before.begin(), before.end(), [o](const Ref<GameObject>& r) { return r.Get() == o; });
        if (!was) Execute<IPointerEnterHandler>(o, [&](IPointerEnterHandler& h) { h.OnPointerEnter(p.data); });
    }
    for (GameObject* o : Chain(hit)) {
        if (Object::IsAlive(o->id())) p.hovered.push_back(o);
    }
}

void PressPointer(PointerState& p, GameObject* hit) {
    p.down = true;
    p.data.pressPosition = p.data.position;
    p.data.eligibleForClick = true;
    p.data.dragging = false;
    // The move to the press position is not a drag movement, so handlers of the press see no
    // delta.
    p.data.delta = Vector2::zero();
    GameObject* target = FindHandler<IPointerDownHandler>(hit);
    if (target) {
        p.data.pointerPress = target;
        Execute<IPointerDownHandler>(target, [&](IPointerDownHandler& h) { h.OnPointerDown(p.data); });
    } else {
        // With no pointer-down handler, the nearest click handler becomes the press target, so
        // that the release can match it. It is sent no down event.
        target = FindHandler<IPointerClickHandler>(hit);
    }
    p.press = target;
    // Looked up apart from the press target, so a press on a button inside a draggable parent can
    // still turn into a drag of that parent.
    p.drag = FindHandler<IDragHandler>(hit);
}

void Drag(PointerState& p) {
    GameObject* drag = p.drag.Get();
    if (!drag) return;
    p.data.pointerDrag = drag;
    // Measured from where the press began, not from the last frame, so slow movement adds up until
    // it reaches the threshold.
    if (!p.data.dragging && Vector2::Distance(p.data.position, p.data.pressPosition) >= EventSystem::dragThreshold) {
        Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(p.data); });
        p.data.dragging = true;
        GameObject* press = p.press.Get();
        // When the drag belongs to another object, the pressed one gets its pointer up now and is
        // forgotten, so the release sends it neither a second up nor a click.
        if (press && press != drag) {
            p.data.pointerPress = press;
            Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(p.data); });
            p.press.Reset();
        }
        // A drag that has begun rules out the click, even when the pressed and the dragged object
        // are the same.
        p.data.eligibleForClick = false;
    }
    if (p.data.dragging && p.data.delta != Vector2::zero()) {
        Execute<IDragHandler>(drag, [&](IDragHandler& h) { h.OnDrag(p.data); });
    }
}

void ReleasePointer(PointerState& p, GameObject* hit) {
    GameObject* press = p.press.Get();
    p.data.pointerPress = press;
    if (press) Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(p.data); });
    // Searched from where the pointer is released. Sliding from a button's label to its icon still
    // clicks, as both lead up to the same handler, while releasing over another button does not.
    GameObject* clickHandler = FindHandler<IPointerClickHandler>(hit);
    if (press && press == clickHandler && p.data.eligibleForClick) {
        Execute<IPointerClickHandler>(press, [&](IPointerClickHandler& h) { h.OnPointerClick(p.data); });
    }
    // End of drag comes after the pointer up, and only when the movement passed the threshold.
    if (p.data.dragging) {
        if (GameObject* drag = p.drag.Get()) {
            Execute<IEndDragHandler>(drag, [&](IEndDragHandler& h) { h.OnEndDrag(p.data); });
        }
    }
    p.down = false;
    p.press.Reset();
    p.drag.Reset();
    p.data.dragging = false;
    p.data.pointerPress = nullptr;
    p.data.pointerDrag = nullptr;
    p.data.eligibleForClick = false;
}

// The object a press at `hit` goes to, chosen as a tap chooses it: the nearest handler of pointer
// down, else the nearest handler of click.
GameObject* PressTarget(GameObject* hit) {
    if (GameObject* down = FindHandler<IPointerDownHandler>(hit)) return down;
    return FindHandler<IPointerClickHandler>(hit);
}

// A control on `target` that takes no press now: switched off itself or by a canvas group above.
// A plain handler has no such flag: a tap reaches it whatever the groups above say.
const Selectable* RefusingControl(const GameObject& target) {
    std::vector<Selectable*> controls;
    target.GetComponents(controls);
    for (const Selectable* control : controls) {
        if (control->isActiveAndEnabled() && !control->IsInteractable()) return control;
    }
    return nullptr;
}

// The owner of the first enabled canvas group from `object` up that `picks`, stopping at a group
// that ignores its parents (as the groups combine for hits and interaction). For log lines.
template <class Pick>
const GameObject* GroupOwner(const GameObject& object, Pick picks) {
    std::vector<CanvasGroup*> groups;
    for (const Transform* t = &object.transform(); t; t = t->parent()) {
        t->gameObject().GetComponents(groups);
        for (const CanvasGroup* group : groups) {
            if (!group->isActiveAndEnabled()) continue;
            // Tested before the stop below, so a group that ignores its parents still counts
            // itself.
            if (picks(*group)) return &t->gameObject();
            if (group->ignoreParentGroups()) return nullptr;
        }
    }
    return nullptr;
}

std::string Quoted(const GameObject& object) { return "'" + object.name + "'"; }

// The highest switched-off object from `object` up: the one that would have to be shown first.
const GameObject& OutermostInactive(const GameObject& object) {
    const GameObject* off = &object;
    for (const Transform* t = &object.transform(); t; t = t->parent()) {
        // Higher objects overwrite lower ones: with both a panel and its button switched off, the
        // panel is returned.
        if (!t->gameObject().activeSelf()) off = &t->gameObject();
    }
    return *off;
}

std::string NotInteractableCause(const Selectable& control) {
    const std::string name = Quoted(control.gameObject());
    const GameObject* owner =
        control.interactable()
            ? GroupOwner(control.gameObject(), [](const CanvasGroup& g) { return !g.interactable(); })
            : nullptr;
    if (owner) return "the canvas group of " + Quoted(*owner) + " makes " + name + " not interactable";
    return name + " is not interactable";
}

std::string CoveredCause(const GameObject& object, const std::optional<UiRaycastHit>& hit) {
    // Asked before the hit is named: under a group that lets taps through, whatever was hit is not
    // the reason the object was missed.
    if (const GameObject* owner = GroupOwner(object, [](const CanvasGroup& g) { return !g.blocksRaycasts(); }))
        return "hidden: the canvas group of " + Quoted(*owner) + " lets taps through";
    return "covered by " + (hit ? Quoted(*hit->object) : std::string("nothing that takes hits"));
}

void MoveTo(PointerState& p, Vector2 position, const std::optional<UiRaycastHit>& hit) {
    // Must come before the position is overwritten, as it is the difference from the last one.
    p.data.delta = position - p.data.position;
    p.data.position = position;
    p.data.eventCamera = hit ? hit->camera : nullptr;
}

void ProcessPointer(int id, Vector2 position, bool pressed, bool released, bool hovers, Vector2 scroll) {
    PointerState& p = Pointers()[id];
    p.data.pointerId = id;
    p.data.button = 0;
    std::optional<UiRaycastHit> hit = UiFrame::Current().RaycastTop(position);
    GameObject* object = hit ? hit->object : nullptr;
    MoveTo(p, position, hit);
    p.data.scrollDelta = scroll;
    // The mouse updates hover every frame, a finger only while it presses. Running this before the
    // press makes enter arrive ahead of down.
    if (hovers || p.down || pressed) UpdateHover(p, object);
    if (pressed) PressPointer(p, object);
    // Skipped in the frame of the press, so a drag starts in the next frame at the earliest.
    if (p.down && !pressed) Drag(p);
    // A pointer pressed and released within one frame passes through both steps, so a quick tap
    // still clicks.
    if (released && p.down) ReleasePointer(p, object);
    if (scroll != Vector2::zero()) {
        if (GameObject* target = FindHandler<IScrollHandler>(object)) {
            Execute<IScrollHandler>(target, [&](IScrollHandler& h) { h.OnScroll(p.data); });
        }
    }
    // A lifted finger no longer exists, so what it hovered gets its exit and the entry is removed.
    // This stays last because p refers to that entry.
    if (released && !hovers) {
        UpdateHover(p, nullptr);
        Pointers().erase(id);
    }
}

}  // namespace

void EventSystem::Process() {
    bool fingers = false;
    std::vector<int> live;
    for (const Touch& t : Input::touches()) {
        // The mouse is handled on its own path below, so a touch made from it would be processed
        // twice.
        if (t.fromMouse) continue;
        fingers = true;
        live.push_back(t.fingerId);
        bool began = t.phase == TouchPhase::Began;
        bool ended = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
        ProcessPointer(t.fingerId, t.position, began, ended, false, {});
    }
    // Fingers that vanished without an end (focus lost): let go of everything.
    for (auto it = Pointers().begin(); it != Pointers().end();) {
        bool finger = it->first != PointerEventData::MOUSE_ID;
        if (finger && std::find(live.begin(), live.end(), it->first) == live.end()) {
            UpdateHover(it->second, nullptr);
            it = Pointers().erase(it);
        } else {
            ++it;
        }
    }
    // While there is a real touch the mouse is left out, so one gesture does not arrive from two
    // pointers.
    if (fingers || !Input::mousePresent()) return;
    ProcessPointer(PointerEventData::MOUSE_ID, Input::mousePosition(), Input::GetMouseButtonDown(Input::LEFT_BUTTON),
                   Input::GetMouseButtonUp(Input::LEFT_BUTTON), true, Input::mouseScrollDelta());
}

// Forgets every pointer without sending exit, up or end of drag.
void EventSystem::Reset() { Pointers().clear(); }

GameObject* EventSystem::RaycastTop(Vector2 screen) {
    std::optional<UiRaycastHit> hit = UiFrame::Current().RaycastTop(screen);
    return hit ? hit->object : nullptr;
}

std::vector<GameObject*> EventSystem::RaycastAll(Vector2 screen) {
    std::vector<GameObject*> out;
    for (const UiRaycastHit& h : UiFrame::Current().RaycastAll(screen)) out.push_back(h.object);
    return out;
}

bool EventSystem::IsPointerOverGameObject(int pointerId) {
    // Uses the position last processed for the pointer. An unknown id, such as that of a finger
    // already lifted, gives false.
    auto it = Pointers().find(pointerId);
    if (it == Pointers().end()) return false;
    return RaycastTop(it->second.data.position) != nullptr;
}

const char* EventSystem::ResultName(PressResult result) {
    switch (result) {
        case PressResult::Clicked:
            return "clicked";
        case PressResult::NotInteractable:
            return "not interactable";
        case PressResult::NotFound:
            return "not found";
        case PressResult::Inactive:
            return "inactive";
        case PressResult::NotUi:
            return "not a UI element";
        case PressResult::Blocked:
            return "covered";
    }
    return "?";
}

PressResult EventSystem::Press(std::string_view path) {
    GameObject* object = GameObject::Find(path);
    if (!object) {
        Log::Warning("Press '" + std::string(path) + "': no active object there");
        return PressResult::NotFound;
    }
    return PressObject(object);
}

PressResult EventSystem::PressObject(GameObject* object) {
    if (!object) return PressResult::NotFound;
    if (!object->activeInHierarchy()) {
        Log::Warning("Press " + Quoted(*object) + ": " + Quoted(OutermostInactive(*object)) + " is not active");
        return PressResult::Inactive;
    }
    auto* rect = object->GetComponent<RectTransform>();
    if (!rect) {
        Log::Warning("Press " + Quoted(*object) + ": not a UI element");
        return PressResult::NotUi;
    }
    UiFrame::Current().Build();
    Vector2 centre = RectTransformUtility::ScreenRect(*rect).center();
    std::optional<UiRaycastHit> hit = UiFrame::Current().RaycastTop(centre);
    // A hit on a descendant counts too, since a button's label may be what lies on top at its
    // centre.
    bool reaches = hit && (hit->object == object || hit->object->transform().IsChildOf(object->transform()));
    if (!reaches) {
        Log::Warning("Press " + Quoted(*object) + ": " + CoveredCause(*object, hit));
        return PressResult::Blocked;
    }
    // Refused before anything is sent: a control that is not interactable gets no down, up or click.
    GameObject* target = PressTarget(hit->object);
    if (const Selectable* control = target ? RefusingControl(*target) : nullptr) {
        Log::Warning("Press " + Quoted(*object) + ": " + NotInteractableCause(*control));
        return PressResult::NotInteractable;
    }
    // Kept out of the shared map, so real pointers keep their hover and press. The press and
    // release share one position, and no hover or drag events are sent.
    PointerState p;
    p.data.pointerId = -2;  // a pointer of its own, apart from the mouse and fingers
    MoveTo(p, centre, hit);
    PressPointer(p, hit->object);
    ReleasePointer(p, hit->object);
    return PressResult::Clicked;
}

}  // namespace engine
