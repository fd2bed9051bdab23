#include "engine/ui/ScrollSnap.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace engine {

namespace {

std::vector<RectTransform*> Pages(RectTransform& content) {
    std::vector<RectTransform*> pages;
    Transform& t = content.transform();
    for (int i = 0; i < t.childCount(); ++i) {
        Transform* child = t.GetChild(i);
        if (!child->gameObject().activeSelf()) continue;
        if (auto* r = child->GetComponent<RectTransform>()) pages.push_back(r);
    }
    return pages;
}

Vector2 CentreIn(const RectTransform& page, const RectTransform& view) {
    Vector3 corners[4];
    page.GetWorldCorners(corners);
    Vector3 centre = (corners[0] + corners[2]) * 0.5f;
    return view.transform().InverseTransformPoint(centre);
}

}  // namespace

void ScrollSnap::Fields(FieldVisitor& v) {
    v.Field("m_scrollRect", m_scrollRect);
    v.Field("m_vertical", m_vertical);
    v.Field("m_startingScreen", m_startingScreen);
    v.Field("m_transitionSpeed", m_transitionSpeed);
    v.Field("m_swipeThreshold", m_swipeThreshold);
    v.Field("m_onPageChanged", m_onPageChanged.persistentCalls());
}

ScrollRect* ScrollSnap::scrollRect() const {
    if (ScrollRect* s = m_scrollRect.Get()) return s;
    return GetComponent<ScrollRect>();
}

void ScrollSnap::SetScrollRect(ScrollRect* scroll) { m_scrollRect = scroll; }

int ScrollSnap::pageCount() const {
    ScrollRect* s = scrollRect();
    RectTransform* content = s ? s->content() : nullptr;
    return content ? static_cast<int>(Pages(*content).size()) : 0;
}

bool ScrollSnap::TargetFor(int page, Vector2& position) const {
    ScrollRect* s = scrollRect();
    RectTransform* content = s ? s->content() : nullptr;
    RectTransform* view = s ? s->viewport() : nullptr;
    if (!content || !view) return false;
    std::vector<RectTransform*> pages = Pages(*content);
    if (page < 0 || page >= static_cast<int>(pages.size())) return false;
    Vector2 offset = view->rect().center() - CentreIn(*pages[static_cast<size_t>(page)], *view);
    position = content->anchoredPosition();
    if (m_vertical)
        position.y += offset.y;
    else
        position.x += offset.x;
    return true;
}

int ScrollSnap::NearestPage() const {
    ScrollRect* s = scrollRect();
    RectTransform* content = s ? s->content() : nullptr;
    RectTransform* view = s ? s->viewport() : nullptr;
    if (!content || !view) return 0;
    std::vector<RectTransform*> pages = Pages(*content);
    Vector2 centre = view->rect().center();
    int best = 0;
    float bestDistance = 0.0f;
    for (size_t i = 0; i < pages.size(); ++i) {
        Vector2 c = CentreIn(*pages[i], *view);
        float d = m_vertical ? std::fabs(c.y - centre.y) : std::fabs(c.x - centre.x);
        if (i == 0 || d < bestDistance) {
            best = static_cast<int>(i);
            bestDistance = d;
        }
    }
    return best;
}

void ScrollSnap::SetCurrent(int page) {
    if (page == m_currentPage) return;
    m_currentPage = page;
    m_onPageChanged.Invoke(page);
}

void ScrollSnap::GoToScreen(int page) {
    int count = pageCount();
    if (count == 0) return;
    page = std::clamp(page, 0, count - 1);
    Vector2 target;
    if (!TargetFor(page, target)) return;
    if (ScrollRect* s = scrollRect()) s->StopMovement();
    m_target = target;
    m_moving = true;
    SetCurrent(page);
}

void ScrollSnap::JumpToScreen(int page) {
    GoToScreen(page);
    ScrollRect* s = scrollRect();
    if (m_moving && s && s->content()) s->content()->SetAnchoredPosition(m_target);
    m_moving = false;
}

void ScrollSnap::Start() {
    ScrollRect* s = scrollRect();
    if (s && s->content()) LayoutRebuilder::ForceRebuildLayoutImmediate(*s->content());
    m_currentPage = std::clamp(m_startingScreen, 0, std::max(pageCount() - 1, 0));
    Vector2 target;
    if (s && s->content() && TargetFor(m_currentPage, target)) s->content()->SetAnchoredPosition(target);
}

void ScrollSnap::OnBeginDrag(const PointerEventData& data) {
    m_moving = false;
    m_dragging = true;
    m_dragStart = data.position;
}

void ScrollSnap::OnEndDrag(const PointerEventData& data) {
    if (!m_dragging) return;
    m_dragging = false;
    ScrollRect* s = scrollRect();
    bool canDrag = s && (m_vertical ? s->vertical() : s->horizontal());
    if (!canDrag) return;
    float moved = m_vertical ? data.position.y - m_dragStart.y : data.position.x - m_dragStart.x;
    int page = NearestPage();
    if (std::fabs(moved) >= m_swipeThreshold) {
        // Dragging content left (or up) shows the next page.
        int step = (m_vertical ? moved > 0.0f : moved < 0.0f) ? 1 : -1;
        page = std::clamp(m_currentPage + step, 0, std::max(pageCount() - 1, 0));
    }
    GoToScreen(page);
}

void ScrollSnap::LateUpdate() {
    ScrollRect* s = scrollRect();
    RectTransform* content = s ? s->content() : nullptr;
    if (!content) return;
    if (m_dragging) {
        SetCurrent(NearestPage());
        return;
    }
    if (!m_moving) return;
    Vector2 at = content->anchoredPosition();
    float k = 1.0f - std::exp(-m_transitionSpeed * Time::unscaledDeltaTime);
    Vector2 next = at + (m_target - at) * k;
    if (Vector2::Distance(next, m_target) < 0.25f) {
        next = m_target;
        m_moving = false;
    }
    content->SetAnchoredPosition(next);
}

}  // namespace engine
