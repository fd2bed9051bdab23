/*
 * Walks the fields a target lists and converts the matching JSON members into a map of values.
 * Each field arrives through Visit, or through Field for enumerations; Take finds its JSON, and
 * the conversion ends in Put or Report. Lists and structures use nested readers, whose values
 * become one value of the parent and whose problems are passed up by Absorb. A reader works either
 * on an object, looking members up by name, or on a single list element, where the name is
 * ignored.
 */
#include "engine/assets/JsonValueReader.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace engine {

namespace {

using Json = nlohmann::json;

// Accepts floats without a fraction, so 3.0 passes and 2.5 does not. Infinity equals its own
// floor, hence the isfinite test.
bool IsWholeNumber(const Json& json) {
    if (json.is_number_integer()) return true;
    if (!json.is_number_float()) return false;
    double d = json.get<double>();
    return std::isfinite(d) && std::floor(d) == d;
}

// "#RRGGBB" or "#RRGGBBAA".
bool ParseHexColor(const std::string& text, Color& out) {
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return false;
    // Alpha starts at 1 and stays so for the short form. "#FF8000" gives 255, 128 and 0, which
    // become 1, about 0.502 and 0.
    float channels[4] = {1, 1, 1, 1};
    for (size_t i = 1, c = 0; i < text.size(); i += 2, ++c) {
        int value = 0;
        for (size_t k = i; k < i + 2; ++k) {
            char ch = text[k];
            int digit = (ch >= '0' && ch <= '9')   ? ch - '0'
                        : (ch >= 'a' && ch <= 'f') ? ch - 'a' + 10
                        : (ch >= 'A' && ch <= 'F') ? ch - 'A' + 10
                                                   : -1;
            if (digit < 0) return false;
            value = value * 16 + digit;
        }
        channels[c] = static_cast<float>(value) / 255.0f;
    }
    out = Color(channels[0], channels[1], channels[2], channels[3]);
    return true;
}

}  // namespace

// Stores a pointer to the object, not a copy, so the JSON must stay alive while fields are read.
JsonValueReader::JsonValueReader(const Json& object, RefConverter refs, std::string path,
                                 std::set<std::string, std::less<>> ignore)
    : m_object(&object), m_refs(std::move(refs)), m_path(std::move(path)), m_ignore(std::move(ignore)) {}

JsonValueReader::JsonValueReader(const Json* element, RefConverter refs, std::string path)
    : m_single(element), m_refs(std::move(refs)), m_path(std::move(path)) {}

bool JsonValueReader::Begin() {
    if (m_single || (m_object && m_object->is_object())) return true;
    Report("", "wants a JSON object");
    return false;
}

// Must run after the target's fields were visited, because whatever Take has not seen by then
// counts as unknown. Read calls it even when Begin failed, so the object test is repeated here.
void JsonValueReader::End() {
    if (m_single || !m_object || !m_object->is_object()) return;
    for (const auto& [key, value] : m_object->items()) {
        if (!m_seen.contains(key) && !m_ignore.contains(key)) m_unknown.push_back(PathOf(key));
    }
}

const Json* JsonValueReader::Take(std::string_view name) {
    if (m_single) return m_single;
    // Marked before the lookup and whatever its kind, so a member of the wrong kind is reported as
    // a problem but not as unknown too.
    m_seen.emplace(name);
    auto it = m_object->find(name);
    // Null means the member is absent; the conversions then return without a value or a problem,
    // and the field keeps what it has.
    return it == m_object->end() ? nullptr : &*it;
}

void JsonValueReader::Put(std::string_view name, FieldValue value) {
    m_values.emplace_back(std::string(name), std::move(value));
}

void JsonValueReader::Report(std::string_view name, std::string message) {
    m_problems.push_back({PathOf(name), std::move(message)});
}

// The nested reader was given its full path, so its messages need no prefix here. Values are not
// merged; the caller takes them separately.
void JsonValueReader::Absorb(JsonValueReader& nested) {
    m_problems.insert(m_problems.end(), nested.m_problems.begin(), nested.m_problems.end());
    m_unknown.insert(m_unknown.end(), nested.m_unknown.begin(), nested.m_unknown.end());
}

bool JsonValueReader::Number(std::string_view name, const Json& json, double& out) {
    if (!json.is_number()) {
        Report(name, "wants a number");
        return false;
    }
    out = json.get<double>();
    return true;
}

// Reports nothing, so callers can try another form first. `out` needs room for `maxCount` numbers,
// entries beyond the array's length keep the caller's defaults, and a false return may leave some
// already overwritten.
bool JsonValueReader::Floats(const Json& json, float* out, size_t minCount, size_t maxCount) {
    if (!json.is_array() || json.size() < minCount || json.size() > maxCount) return false;
    for (size_t i = 0; i < json.size(); ++i) {
        if (!json[i].is_number()) return false;
        out[i] = json[i].get<float>();
    }
    return true;
}

template <>
void JsonValueReader::Convert(std::string_view name, bool& /*value*/) {
    const Json* json = Take(name);
    if (!json) return;
    if (json->is_boolean())
        Put(name, json->get<bool>());
    else
        Report(name, "wants true or false");
}

template <>
void JsonValueReader::Convert(std::string_view name, int& /*value*/) {
    const Json* json = Take(name);
    if (!json) return;
    if (!IsWholeNumber(*json)) {
        Report(name, "wants a whole number");
        return;
    }
    // A double holds every int exactly, so the range can be tested before the cast. 3000000000 is
    // above 2147483647 and is reported instead of wrapping.
    double d = json->get<double>();
    if (d < std::numeric_limits<int>::min() || d > std::numeric_limits<int>::max()) {
        Report(name, "wants a whole number in the range of int");
        return;
    }
    Put(name, static_cast<int64_t>(d));
}

template <>
void JsonValueReader::Convert(std::string_view name, int64_t& /*value*/) {
    const Json* json = Take(name);
    if (!json) return;
    // The library stores non-negative parsed integers as unsigned, and is_number_integer is true
    // for those as well, so this test comes first. Otherwise 9223372036854775808 would reach the
    // signed branch and wrap.
    if (json->is_number_unsigned()) {
        if (json->get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) {
            Report(name, "wants a whole number in the range of a 64-bit int");
            return;
        }
        Put(name, static_cast<int64_t>(json->get<uint64_t>()));
    } else if (json->is_number_integer()) {
        // The limit lies a little under 2^63, about 9.223e18, so the cast of a float cannot
        // overflow.
        Put(name, json->get<int64_t>());
    } else if (IsWholeNumber(*json) && std::fabs(json->get<double>()) < 9.2e18) {
        Put(name, static_cast<int64_t>(json->get<double>()));
    } else {
        Report(name, "wants a whole number");
    }
}

template <>
void JsonValueReader::Convert(std::string_view name, float& /*value*/) {
    const Json* json = Take(name);
    double d;
    if (json && Number(name, *json, d)) Put(name, d);
}

template <>
void JsonValueReader::Convert(std::string_view name, double& /*value*/) {
    const Json* json = Take(name);
    double d;
    if (json && Number(name, *json, d)) Put(name, d);
}

template <>
void JsonValueReader::Convert(std::string_view name, std::string& /*value*/) {
    const Json* json = Take(name);
    if (!json) return;
    if (json->is_string())
        Put(name, json->get<std::string>());
    else
        Report(name, "wants text");
}

template <>
void JsonValueReader::Convert(std::string_view name, Vector2& /*value*/) {
    const Json* json = Take(name);
    if (!json) return;
    float v[2] = {0, 0};
    if (Floats(*json, v, 2, 2)) {
        // The object form must hold exactly x and y; a third member makes it a problem.
        Put(name, Vector2(v[0], v[1]));
    } else if (json->is_object() && json->size() == 2 && json->contains("x") && json->contains("y") &&
               (*json)["x"].is_number() && (*json)["y"].is_number()) {
        Put(name, Vector2((*json)["x"].get<float>(), (*json)["y"].get<float>()));
    } else {
        Report(name, "wants a 2D vector [x, y]");
    }
}

template <>
void JsonValueReader::Convert(std::string_view name, Vector3& /*value*/) {
    const Json* json = Take(name);
    if (!json) return;
    float v[3] = {0, 0, 0};
    // Two numbers are enough: [1, 2] gives (1, 2, 0).
    if (Floats(*json, v, 2, 3))
        Put(name, Vector3(v[0], v[1], v[2]));
    else
        Report(name, "wants a vector [x, y] or [x, y, z]");
}

template <>
void JsonValueReader::Convert(std::string_view name, Color& /*value*/) {
    const Json* json = Take(name);
    if (!json) return;
    float v[4] = {1, 1, 1, 1};
    Color color;
    // Array channels are used as given, while hex pairs are divided by 255.
    if (Floats(*json, v, 3, 4))
        Put(name, Color(v[0], v[1], v[2], v[3]));
    else if (json->is_string() && ParseHexColor(json->get<std::string>(), color))
        Put(name, color);
    else
        Report(name, "wants a colour [r, g, b], [r, g, b, a] or \"#RRGGBB\"");
}

template <>
void JsonValueReader::Convert(std::string_view name, RefField& /*value*/) {
    const Json* json = Take(name);
    if (!json) return;
    // An explicit null puts an empty value, which clears the reference; an absent member puts
    // nothing and leaves it alone.
    if (json->is_null()) {
        Put(name, FieldValue{});
        return;
    }
    // Without a converter, any reference other than null is reported. JsonRecord::Read passes
    // none, so records read that way take this path.
    if (!m_refs) {
        Report(name, "is a reference, which cannot be read here");
        return;
    }
    FieldValue out;
    std::string problem;
    if (m_refs(*json, out, problem))
        Put(name, std::move(out));
    else
        Report(name, problem.empty() ? "wants a reference {\"ref\": \"path\"}" : problem);
}

template <>
void JsonValueReader::Convert(std::string_view name, ListField& value) {
    const Json* json = Take(name);
    if (!json) return;
    if (!json->is_array()) {
        Report(name, "wants a list");
        return;
    }
    // Unlike the scalar conversions, this changes the target during reading. Shrinking to zero
    // first drops the old elements, so the new ones do not inherit their values. A member that is
    // not a list has returned above and leaves the old elements in place.
    value.Resize(0);
    value.Resize(json->size());
    FieldValue::List items;
    items.reserve(json->size());
    std::string base = PathOf(name);
    for (size_t i = 0; i < json->size(); ++i) {
        JsonValueReader element(&(*json)[i], m_refs, ElementPath(base, i));
        value.VisitElement(i, element);
        Absorb(element);
        // A bad element keeps its default value: the writer skips a null it cannot use.
        items.push_back(element.m_values.empty() ? FieldValue{} : std::move(element.m_values.front().second));
    }
    Put(name, std::move(items));
}

template <>
void JsonValueReader::Convert(std::string_view name, StructField& value) {
    const Json* json = Take(name);
    if (!json) return;
    if (!json->is_object()) {
        Report(name, "wants an object");
        return;
    }
    // The ignore set is empty because it applies to top-level members only. Passing the path makes
    // a bad "damage" inside "stats" appear as "stats.damage".
    JsonValueReader nested(*json, m_refs, PathOf(name), {});
    value.Visit(nested);
    // Called by hand, since this reader was not made through Read; without it, unlisted members of
    // the nested object would go unnoticed.
    nested.End();
    Absorb(nested);
    Put(name, std::move(nested.m_values));
}

void JsonValueReader::Visit(std::string_view name, FieldSlot slot) {
    // The pointer type held by the slot selects the Convert specialisation. Scalar ones use only
    // that type and leave the pointed-to value alone.
    std::visit([&](auto* value) { Convert(name, *value); }, slot);
}

void JsonValueReader::Field(std::string_view name, EnumField& value) {
    const Json* json = Take(name);
    if (!json) return;
    if (json->is_number()) {
        int number = 0;
        // Goes through the int conversion, which takes the same member again and puts the result;
        // `number` only selects the type. The number is not compared with the names here.
        Field(name, number);  // the same checks as any whole number
        return;
    }
    EnumNameTable table = value.Names();
    std::string wanted = table.flags ? "wants a number, a name or a list of names of " : "wants a number or one of ";
    wanted += table.List();
    int64_t combined = 0;
    std::string unknown;
    if (json->is_string()) {
        if (!table.Parse(json->get<std::string>(), combined, unknown)) {
            Report(name, "unknown name '" + unknown + "': " + wanted);
            return;
        }
    } else if (json->is_array() && table.flags) {
        // Flags are joined by OR, so 2 and 4 give 6. One bad item rejects the whole list because
        // the return skips Put, while an empty list puts 0.
        for (const Json& item : *json) {
            int64_t flag = 0;
            if (!item.is_string()) {
                Report(name, wanted);
                return;
            }
            if (!table.Find(item.get<std::string>(), flag)) {
                Report(name, "unknown name '" + item.get<std::string>() + "': " + wanted);
                return;
            }
            combined |= flag;
        }
    } else {
        Report(name, wanted);
        return;
    }
    Put(name, combined);
}

}  // namespace engine
