#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {

/// Items that fall due when a clock reaches their mark, soonest first: whoever polls takes just
/// the items whose mark has come instead of looking at every item each time.
template <class Item>
class DueQueue {
public:
    /// Adds `item`, due once the clock reads `due` or more. An item with a mark that is not a
    /// number never falls due and is not kept.
    void Push(double due, Item item) {
        if (std::isnan(due)) return;
        m_heap.push_back({due, std::move(item)});
        std::push_heap(m_heap.begin(), m_heap.end(), Later);
    }
    /// Moves every item with a mark at most `now` to the end of `out`, soonest first.
    template <class Out>
    void TakeDue(double now, Out& out) {
        while (!m_heap.empty() && m_heap.front().due <= now) {
            std::pop_heap(m_heap.begin(), m_heap.end(), Later);
            out.push_back(std::move(m_heap.back().item));
            m_heap.pop_back();
        }
    }
    /// True when some item has a mark at most `now`.
    bool AnyDue(double now) const { return !m_heap.empty() && m_heap.front().due <= now; }
    /// Drops every item for which `drop(item)` holds.
    template <class Drop>
    void EraseIf(Drop drop) {
        if (std::erase_if(m_heap, [&](const Entry& e) { return drop(e.item); }) > 0)
            std::make_heap(m_heap.begin(), m_heap.end(), Later);
    }
    void Clear() { m_heap.clear(); }
    size_t size() const { return m_heap.size(); }

private:
    struct Entry {
        double due;
        Item item;
    };
    static bool Later(const Entry& a, const Entry& b) { return a.due > b.due; }

    std::vector<Entry> m_heap;
};

}  // namespace engine
