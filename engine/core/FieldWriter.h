#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/FieldSlotVisitor.h"
#include "engine/core/FieldValue.h"

namespace engine {

/// Writes values from a FieldMap into the fields a component (or record) lists. Fields missing
/// from the map keep their value. A value of the wrong kind is skipped and reported in errors().
class FieldWriter final : public FieldSlotVisitor {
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

private:
    FieldWriter(const FieldValue* single, RefMapper mapper, std::string path);
    void Visit(std::string_view name, FieldSlot slot) override;
    // One per kind of field, in the .cpp.
    template <class T>
    void Convert(std::string_view name, T& value);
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
