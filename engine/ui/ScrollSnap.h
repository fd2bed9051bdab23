#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class ScrollRect;

/// Page snapping for a scroll view: the active children of its content are pages, and the
/// view settles with one page centred. GoToScreen glides there (real time); a drag that ends
/// farther than the swipe threshold turns one page, a shorter one settles on the nearest page.
/// The current page changes (and onPageChanged is raised) when a page is chosen or, while
/// dragging, when another page comes nearest.
class ScrollSnap final : public Component, public IBeginDragHandler, public IEndDragHandler {
    ENGINE_COMPONENT(ScrollSnap)

    /// The scroll view (the one on the same object unless set).
    ScrollRect* scrollRect() const;
    void SetScrollRect(ScrollRect* scroll);
    bool vertical() const { return m_vertical; }
    void SetVertical(bool vertical) { m_vertical = vertical; }
    /// Page shown at the first frame.
    int startingScreen() const { return m_startingScreen; }
    void SetStartingScreen(int page) { m_startingScreen = page; }
    /// How fast the view glides to a page (per second).
    float transitionSpeed() const { return m_transitionSpeed; }
    void SetTransitionSpeed(float speed) { m_transitionSpeed = speed; }

    int currentPage() const { return m_currentPage; }
    int pageCount() const;
    /// True while gliding to a page.
    bool isMoving() const { return m_moving; }
    /// Glides to a page (clamped to the pages there are).
    void GoToScreen(int page);
    /// Shows a page at once.
    void JumpToScreen(int page);
    void NextScreen() { GoToScreen(m_currentPage + 1); }
    void PreviousScreen() { GoToScreen(m_currentPage - 1); }
    /// Raised with the new page when the current page changes.
    UiEvent<int>& onPageChanged() { return m_onPageChanged; }

    void OnBeginDrag(const PointerEventData& data) override;
    void OnEndDrag(const PointerEventData& data) override;
    void Start() override;
    void LateUpdate() override;
    void Fields(FieldVisitor& v) override;

private:
    /// Content position that centres a page; false when there is no such page.
    bool TargetFor(int page, Vector2& position) const;
    int NearestPage() const;
    void SetCurrent(int page);

    Ref<ScrollRect> m_scrollRect;
    bool m_vertical = false;
    int m_startingScreen = 0;
    float m_transitionSpeed = 7.5f;
    float m_swipeThreshold = 100.0f;
    UiEvent<int> m_onPageChanged;

    int m_currentPage = 0;
    bool m_moving = false;
    Vector2 m_target;
    Vector2 m_dragStart;
    bool m_dragging = false;
};

}  // namespace engine
