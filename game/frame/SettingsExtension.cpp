/*
 * Turns integer lists and integer maps into separated text for the settings store and back. The
 * parsers report malformed text as nullopt, and the callers that read stored or passed text turn
 * that into a warning and a fallback value, so bad text never reaches game code as an error.
 * Writer and reader of a key must use the same separators, and for maps the same default text.
 */
#include "game/frame/SettingsExtension.h"

#include "engine/platform/Log.h"
#include "engine/platform/SettingsStore.h"
#include "game/frame/DecimalText.h"
#include "game/frame/StoredValue.h"

namespace game {

using engine::SettingsStore;

namespace {

// N separators give N + 1 pieces, empty ones included, so empty text gives one empty piece. The
// pieces are views into the text, which must outlive them.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    size_t start = 0;
    while (true) {
        const size_t at = text.find(separator, start);
        if (at == std::string_view::npos) {
            pieces.push_back(text.substr(start));
            return pieces;
        }
        pieces.push_back(text.substr(start, at - start));
        start = at + 1;
    }
}

// Cuts the text to 120 characters to keep log lines short.
std::string Quoted(std::string_view text) {
    return "\"" + std::string(text.substr(0, 120)) + (text.size() > 120 ? "...\"" : "\"");
}

}  // namespace

std::string SettingsExtension::ListToText(const std::vector<int>& values, char keySpecial) {
    std::string text;
    for (int v : values) {
        text += DecimalText::FromInt(v);
        text += keySpecial;
    }
    // Drops the separator after the last value: 3 and 5 with ';' build "3;5;" and return "3;5".
    // The check matters because pop_back on an empty string is undefined.
    if (!text.empty()) text.pop_back();
    return text;
}

std::string SettingsExtension::MapToText(const IntMap& values, char keySpecial, char spaceDictionary) {
    std::string text;
    for (const auto& [key, value] : values) {
        text += DecimalText::FromInt(key);
        text += spaceDictionary;
        text += DecimalText::FromInt(value);
        text += keySpecial;
    }
    if (!text.empty()) text.pop_back();
    return text;
}

std::optional<std::vector<int>> SettingsExtension::ParseList(std::string_view text, char keySpecial) {
    std::vector<int> values;
    for (std::string_view piece : Split(text, keySpecial)) {
        // An empty piece ends the list without an error: "" gives an empty list, "1;2;" gives 1
        // and 2, and "1;;3" gives only 1.
        if (piece.empty()) break;
        auto value = DecimalText::ParseInt(piece);
        if (!value) return std::nullopt;
        values.push_back(*value);
    }
    return values;
}

std::optional<IntMap> SettingsExtension::ParseMap(std::string_view text, char keySpecial, char spaceDictionary) {
    IntMap map;
    // Without this, empty text would split into one empty piece and fail the two-part check below.
    if (text.empty()) return map;
    for (std::string_view piece : Split(text, keySpecial)) {
        const std::vector<std::string_view> parts = Split(piece, spaceDictionary);
        // Stricter than ParseList: a trailing separator, as in "1:2;", fails the whole map. Parts
        // after the second are ignored, so "1:2:9" reads as 1 to 2.
        if (parts.size() < 2) return std::nullopt;
        auto key = DecimalText::ParseInt(parts[0]);
        auto value = DecimalText::ParseInt(parts[1]);
        if (!key || !value) return std::nullopt;
        map.Insert(*key, *value);  // the first of duplicate keys wins
    }
    return map;
}

void SettingsExtension::SetListExtension(std::string_view key, char keySpecial, const std::vector<int>& values) {
    if (values.empty()) {
        // An empty list clears an existing entry but does not create a missing one.
        if (SettingsStore::HasKey(key)) SettingsStore::SetString(key, "");
        return;
    }
    SettingsStore::SetString(key, ListToText(values, keySpecial));
}

std::vector<int> SettingsExtension::GetListExtension(std::string_view key, char keySpecial,
                                                     std::string_view defautValue) {
    const std::string text = StoredValue::Text(key, defautValue);
    if (auto values = ParseList(text, keySpecial)) return *values;
    engine::Log::Warning("SettingsExtension: the list under \"" + std::string(key) +
                         "\" does not parse: " + Quoted(text) + "; using " + Quoted(defautValue));
    // The default is parsed by the same rules; if it is malformed too, the result is an empty
    // list.
    return ParseList(defautValue, keySpecial).value_or(std::vector<int>{});
}

void SettingsExtension::SetDictionaryExtension(std::string_view key, char keySpecial, char spaceDictionary,
                                               const IntMap& values, std::string_view defaultValue) {
    const std::string text = MapToText(values, keySpecial, spaceDictionary);
    // An empty map is stored as the default text, which GetDictionaryExtension recognises as
    // empty.
    SettingsStore::SetString(key, text.empty() ? std::string(defaultValue) : text);
}

IntMap SettingsExtension::GetDictionaryExtension(std::string_view key, char keySpecial, char spaceDictionary,
                                                 std::string_view defaultValue) {
    const std::string text = StoredValue::Text(key, defaultValue);
    // The default text stands for "no entries" and is not parsed, even if it looks like a valid
    // map.
    if (text == defaultValue) return {};
    if (auto map = ParseMap(text, keySpecial, spaceDictionary)) return *map;
    engine::Log::Warning("SettingsExtension: the map under \"" + std::string(key) +
                         "\" does not parse: " + Quoted(text) + "; using an empty map");
    return {};
}

std::string SettingsExtension::DictionaryToString(const IntMap& values) { return MapToText(values, ';', ':'); }

IntMap SettingsExtension::StringToDictionary(std::string_view valueString) {
    if (auto map = ParseMap(valueString, ';', ':')) return *map;
    engine::Log::Warning("SettingsExtension: map text does not parse: " + Quoted(valueString) + "; using an empty map");
    return {};
}

}  // namespace game
