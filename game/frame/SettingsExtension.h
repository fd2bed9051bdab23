#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/frame/IntMap.h"

namespace game {

/// Keeps lists of integers and maps from integer to integer in the settings store as single
/// text entries.
///
/// - List text: the elements joined by `keySpecial` ("3,7,12"); a one-element list is the
///   element alone.
/// - Map text: key, `spaceDictionary`, value, joined by `keySpecial` ("1:2,4:0"), entries in
///   the map's order.
/// - Fixed map text: the same with ':' and ';' ("1:2;4:0").
///
/// Reading a list stops at the first empty piece ("1,,2" reads as [1]); reading a map keeps
/// the first of duplicate keys. A stored text that does not parse (a piece that is not a
/// decimal integer, a map piece without its separator) is not used: the reader logs it and
/// returns what the caller's default gives.
class SettingsExtension {
public:
    /// Stores the list text of `values` under `key`. An empty list writes the empty text when
    /// the key exists, so a cleared list stays cleared; an absent key stays absent.
    static void SetListExtension(std::string_view key, char keySpecial, const std::vector<int>& values);
    /// The list stored under `key`, or read from `defautValue` when the key is absent or its
    /// text does not parse.
    static std::vector<int> GetListExtension(std::string_view key, char keySpecial, std::string_view defautValue);
    /// Stores the map text of `values` under `key`, or `defaultValue` when the map is empty.
    static void SetDictionaryExtension(std::string_view key, char keySpecial, char spaceDictionary,
                                       const IntMap& values, std::string_view defaultValue);
    /// The map stored under `key`; an absent key, the text `defaultValue` or a text that does
    /// not parse gives an empty map.
    static IntMap GetDictionaryExtension(std::string_view key, char keySpecial, char spaceDictionary,
                                         std::string_view defaultValue);
    /// The fixed map text of `values` ("" for an empty map).
    static std::string DictionaryToString(const IntMap& values);
    /// The map of a fixed map text; "" and a text that does not parse (logged) give an empty map.
    static IntMap StringToDictionary(std::string_view valueString);

    /// The list text of `values`.
    static std::string ListToText(const std::vector<int>& values, char keySpecial);
    /// The map text of `values` ("" for an empty map).
    static std::string MapToText(const IntMap& values, char keySpecial, char spaceDictionary);
    /// Parses a list text; none when a piece before the first empty one is not an integer.
    static std::optional<std::vector<int>> ParseList(std::string_view text, char keySpecial);
    /// Parses a map text; none when a piece is malformed. The empty text is an empty map.
    static std::optional<IntMap> ParseMap(std::string_view text, char keySpecial, char spaceDictionary);
};

}  // namespace game
