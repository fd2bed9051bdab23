#pragma once

#include "engine/core/FieldSlotVisitor.h"
#include "engine/core/FieldValue.h"

namespace engine {

/// Reads the fields a component (or record) lists into a FieldMap.
class FieldReader final : public FieldSlotVisitor {
public:
    /// All fields of `target` (anything with `Fields(FieldVisitor&)`).
    template <class T>
    static FieldMap Read(T& target) {
        FieldReader reader;
        target.Fields(reader);
        return std::move(reader.m_fields);
    }

private:
    void Visit(std::string_view name, FieldSlot slot) override;
    // One per kind of field, in the .cpp.
    template <class T>
    void Convert(std::string_view name, T& value);
    void Put(std::string_view name, FieldValue value);

    FieldMap m_fields;
};

}  // namespace engine
