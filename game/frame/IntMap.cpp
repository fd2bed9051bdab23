/*
 * Keeps entries in a vector in the order they were added, beside a hash index from key to vector
 * position. A method that adds or removes an entry has to change both, because each index value
 * must name the slot that holds its key.
 */
#include "game/frame/IntMap.h"

namespace game {

IntMap::IntMap(std::initializer_list<Entry> entries) {
    for (const Entry& e : entries) Set(e.first, e.second);
}

bool IntMap::Contains(int key) const { return m_index.count(key) > 0; }

std::optional<int> IntMap::Find(int key) const {
    const auto it = m_index.find(key);
    if (it == m_index.end()) return std::nullopt;
    return m_entries[it->second].second;
}

int IntMap::Get(int key, int fallback) const { return Find(key).value_or(fallback); }

void IntMap::Set(int key, int value) {
    // The current size is the slot emplace_back fills next; for a known key try_emplace changes
    // nothing and returns the old place.
    const auto [it, added] = m_index.try_emplace(key, m_entries.size());
    if (added)
        m_entries.emplace_back(key, value);
    else
        m_entries[it->second].second = value;
}

bool IntMap::Insert(int key, int value) {
    if (!m_index.try_emplace(key, m_entries.size()).second) return false;
    m_entries.emplace_back(key, value);
    return true;
}

bool IntMap::Remove(int key) {
    const auto it = m_index.find(key);
    if (it == m_index.end()) return false;
    const size_t place = it->second;
    m_index.erase(it);
    m_entries.erase(m_entries.begin() + static_cast<std::ptrdiff_t>(place));
    // Entries behind the gap have moved down by one: removing place 1 of four rewrites the index
    // of places 1 and 2.
    for (size_t i = place; i < m_entries.size(); ++i) m_index[m_entries[i].first] = i;
    return true;
}

}  // namespace game
