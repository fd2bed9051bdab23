#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "engine/core/FieldSlotVisitor.h"
#include "engine/core/FieldValue.h"

namespace engine {

/// Turns a JSON object into the FieldMap of a component or record, shaped by the fields the
/// target lists: `[1, 2]` becomes a Vector2 for a Vector2 field and a list for a list field.
/// Members the target does not list are collected in unknown(); values of the wrong kind are
/// left out of the map and reported in problems(). The result is meant for FieldWriter.
///
/// A list field is emptied and refilled with fresh elements of the JSON array's length while it
/// is read, so elements start from their default values (read a throw-away target if that
/// matters).
///
/// An enumeration field with names (see EnumNames.h) takes a name ("Dynamic") as well as the
/// number; a flag set also takes a list of names or a "|"-joined text ("FreezePositionX |
/// FreezeRotation"). The value goes into the map as its number.
class JsonValueReader final : public FieldSlotVisitor {
public:
    /// One value that could not be taken: the member path ("stats.damage", "route[2].wait")
    /// and what was wrong.
    struct Problem {
        std::string field;
        std::string message;
    };
    /// Turns a JSON value met in a reference field into a FieldValue (an ObjectRef, or null to
    /// clear the field); returns false with `problem` set when it cannot.
    using RefConverter = std::function<bool(const nlohmann::json& value, FieldValue& out, std::string& problem)>;

    /// Reads `object` against the fields of `target`; `ignore` lists top-level members that
    /// belong to someone else (such as a component's "type") and are neither read nor unknown.
    template <class T>
    static JsonValueReader Read(const nlohmann::json& object, T& target, RefConverter refs = {},
                                std::set<std::string, std::less<>> ignore = {}) {
        JsonValueReader reader(object, std::move(refs), "", std::move(ignore));
        if (reader.Begin()) target.Fields(reader);
        reader.End();
        return reader;
    }

    /// The values read, in the order the target lists its fields.
    const FieldMap& values() const { return m_values; }
    FieldMap TakeValues() { return std::move(m_values); }
    /// Values of the wrong kind (not in values()).
    const std::vector<Problem>& problems() const { return m_problems; }
    /// Member paths present in the JSON that the target does not list.
    const std::vector<std::string>& unknown() const { return m_unknown; }

    using FieldSlotVisitor::Field;
    /// Takes the value's number, its name, or for a flag set a list or "|"-joined text of names.
    void Field(std::string_view name, EnumField& value) override;

private:
    JsonValueReader(const nlohmann::json& object, RefConverter refs, std::string path,
                    std::set<std::string, std::less<>> ignore);
    // A reader of one list element: every Field call reads `element`.
    JsonValueReader(const nlohmann::json* element, RefConverter refs, std::string path);

    void Visit(std::string_view name, FieldSlot slot) override;
    // One per kind of field, in the .cpp.
    template <class T>
    void Convert(std::string_view name, T& value);
    bool Begin();
    void End();
    const nlohmann::json* Take(std::string_view name);
    std::string PathOf(std::string_view name) const { return FieldSlotVisitor::PathOf(m_path, name); }
    void Put(std::string_view name, FieldValue value);
    void Report(std::string_view name, std::string message);
    void Absorb(JsonValueReader& nested);
    bool Number(std::string_view name, const nlohmann::json& json, double& out);
    bool Floats(const nlohmann::json& json, float* out, size_t minCount, size_t maxCount);

    const nlohmann::json* m_object = nullptr;
    const nlohmann::json* m_single = nullptr;
    RefConverter m_refs;
    std::string m_path;
    std::set<std::string, std::less<>> m_ignore;
    std::set<std::string, std::less<>> m_seen;
    FieldMap m_values;
    std::vector<Problem> m_problems;
    std::vector<std::string> m_unknown;
};

}  // namespace engine
