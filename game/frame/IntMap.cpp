#include "game/frame/IntMap.h"

#include <algorithm>

namespace game {

IntMap::IntMap(std::initializer_list<Entry> entries) {
    for (const Entry& e : entries) Set(e.first, e.second);
}

bool IntMap::Contains(int key) const { return Find(key).has_value(); }

std::optional<int> IntMap::Find(int key) const {
    for (const Entry& e : m_entries) {
        if (e.first == key) return e.second;
    }
    return std::nullopt;
}

int IntMap::Get(int key, int fallback) const { return Find(key).value_or(fallback); }

void IntMap::Set(int key, int value) {
    for (Entry& e : m_entries) {
        if (e.first == key) {
            e.second = value;
            return;
        }
    }
    m_entries.emplace_back(key, value);
}

bool IntMap::Insert(int key, int value) {
    if (Contains(key)) return false;
    m_entries.emplace_back(key, value);
    return true;
}

bool IntMap::Remove(int key) {
    auto it = std::find_if(m_entries.begin(), m_entries.end(), [key](const Entry& e) { return e.first == key; });
    if (it == m_entries.end()) return false;
    m_entries.erase(it);
    return true;
}

}  // namespace game
