#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

#include "engine/core/Color.h"

namespace engine {

/// Careful reading of content JSON for the animation loaders: a member of the wrong type is
/// reported (with the file's context) and replaced by the default, never thrown.
class JsonFields {
public:
    /// `context` prefixes every line, e.g. "skeleton 'soldier'".
    explicit JsonFields(std::string context);

    float Float(const nlohmann::json& object, const char* key, float fallback) const;
    double Double(const nlohmann::json& object, const char* key, double fallback) const;
    int Int(const nlohmann::json& object, const char* key, int fallback) const;
    bool Bool(const nlohmann::json& object, const char* key, bool fallback) const;
    /// A string member; null reads as "" when `nullAsEmpty`.
    std::string String(const nlohmann::json& object, const char* key, const std::string& fallback,
                       bool nullAsEmpty = true) const;
    /// A colour as [r, g, b] or [r, g, b, a] in 0..1.
    Color ColorValue(const nlohmann::json& object, const char* key, Color fallback) const;
    /// Logs a warning line with the context.
    void Warn(const std::string& message) const;
    /// Logs an error line with the context.
    void Error(const std::string& message) const;
    const std::string& context() const { return m_context; }

    /// Parses `text` without throwing; false (and an error line) when it is not JSON.
    static bool Parse(const std::string& text, nlohmann::json& out, const std::string& context);
    /// Reads and parses a file; false (and an error line) when unreadable or not JSON.
    static bool Load(const std::string& path, nlohmann::json& out);

private:
    std::string m_context;
};

}  // namespace engine
