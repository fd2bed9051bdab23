/*
 * Turns stored values into writes on live fields. Visit hands each slot to the Convert for its
 * type, which looks the value up by name, then stores it or records a mismatch. Lists and records
 * recurse through temporary writers that carry the path and mapper down, and their errors are
 * copied back because each writer keeps its own list.
 */
#include "engine/core/FieldWriter.h"

#include <cmath>
#include <limits>

namespace engine {

FieldWriter::FieldWriter(const FieldMap& values, RefMapper mapper) : m_values(&values), m_mapper(std::move(mapper)) {}

FieldWriter::FieldWriter(const FieldValue* single, RefMapper mapper, std::string path)
    : m_single(single), m_mapper(std::move(mapper)), m_path(std::move(path)) {}

const FieldValue* FieldWriter::Lookup(std::string_view name) const {
    // An element writer has a null m_values, so this test must come before the map search. The
    // name plays no part here, since list elements are visited with an empty one.
    if (m_single) return m_single;
    return FieldValue::Find(*m_values, name);
}

void FieldWriter::Mismatch(std::string_view name, const char* wanted) {
    m_errors.push_back("field '" + PathOf(m_path, name) + "' wants " + wanted);
}

// Returns false both for a missing value and for one that is not numeric, but adds an error only
// for the second, so callers can simply return.
bool FieldWriter::Number(std::string_view name, double& out) {
    const FieldValue* v = Lookup(name);
    if (!v) return false;
    if (auto* i = v->As<int64_t>())
        out = static_cast<double>(*i);
    else if (auto* d = v->As<double>())
        out = *d;
    else if (auto* b = v->As<bool>())
        out = *b ? 1.0 : 0.0;
    else {
        Mismatch(name, "a number");
        return false;
    }
    return true;
}

template <>
void FieldWriter::Convert(std::string_view name, bool& value) {
    const FieldValue* v = Lookup(name);
    if (!v) return;
    if (auto* b = v->As<bool>())
        value = *b;
    else if (auto* i = v->As<int64_t>())
        value = *i != 0;
    else
        Mismatch(name, "true or false");
}

template <>
void FieldWriter::Convert(std::string_view name, int& value) {
    double d;
    if (!Number(name, d)) return;
    // Tested before the cast because converting NaN or an out-of-range double to int is undefined.
    // The cast then cuts toward zero: 2.9 stores 2 and -2.9 stores -2.
    if (std::isnan(d) || d < std::numeric_limits<int>::min() || d > std::numeric_limits<int>::max()) {
        Mismatch(name, "a whole number in range");
        return;
    }
    value = static_cast<int>(d);
}

template <>
void FieldWriter::Convert(std::string_view name, int64_t& value) {
    const FieldValue* v = Lookup(name);
    // Integers skip Number, since a double holds whole numbers exactly only up to 2^53:
    // 9007199254740993 would come back as 9007199254740992.
    if (v && v->Is<int64_t>()) {
        value = *v->As<int64_t>();
        return;
    }
    double d;
    if (!Number(name, d)) return;
    // The limit lies just under 2^63, about 9.223e18, which keeps the cast below defined.
    if (std::isnan(d) || std::fabs(d) > 9.2e18) {
        Mismatch(name, "a whole number in range");
        return;
    }
    value = static_cast<int64_t>(d);
}

template <>
void FieldWriter::Convert(std::string_view name, float& value) {
    double d;
    if (Number(name, d)) value = static_cast<float>(d);
}

template <>
void FieldWriter::Convert(std::string_view name, double& value) {
    double d;
    if (Number(name, d)) value = d;
}

template <>
void FieldWriter::Convert(std::string_view name, std::string& value) {
    const FieldValue* v = Lookup(name);
    if (!v) return;
    if (auto* s = v->As<std::string>())
        value = *s;
    else
        Mismatch(name, "text");
}

template <>
void FieldWriter::Convert(std::string_view name, Vector2& value) {
    const FieldValue* v = Lookup(name);
    if (!v) return;
    if (auto* p = v->As<Vector2>())
        value = *p;
    else if (auto* p3 = v->As<Vector3>())
        value = Vector2{p3->x, p3->y};
    else
        Mismatch(name, "a 2D vector");
}

template <>
void FieldWriter::Convert(std::string_view name, Vector3& value) {
    const FieldValue* v = Lookup(name);
    if (!v) return;
    if (auto* p = v->As<Vector3>())
        value = *p;
    else if (auto* p2 = v->As<Vector2>())
        value = Vector3{p2->x, p2->y, 0.0f};
    else
        Mismatch(name, "a 3D vector");
}

template <>
void FieldWriter::Convert(std::string_view name, Color& value) {
    const FieldValue* v = Lookup(name);
    if (!v) return;
    if (auto* c = v->As<Color>())
        value = *c;
    else
        Mismatch(name, "a colour");
}

template <>
void FieldWriter::Convert(std::string_view name, RefField& value) {
    const FieldValue* v = Lookup(name);
    if (!v) return;
    // A stored null empties the field, whereas a missing entry leaves it as it was.
    if (v->IsNull()) {
        value.Clear();
        return;
    }
    const auto* ref = v->As<FieldValue::ObjectRef>();
    if (!ref) {
        Mismatch(name, "an object reference");
        return;
    }
    Object* target = Object::Resolve(ref->id);
    if (m_mapper && target) target = m_mapper(target);
    // An id that no longer resolves and a mapper that returns null both clear the field without an
    // error.
    if (!target) {
        value.Clear();
        return;
    }
    if (!value.Set(target)) Mismatch(name, "an object of another type");
}

template <>
void FieldWriter::Convert(std::string_view name, ListField& value) {
    const FieldValue* v = Lookup(name);
    if (!v) return;
    const auto* list = v->As<FieldValue::List>();
    if (!list) {
        Mismatch(name, "a list");
        return;
    }
    // Resizing first gives VisitElement a slot for each index. Elements past the stored length are
    // dropped, and an element whose value mismatches keeps what its slot held.
    value.Resize(list->size());
    std::string base = PathOf(m_path, name);
    for (size_t i = 0; i < list->size(); ++i) {
        FieldWriter element(&(*list)[i], m_mapper, ElementPath(base, i));
        value.VisitElement(i, element);
        m_errors.insert(m_errors.end(), element.m_errors.begin(), element.m_errors.end());
    }
}

template <>
void FieldWriter::Convert(std::string_view name, StructField& value) {
    const FieldValue* v = Lookup(name);
    if (!v) return;
    const auto* map = v->As<FieldMap>();
    if (!map) {
        Mismatch(name, "a record");
        return;
    }
    FieldWriter nested(*map, m_mapper);
    // Set before Visit so that mismatches inside the record are reported with the full path.
    nested.m_path = PathOf(m_path, name);
    value.Visit(nested);
    m_errors.insert(m_errors.end(), nested.m_errors.begin(), nested.m_errors.end());
}

void FieldWriter::Visit(std::string_view name, FieldSlot slot) {
    std::visit([&](auto* value) { Convert(name, *value); }, slot);
}

}  // namespace engine
