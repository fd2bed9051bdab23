#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/FieldSlotVisitor.h"

namespace engine {

/// Writes the fields a component or record lists into a JSON object, in the order they are
/// listed. Numbers stay numbers (a float is written in its shortest form, 0.1f as 0.1), vectors
/// and colours become arrays, nested records objects, lists arrays. References are written as
/// null: records do not hold them.
class JsonValueWriter final : public FieldSlotVisitor {
public:
    /// The fields of `target` (anything with `Fields(FieldVisitor&)`) as an ordered object.
    template <class T>
    static nlohmann::ordered_json Write(T& target) {
        JsonValueWriter writer;
        target.Fields(writer);
        return std::move(writer.m_json);
    }

    /// A float as the JSON number with the fewest digits that reads back as the same float;
    /// null for NaN and infinities, which JSON cannot hold.
    static nlohmann::ordered_json FloatValue(float value);

private:
    JsonValueWriter() : m_json(nlohmann::ordered_json::object()) {}
    void Visit(std::string_view name, FieldSlot slot) override;
    // One per kind of field, in the .cpp.
    template <class T>
    void Convert(std::string_view name, T& value);
    void Put(std::string_view name, nlohmann::ordered_json value);

    nlohmann::ordered_json m_json;
    bool m_element = false;  // writing one list element: m_json is the value itself
};

}  // namespace engine
