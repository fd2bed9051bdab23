#pragma once

#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace game {

/// A map from int to int that enumerates its entries in the order their keys were first
/// added (the order the stored map texts are written in). Lookups go through a hash index, so
/// reading a stored map of n entries takes linear time; Remove is linear.
class IntMap {
public:
    using Entry = std::pair<int, int>;

    IntMap() = default;
    IntMap(std::initializer_list<Entry> entries);

    /// True when `key` has an entry.
    bool Contains(int key) const;
    /// The value of `key`, or none.
    std::optional<int> Find(int key) const;
    /// The value of `key`, or `fallback` when absent.
    int Get(int key, int fallback) const;
    /// Sets the value of `key`: an existing entry keeps its place, a new one goes last.
    void Set(int key, int value);
    /// Adds `key` last when absent; false (and nothing changes) when present.
    bool Insert(int key, int value);
    /// Removes the entry of `key`; false when there was none.
    bool Remove(int key);

    size_t Count() const { return m_entries.size(); }
    bool Empty() const { return m_entries.empty(); }
    void Clear() {
        m_entries.clear();
        m_index.clear();
    }
    const std::vector<Entry>& Entries() const { return m_entries; }
    std::vector<Entry>::const_iterator begin() const { return m_entries.begin(); }
    std::vector<Entry>::const_iterator end() const { return m_entries.end(); }

    bool operator==(const IntMap& other) const { return m_entries == other.m_entries; }

private:
    std::vector<Entry> m_entries;
    std::unordered_map<int, size_t> m_index;  // key -> place in m_entries
};

}  // namespace game
