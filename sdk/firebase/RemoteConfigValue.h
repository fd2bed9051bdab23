#pragma once

#include <cstdint>
#include <string>

namespace sdk {

/// One remote configuration value as the service hands it out: a text with the service's rules
/// for reading it as a boolean or a number, and where it came from.
class RemoteConfigValue {
public:
    /// Static: neither fetched nor a default (empty text). Default: from SetDefaults.
    /// Remote: fetched and activated.
    enum class Source { Static, Default, Remote };

    RemoteConfigValue() = default;
    RemoteConfigValue(std::string text, Source source) : m_text(std::move(text)), m_source(source) {}

    const std::string& StringValue() const { return m_text; }
    Source source() const { return m_source; }
    /// "1", "true", "t", "yes", "y", "on" (any case) are true; everything else is false.
    bool BooleanValue() const;
    /// The text as a whole number (a decimal fraction is cut toward zero); 0 when it is none.
    int64_t LongValue() const;
    /// The text as a number; 0 when it is none.
    double DoubleValue() const;

private:
    std::string m_text;
    Source m_source = Source::Static;
};

}  // namespace sdk
