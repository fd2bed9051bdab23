#include "engine/core/FieldValue.h"

#include <sstream>

namespace engine {

namespace {

void Write(std::ostringstream& out, const FieldValue& v);

void WriteMap(std::ostringstream& out, const FieldMap& map) {
    out << '{';
    bool first = true;
    for (const auto& [name, value] : map) {
        if (!first) out << ", ";
        first = false;
        out << name << ": ";
        Write(out, value);
    }
    out << '}';
}

void Write(std::ostringstream& out, const FieldValue& v) {
    std::visit(
        [&out](const auto& x) {
            using T = std::decay_t<decltype(x)>;
            if constexpr (std::is_same_v<T, std::monostate>)
                out << "null";
            else if constexpr (std::is_same_v<T, bool>)
                out << (x ? "true" : "false");
            else if constexpr (std::is_same_v<T, int64_t> || std::is_same_v<T, double>)
                out << x;
            else if constexpr (std::is_same_v<T, std::string>)
                out << '"' << x << '"';
            else if constexpr (std::is_same_v<T, Vector2>)
                out << '(' << x.x << ", " << x.y << ')';
            else if constexpr (std::is_same_v<T, Vector3>)
                out << '(' << x.x << ", " << x.y << ", " << x.z << ')';
            else if constexpr (std::is_same_v<T, Color>)
                out << "rgba(" << x.r << ", " << x.g << ", " << x.b << ", " << x.a << ')';
            else if constexpr (std::is_same_v<T, FieldValue::ObjectRef>) {
                if (x.id.index == 0)
                    out << "<none>";
                else
                    out << "<ref " << x.id.index << '>';
            } else if constexpr (std::is_same_v<T, FieldValue::List>) {
                out << '[';
                for (size_t i = 0; i < x.size(); ++i) {
                    if (i) out << ", ";
                    Write(out, x[i]);
                }
                out << ']';
            } else {
                WriteMap(out, x);
            }
        },
        v.value);
}

}  // namespace

std::string FieldValue::ToString() const {
    std::ostringstream out;
    Write(out, *this);
    return out.str();
}

const FieldValue* FieldValue::Find(const FieldMap& map, std::string_view name) {
    for (const auto& [key, value] : map) {
        if (key == name) return &value;
    }
    return nullptr;
}

}  // namespace engine
