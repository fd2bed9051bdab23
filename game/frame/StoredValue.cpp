/*
 * Reads settings whose stored kind may differ from the one the caller wants. Each reader first
 * asks KindOf what the entry holds, then takes it as it is, converts it, or logs a warning and
 * falls back to the default. Reading never writes the entry back, so an unusable one warns again
 * on the next read. The setters store switches as integers, and 64-bit integers and doubles as
 * decimal text.
 */
#include "game/frame/StoredValue.h"

#include <cmath>
#include <limits>

#include "engine/platform/Log.h"
#include "engine/platform/SettingsStore.h"
#include "game/frame/DecimalText.h"

namespace game {

using engine::SettingsStore;

namespace {

// Limits how much of a stored text reaches the log: of 200 characters, the first 120 are shown,
// followed by "...".
constexpr size_t MAX_QUOTED = 120;

std::string Quote(std::string_view text) {
    std::string out = "\"";
    out.append(text.substr(0, MAX_QUOTED));
    if (text.size() > MAX_QUOTED) out += "...";
    out += "\"";
    return out;
}

std::string FloatText(float value) { return DecimalText::FromDouble(static_cast<double>(value)); }

}  // namespace

// Absence is tested first, because an absent key would also answer both defaults and end up as
// Float. An integer entry 7 answers 7 twice and is Int; a text entry answers 0 and then 1, so it
// goes on to the string test. What fails both tests is taken as Float.
StoredValue::Kind StoredValue::KindOf(std::string_view key) {
    if (!SettingsStore::HasKey(key)) return Kind::Absent;
    // The store answers the default for an entry of another kind, so two different defaults
    // tell the kinds apart.
    if (SettingsStore::GetInt(key, 0) == SettingsStore::GetInt(key, 1)) return Kind::Int;
    if (SettingsStore::GetString(key, "a") == SettingsStore::GetString(key, "b")) return Kind::Text;
    return Kind::Float;
}

void StoredValue::WarnUnusable(std::string_view key, std::string_view held, std::string_view fallback) {
    engine::Log::Warning("StoredValue: \"" + std::string(key) + "\" holds " + std::string(held) +
                         ", which cannot be used; using " + std::string(fallback));
}

int StoredValue::Int(std::string_view key, int defaultValue) {
    switch (KindOf(key)) {
        case Kind::Absent:
            return defaultValue;
        case Kind::Int:
            return SettingsStore::GetInt(key, defaultValue);
        case Kind::Text: {
            const std::string text = SettingsStore::GetString(key);
            // A text such as "12" is accepted as 12, with a warning that the kind is wrong.
            if (auto value = DecimalText::ParseInt(text)) {
                engine::Log::Warning("StoredValue: \"" + std::string(key) + "\" holds the text " + Quote(text) +
                                     " instead of an integer; read as " + DecimalText::FromInt(*value));
                return *value;
            }
            WarnUnusable(key, "the text " + Quote(text), DecimalText::FromInt(defaultValue));
            return defaultValue;
        }
        case Kind::Float: {
            const float f = SettingsStore::GetFloat(key, 0.0f);
            const double d = static_cast<double>(f);
            // Only whole numbers within the range of int pass: 3.0 gives 3, while 3.5 has floor 3
            // and is refused. NaN fails the equality and infinity fails the range test. The range
            // has to be checked before the cast, which is undefined for values that do not fit.
            if (std::floor(d) == d && d >= std::numeric_limits<int>::min() && d <= std::numeric_limits<int>::max()) {
                engine::Log::Warning("StoredValue: \"" + std::string(key) + "\" holds the decimal " + FloatText(f) +
                                     " instead of an integer; read as a whole number");
                return static_cast<int>(d);
            }
            WarnUnusable(key, "the decimal " + FloatText(f), DecimalText::FromInt(defaultValue));
            return defaultValue;
        }
    }
    return defaultValue;
}

// Goes through Int, so the text "1" also reads as true, and an unusable entry gives the default by
// way of 1 or 0. A usable number other than 0 and 1, such as 2, reads as false even when the
// default is true.
bool StoredValue::Bool(std::string_view key, bool defaultValue) {
    if (KindOf(key) == Kind::Absent) return defaultValue;
    const int value = Int(key, defaultValue ? 1 : 0);
    if (value != 0 && value != 1) {
        engine::Log::Warning("StoredValue: \"" + std::string(key) + "\" holds " + DecimalText::FromInt(value) +
                             ", not 1 or 0; read as false");
    }
    return value == 1;
}

// Numbers are not turned into text: an integer entry 5 gives the default and a warning, not "5".
std::string StoredValue::Text(std::string_view key, std::string_view defaultValue) {
    switch (KindOf(key)) {
        case Kind::Absent:
            return std::string(defaultValue);
        case Kind::Text:
            return SettingsStore::GetString(key);
        case Kind::Int:
            WarnUnusable(key, "the integer " + DecimalText::FromInt(SettingsStore::GetInt(key)), Quote(defaultValue));
            return std::string(defaultValue);
        case Kind::Float:
            WarnUnusable(key, "the decimal " + FloatText(SettingsStore::GetFloat(key)), Quote(defaultValue));
            return std::string(defaultValue);
    }
    return std::string(defaultValue);
}

int64_t StoredValue::Int64Text(std::string_view key, int64_t defaultValue) {
    switch (KindOf(key)) {
        case Kind::Absent:
            return defaultValue;
        case Kind::Int:
            return SettingsStore::GetInt(key);  // someone stored it as an int entry; still a whole number
        case Kind::Text: {
            const std::string text = SettingsStore::GetString(key);
            if (auto value = DecimalText::ParseInt64(text)) return *value;
            WarnUnusable(key, "the text " + Quote(text), DecimalText::FromInt(defaultValue));
            return defaultValue;
        }
        // A decimal is refused here even when it is whole, unlike in Int.
        case Kind::Float:
            WarnUnusable(key, "the decimal " + FloatText(SettingsStore::GetFloat(key)),
                         DecimalText::FromInt(defaultValue));
            return defaultValue;
    }
    return defaultValue;
}

// Accepts all three kinds, integers and decimals without a warning. An empty result means either
// that the key is absent or that its text does not parse; only the second is logged.
std::optional<double> StoredValue::FindDoubleText(std::string_view key) {
    switch (KindOf(key)) {
        case Kind::Absent:
            return std::nullopt;
        case Kind::Int:
            return static_cast<double>(SettingsStore::GetInt(key));
        case Kind::Float:
            return static_cast<double>(SettingsStore::GetFloat(key));
        case Kind::Text: {
            const std::string text = SettingsStore::GetString(key);
            if (auto value = DecimalText::ParseDouble(text)) return *value;
            // The default is not known at this level, so the message can only refer to it.
            WarnUnusable(key, "the text " + Quote(text), "its default");
            return std::nullopt;
        }
    }
    return std::nullopt;
}

double StoredValue::DoubleText(std::string_view key, double defaultValue) {
    if (KindOf(key) == Kind::Absent) return defaultValue;
    return FindDoubleText(key).value_or(defaultValue);
}

void StoredValue::SetBool(std::string_view key, bool value) { SettingsStore::SetInt(key, value ? 1 : 0); }

// Stored as text because an integer entry is read and written as int: 3000000000 would not fit
// where int has 32 bits.
void StoredValue::SetInt64Text(std::string_view key, int64_t value) {
    SettingsStore::SetString(key, DecimalText::FromInt(value));
}

// Stored as text because the store's decimal entries are read as float, which has less precision
// than double.
void StoredValue::SetDoubleText(std::string_view key, double value) {
    SettingsStore::SetString(key, DecimalText::FromDouble(value));
}

}  // namespace game
