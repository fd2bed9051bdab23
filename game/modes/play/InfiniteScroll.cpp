/*
 * Keeps a moving column of equal items filled by repositioning items instead of creating new ones.
 * SetItems stacks them downwards and Wrap then shifts any that lie outside the band around the
 * strip's centre, again on each LateUpdate. ItemUnderWindow is independent of that state and picks
 * an item by comparing screen rects.
 */
#include "game/modes/play/InfiniteScroll.h"

#include <algorithm>
#include <cmath>

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace game {

namespace {

bool Meets(const engine::Rect& a, const engine::Rect& b) {
    // One percent of the second rect's height is cut from its top and bottom, so for a height of
    // 200 an overlap of 2 or less does not count. The tiny floor keeps the margin above zero for a
    // flat rect. Along x any real overlap is enough.
    const float sliver = 0.01f * std::max(b.height, 1e-6f);
    return a.xMin() < b.xMax() && b.xMin() < a.xMax() && a.yMin() < b.yMax() - sliver && b.yMin() + sliver < a.yMax();
}

}  // namespace

engine::GameObject* InfiniteScroll::ItemUnderWindow(const engine::RectTransform& strip,
                                                    const engine::RectTransform& window) {
    // Screen rects are compared because the strip's items and the window may sit under different
    // parents, where local positions would not match.
    const engine::Rect target = engine::RectTransformUtility::ScreenRect(window);
    engine::Transform& items = strip.transform();
    for (int i = 0; i < items.childCount(); ++i) {
        engine::GameObject& item = items.GetChild(i)->gameObject();
        const auto* rect = item.GetComponent<engine::RectTransform>();
        if (item.activeSelf() && rect && Meets(engine::RectTransformUtility::ScreenRect(*rect), target)) return &item;
    }
    return nullptr;
}

void InfiniteScroll::Fields(engine::FieldVisitor& v) { v.Field("m_itemSize", m_itemSize); }

void InfiniteScroll::Start() {
    // Items given through SetItems before Start are kept, even if that list was empty.
    if (m_hasItems) return;
    std::vector<engine::RectTransform*> children;
    engine::Transform& strip = transform();
    for (int i = 0; i < strip.childCount(); ++i) {
        if (auto* item = strip.GetChild(i)->GetComponent<engine::RectTransform>()) children.push_back(item);
    }
    SetItems(children);
}

void InfiniteScroll::SetItems(const std::vector<engine::RectTransform*>& items) {
    m_hasItems = true;
    m_items.clear();
    float y = 0.0f;
    for (engine::RectTransform* item : items) {
        // A null entry takes no slot, so the items after it close up without a gap.
        if (!item) continue;
        item->SetAnchoredPosition({item->anchoredPosition().x, y});
        m_items.emplace_back(*item);
        y -= m_itemSize;
    }
    Wrap();
}

void InfiniteScroll::LateUpdate() { Wrap(); }

void InfiniteScroll::Wrap() {
    const auto* strip = GetComponent<engine::RectTransform>();
    // A size of zero or less would give a length that the remainder below cannot use.
    if (!strip || m_items.empty() || m_itemSize <= 0.0f) return;
    // Destroyed items still count towards the length, so their places stay as gaps and the others
    // keep their spacing.
    const float length = m_itemSize * static_cast<float>(m_items.size());
    const float offset = strip->anchoredPosition().y;
    for (const engine::Ref<engine::RectTransform>& ref : m_items) {
        engine::RectTransform* item = ref.Get();
        if (!item) continue;
        engine::Vector2 at = item->anchoredPosition();
        // Where the item shows, from the strip's centre; kept within half the length each way.
        const float before = offset + at.y;
        if (before >= -length / 2.0f && before < length / 2.0f) continue;
        // With five items of 192 the length is 960. An item at -768 becomes -288 after adding 480,
        // the negative remainder is lifted to 672, and taking 480 off again shows it at 192, above
        // the centre. The remainder handles a jump of several lengths in one step.
        float shown = std::fmod(before + length / 2.0f, length);
        if (shown < 0.0f) shown += length;
        shown -= length / 2.0f;
        // Subtracting the strip's offset turns the shown place back into the item's own position.
        // A result that is not finite is not written, so the item keeps its place.
        if (std::isfinite(shown)) item->SetAnchoredPosition({at.x, shown - offset});
    }
}

}  // namespace game
