#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

namespace game {

/// An endless strip of equal items: on the strip (a RectTransform that is moved along y), it
/// lays its items out one below the other and, as the strip moves, carries each item that has
/// gone more than half the strip's length out of the strip's centre to the other end, so the
/// items repeat for ever. Items are the strip's children unless SetItems gives others.
class InfiniteScroll final : public engine::Behaviour {
    ENGINE_COMPONENT(InfiniteScroll)

public:
    /// Height of one item, UI units.
    float m_itemSize = 192.0f;

    void Fields(engine::FieldVisitor& v) override;
    void Start() override;
    void LateUpdate() override;

    /// Makes `items` the strip's items, the first at the strip's centre.
    void SetItems(const std::vector<engine::RectTransform*>& items);
    /// Carries the items that went too far to the other end.
    void Wrap();

    size_t itemCount() const { return m_items.size(); }

    /// The first active child of `strip`, in child order, whose screen rect overlaps the
    /// window's by more than a sliver (neighbours that only touch the window do not count).
    static engine::GameObject* ItemUnderWindow(const engine::RectTransform& strip, const engine::RectTransform& window);

private:
    std::vector<engine::Ref<engine::RectTransform>> m_items;
    bool m_hasItems = false;
};

}  // namespace game
