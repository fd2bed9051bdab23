/*
 * Stores entries in a vector in insertion order and, past INDEX_FROM entries, adds a hash index
 * from key to vector position. Set, Remove and Find go through IndexOf, which uses the index when
 * there is one and scans otherwise. Whatever shifts entries must bring the index back in step, or
 * a lookup would return another key's value.
 */
#include "game/analytics_kit/QELTMap.h"

#include "game/analytics_kit/QELTValue.h"

namespace game::analytics {

// The special members are defined here because the header only forward-declares QELTValue, which
// must be complete to copy or destroy entries.
QELTMap::QELTMap() = default;

QELTMap::QELTMap(std::initializer_list<Entry> entries) {
    for (const Entry& entry : entries) {
        Set(entry.first, entry.second);
    }
}

QELTMap::QELTMap(const QELTMap& other) : m_entries(other.m_entries) {
    if (other.m_index) {
        // The index holds its own key strings and plain positions, not pointers into the vector,
        // so a copy of it fits the copied entries.
        m_index = std::make_unique<Index>(*other.m_index);
    }
}

QELTMap::QELTMap(QELTMap&& other) noexcept = default;

QELTMap& QELTMap::operator=(const QELTMap& other) {
    if (this != &other) {
        m_entries = other.m_entries;
        m_index = other.m_index ? std::make_unique<Index>(*other.m_index) : nullptr;
    }
    return *this;
}

QELTMap& QELTMap::operator=(QELTMap&& other) noexcept = default;

QELTMap::~QELTMap() = default;

std::ptrdiff_t QELTMap::IndexOf(std::string_view key) const {
    if (m_index) {
        auto it = m_index->find(key);
        return it == m_index->end() ? -1 : static_cast<std::ptrdiff_t>(it->second);
    }
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
        if (m_entries[i].first == key) {
            return static_cast<std::ptrdiff_t>(i);
        }
    }
    return -1;
}

void QELTMap::BuildIndex() {
    m_index = std::make_unique<Index>();
    m_index->reserve(m_entries.size() * 2);
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
        m_index->emplace(m_entries[i].first, i);
    }
}

void QELTMap::Set(std::string key, QELTValue value) {
    std::ptrdiff_t at = IndexOf(key);
    if (at >= 0) {
        m_entries[static_cast<std::size_t>(at)].second = std::move(value);
        return;
    }
    if (m_index) {
        // The new position is the size before the append, and key must be copied here before it is
        // moved from below.
        m_index->emplace(key, m_entries.size());
    }
    m_entries.emplace_back(std::move(key), std::move(value));
    // With INDEX_FROM at 16, the 17th entry builds the index.
    if (!m_index && m_entries.size() > INDEX_FROM) {
        BuildIndex();
    }
}

void QELTMap::Append(std::string key, QELTValue value) {
    if (m_index) {
        m_index->emplace(key, m_entries.size());
    }
    m_entries.emplace_back(std::move(key), std::move(value));
    if (!m_index && m_entries.size() > INDEX_FROM) {
        BuildIndex();
    }
}

void QELTMap::Reserve(std::size_t entries) { m_entries.reserve(entries); }

bool QELTMap::Remove(std::string_view key) {
    std::ptrdiff_t at = IndexOf(key);
    if (at < 0) {
        return false;
    }
    m_entries.erase(m_entries.begin() + at);
    if (m_index) {
        // Erasing moves the later entries down by one, so their stored positions are rebuilt.
        BuildIndex();
    }
    return true;
}

// The pointer leads into the vector, so a later Set, Append or Remove can invalidate it.
const QELTValue* QELTMap::Find(std::string_view key) const {
    std::ptrdiff_t at = IndexOf(key);
    return at < 0 ? nullptr : &m_entries[static_cast<std::size_t>(at)].second;
}

std::size_t QELTMap::Size() const { return m_entries.size(); }

bool QELTMap::Empty() const { return m_entries.empty(); }

std::vector<QELTMap::Entry>::const_iterator QELTMap::begin() const { return m_entries.begin(); }

std::vector<QELTMap::Entry>::const_iterator QELTMap::end() const { return m_entries.end(); }

void QELTMap::Clear() {
    m_entries.clear();
    m_index.reset();
}

// Order counts: the same pairs inserted in another order compare unequal.
bool QELTMap::operator==(const QELTMap& other) const { return m_entries == other.m_entries; }

}  // namespace game::analytics
