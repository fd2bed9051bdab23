/*
 * Keeps two deques in step, the events and their measured sizes, plus a running byte total. Each
 * push measures an event once, and removal subtracts that stored size, so the total equals the sum
 * of the sizes without writing any JSON again.
 */
#include "game/analytics_kit/QELTEventQueue.h"

#include <algorithm>

#include "game/analytics_kit/QELTJson.h"

namespace game::analytics {

std::size_t QELTEventQueue::BytesOf(const QELTValue& event) {
    std::string text;
    QELTJson::Write(text, event, 1);
    return text.size() + 1;
}

void QELTEventQueue::PushBack(QELTEvent event) {
    // Measured before the move below empties the pointer; the event must not be null.
    const std::size_t bytes = BytesOf(*event);
    _events.push_back(std::move(event));
    _sizes.push_back(bytes);
    _bytes += bytes;
}

void QELTEventQueue::PushFront(const std::vector<QELTEvent>& events) {
    // Walks backwards because each push lands in front: returning A, B to a queue holding C gives
    // A, B, C.
    for (auto it = events.rbegin(); it != events.rend(); ++it) {
        const std::size_t bytes = BytesOf(**it);
        _events.push_front(*it);
        _sizes.push_front(bytes);
        _bytes += bytes;
    }
}

void QELTEventQueue::PopFront() {
    if (_events.empty()) {
        return;
    }
    _bytes -= _sizes.front();
    _events.pop_front();
    _sizes.pop_front();
}

std::vector<QELTEvent> QELTEventQueue::TakeFront(std::size_t count) {
    // Clamped so that the iterator range below stays inside the deque.
    count = std::min(count, _events.size());
    std::vector<QELTEvent> taken(_events.begin(), _events.begin() + static_cast<std::ptrdiff_t>(count));
    for (std::size_t i = 0; i < count; ++i) {
        PopFront();
    }
    return taken;
}

void QELTEventQueue::Clear() {
    _events.clear();
    _sizes.clear();
    _bytes = 0;
}

}  // namespace game::analytics
