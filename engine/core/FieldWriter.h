#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/FieldValue.h"
#include "engine/core/FieldVisitor.h"

namespace engine {

/// Writes values from a FieldMap into the fields a component (or record) lists. Fields missing
/// from the map keep their value. A value of the wrong kind is skipped and reported in errors().
class FieldWriter final : public FieldVisitor {
public:
    /// Maps a referenced object to the one the written copy should point at (used by cloning).
    using RefMapper = std::function<Object*(Object*)>;

    explicit FieldWriter(const FieldMap& values, RefMapper mapper = {});

    /// Writes `values` into `target`; returns the problems found (empty when all went in).
    template <class T>
    static std::vector<std::string> Write(T& target, const FieldMap& values, RefMapper mapper = {}) {
        FieldWriter writer(values, std::move(mapper));
        target.Fields(writer);
        return writer.m_errors;
    }

    const std::vector<std::string>& errors() const { return m_errors; }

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
    FieldWriter(const FieldValue* single, RefMapper mapper, std::string path);
    const FieldValue* Lookup(std::string_view name) const;
    void Mismatch(std::string_view name, const char* wanted);
    bool Number(std::string_view name, double& out);

    const FieldMap* m_values = nullptr;
    const FieldValue* m_single = nullptr;  // list element being written
    RefMapper m_mapper;
    std::string m_path;
    std::vector<std::string> m_errors;
};

}  // namespace engine
