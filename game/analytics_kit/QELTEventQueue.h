#pragma once

#include <cstddef>
#include <deque>
#include <memory>
#include <vector>

#include "game/analytics_kit/QELTValue.h"

namespace game::analytics {

/// One recorded event: an immutable record shared by the queue, file snapshots and batches.
using QELTEvent = std::shared_ptr<const QELTValue>;

/// The events waiting to be sent, oldest first, each with the bytes it takes in the queue
/// file, so that the queue can be held to a size in bytes as well as to a count.
class QELTEventQueue {
public:
    /// The bytes one event takes in the queue file (its compact JSON and a separator).
    static std::size_t BytesOf(const QELTValue& event);

    void PushBack(QELTEvent event);
    /// Puts events back at the front, in their order (a batch that did not go through).
    void PushFront(const std::vector<QELTEvent>& events);
    void PopFront();
    /// Removes up to `count` events from the front and returns them, oldest first.
    std::vector<QELTEvent> TakeFront(std::size_t count);
    void Clear();

    std::size_t size() const { return _events.size(); }
    bool empty() const { return _events.empty(); }
    /// The bytes the events take in the queue file.
    std::size_t bytes() const { return _bytes; }
    const std::deque<QELTEvent>& events() const { return _events; }

private:
    std::deque<QELTEvent> _events;
    std::deque<std::size_t> _sizes;
    std::size_t _bytes = 0;
};

}  // namespace game::analytics
