#pragma once

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace game::analytics {

class QELTValue;

/// A text-keyed map that keeps the order in which keys were first inserted.
/// Setting a key that is already present replaces its value and keeps its position.
/// Small maps search linearly; large ones keep an index so parsing a hostile document
/// with many keys stays linear.
class QELTMap {
public:
    using Entry = std::pair<std::string, QELTValue>;

    QELTMap();
    QELTMap(std::initializer_list<Entry> entries);
    QELTMap(const QELTMap& other);
    QELTMap(QELTMap&& other) noexcept;
    QELTMap& operator=(const QELTMap& other);
    QELTMap& operator=(QELTMap&& other) noexcept;
    ~QELTMap();

    /// Sets key to value: replaces in place when present, else appends.
    void Set(std::string key, QELTValue value);
    /// Appends an entry without looking for the key, for building records whose keys are
    /// known to be distinct. Appending a key that is present breaks the map's invariant.
    void Append(std::string key, QELTValue value);
    /// Makes room for entries without reallocating.
    void Reserve(std::size_t entries);
    /// Removes key; returns whether it was present.
    bool Remove(std::string_view key);
    /// The value under key, or null when absent.
    const QELTValue* Find(std::string_view key) const;
    /// Whether key is present.
    bool Has(std::string_view key) const { return Find(key) != nullptr; }

    /// Number of entries.
    std::size_t Size() const;
    /// Whether the map has no entries.
    bool Empty() const;
    /// Removes every entry.
    void Clear();

    /// Entries in insertion order.
    std::vector<Entry>::const_iterator begin() const;
    std::vector<Entry>::const_iterator end() const;

    bool operator==(const QELTMap& other) const;

private:
    static constexpr std::size_t INDEX_FROM = 16;

    std::ptrdiff_t IndexOf(std::string_view key) const;
    void BuildIndex();

    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>()(key); }
    };
    using Index = std::unordered_map<std::string, std::size_t, KeyHash, std::equal_to<>>;

    std::vector<Entry> m_entries;
    std::unique_ptr<Index> m_index;
};

}  // namespace game::analytics
