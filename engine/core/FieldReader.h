#pragma once

#include "engine/core/FieldValue.h"
#include "engine/core/FieldVisitor.h"

namespace engine {

/// Reads the fields a component (or record) lists into a FieldMap.
class FieldReader final : public FieldVisitor {
public:
    /// All fields of `target` (anything with `Fields(FieldVisitor&)`).
    template <class T>
    static FieldMap Read(T& target) {
        FieldReader reader;
        target.Fields(reader);
        return std::move(reader.m_fields);
    }

    using FieldVisitor::Field;
    void Field(std::string_view name, bool& value) override;
    void Field(std::string_view name, int& value) override;
    void Field(std::string_view name, int64_t& value) override;
    void Field(std::string_view name, float& value) override;
    void Field(std::string_view name, double& value) override;
    void Field(std::string_view name, std::string& value) override;
    void Field(std::string_view name, Vector2& value) override;
    void Field(std::string_view name, Vector3& value) override;
    void Field(std::string_view name, Color& value) override;
    void Field(std::string_view name, RefField& value) override;
    void Field(std::string_view name, ListField& value) override;
    void Field(std::string_view name, StructField& value) override;

private:
    void Put(std::string_view name, FieldValue value);
    FieldMap m_fields;
};

}  // namespace engine
