#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/FieldVisitor.h"

namespace engine {

/// One field as a visitor meets it: a pointer to its value, of one of the kinds FieldVisitor
/// lists. Enumerations are not among them: they reach a visitor as EnumField or as a number.
using FieldSlot = std::variant<bool*, int*, int64_t*, float*, double*, std::string*, Vector2*, Vector3*, Color*,
                               RefField*, ListField*, StructField*>;

/// A FieldVisitor that meets every kind of field through one function, Visit(name, slot), so
/// the readers and writers that carry fields between components, FieldMaps and JSON each spell
/// out only what they do per kind (usually `std::visit` into a per-kind function).
class FieldSlotVisitor : public FieldVisitor {
public:
    using FieldVisitor::Field;
    void Field(std::string_view name, bool& value) final { Visit(name, &value); }
    void Field(std::string_view name, int& value) final { Visit(name, &value); }
    void Field(std::string_view name, int64_t& value) final { Visit(name, &value); }
    void Field(std::string_view name, float& value) final { Visit(name, &value); }
    void Field(std::string_view name, double& value) final { Visit(name, &value); }
    void Field(std::string_view name, std::string& value) final { Visit(name, &value); }
    void Field(std::string_view name, Vector2& value) final { Visit(name, &value); }
    void Field(std::string_view name, Vector3& value) final { Visit(name, &value); }
    void Field(std::string_view name, Color& value) final { Visit(name, &value); }
    void Field(std::string_view name, RefField& value) final { Visit(name, &value); }
    void Field(std::string_view name, ListField& value) final { Visit(name, &value); }
    void Field(std::string_view name, StructField& value) final { Visit(name, &value); }

protected:
    virtual void Visit(std::string_view name, FieldSlot slot) = 0;

    /// Where field `name` stands below `path`, as messages show it: "stats.damage"; an empty
    /// name (a list element, or a record that is one) stands for `path` itself.
    static std::string PathOf(std::string_view path, std::string_view name);
    /// The path of element `index` of the list at `path`: "route[2]".
    static std::string ElementPath(std::string_view path, size_t index);
};

}  // namespace engine
