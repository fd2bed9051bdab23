/*
 * Files colliders in one list per layer, with a change counter beside each list. Add, Remove and
 * ShapesChanged raise the counter of their layer, while Clear raises a shared one. Comparing
 * Revision(mask) with the revision stored in a ShapeList tells whether that list is stale.
 */
#include "engine/physics/ColliderLayerIndex2D.h"

#include <algorithm>
#include <bit>

namespace engine {

void ColliderLayerIndex2D::Add(Collider2D& collider, int layer) {
    if (!Valid(layer)) return;
    m_on[static_cast<size_t>(layer)].push_back(&collider);
    ++m_revision[static_cast<size_t>(layer)];
}

void ColliderLayerIndex2D::Remove(Collider2D& collider, int layer) {
    if (!Valid(layer)) return;
    std::vector<Collider2D*>& list = m_on[static_cast<size_t>(layer)];
    // Order means nothing here: the last one takes the leaver's place.
    auto it = std::find(list.begin(), list.end(), &collider);
    // A collider not filed here leaves the counter alone, so lists made from this layer stay
    // valid.
    if (it == list.end()) return;
    *it = list.back();
    list.pop_back();
    ++m_revision[static_cast<size_t>(layer)];
}

void ColliderLayerIndex2D::Move(Collider2D& collider, int from, int to) {
    if (from == to) return;
    Remove(collider, from);
    Add(collider, to);
}

void ColliderLayerIndex2D::ShapesChanged(int layer) {
    if (Valid(layer)) ++m_revision[static_cast<size_t>(layer)];
}

void ColliderLayerIndex2D::Clear() {
    for (std::vector<Collider2D*>& list : m_on) list.clear();
    // The layer counters are not reset: a sum that fell back could match an old list's revision
    // and make it look current.
    ++m_cleared;
}

const std::vector<Collider2D*>& ColliderLayerIndex2D::On(int layer) const {
    static const std::vector<Collider2D*> none;
    return Valid(layer) ? m_on[static_cast<size_t>(layer)] : none;
}

uint64_t ColliderLayerIndex2D::Revision(uint32_t mask) const {
    // Each count only grows, so their sum moves whenever one of them does.
    uint64_t sum = m_cleared;
    // bits &= bits - 1 drops the lowest set bit, so mask 0b1010 adds the counters of layers 1 and
    // 3 and then stops.
    for (uint32_t bits = mask; bits; bits &= bits - 1) sum += m_revision[static_cast<size_t>(std::countr_zero(bits))];
    return sum;
}

ColliderLayerIndex2D::ShapeList& ColliderLayerIndex2D::ListFor(uint32_t mask) {
    for (ShapeList& list : m_lists) {
        if (list.mask == mask) return list;
    }
    m_lists.push_back({mask, 0, {}});
    return m_lists.back();
}

}  // namespace engine
