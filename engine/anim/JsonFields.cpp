/*
 * Reads typed fields from JSON objects so that bad content costs a warning and a default, not an
 * exception. The getters share one pattern: an absent key, or a value that is not an object, gives
 * the fallback silently, while a present field of the wrong type gives it with a warning that
 * starts with the context. Load reads a file and hands its text to Parse, which reports failure
 * through its result and the log.
 */
#include "engine/anim/JsonFields.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/platform/File.h"
#include "engine/platform/JsonDepth.h"
#include "engine/platform/Log.h"

namespace engine {

JsonFields::JsonFields(std::string context) : m_context(std::move(context)) {}

void JsonFields::Warn(const std::string& message) const { Log::Warning(m_context + ": " + message); }
void JsonFields::Error(const std::string& message) const { Log::Error(m_context + ": " + message); }

float JsonFields::Float(const nlohmann::json& object, const char* key, float fallback) const {
    // Going through Double applies its range check before the value is narrowed.
    return static_cast<float>(Double(object, key, fallback));
}

double JsonFields::Double(const nlohmann::json& object, const char* key, double fallback) const {
    if (!object.is_object() || !object.contains(key)) return fallback;
    // The const operator[] requires the key to exist, so the contains test has to come first.
    const auto& v = object[key];
    if (!v.is_number()) {
        Warn(std::string("'") + key + "' is not a number; using " + std::to_string(fallback));
        return fallback;
    }
    double d = v.get<double>();
    // A value of 2e9 is replaced by the fallback, not cut down to the limit.
    if (!std::isfinite(d) || std::abs(d) > 1e9) {
        Warn(std::string("'") + key + "' is out of range; using " + std::to_string(fallback));
        return fallback;
    }
    return d;
}

int JsonFields::Int(const nlohmann::json& object, const char* key, int fallback) const {
    if (!object.is_object() || !object.contains(key)) return fallback;
    const auto& v = object[key];
    // Goes by how the number is written: 3 passes, but 3.0 is stored as floating point and gets
    // the fallback.
    if (!v.is_number_integer()) {
        Warn(std::string("'") + key + "' is not a whole number; using " + std::to_string(fallback));
        return fallback;
    }
    return v.get<int>();
}

bool JsonFields::Bool(const nlohmann::json& object, const char* key, bool fallback) const {
    if (!object.is_object() || !object.contains(key)) return fallback;
    const auto& v = object[key];
    if (!v.is_boolean()) {
        Warn(std::string("'") + key + "' is not true or false; using " + (fallback ? "true" : "false"));
        return fallback;
    }
    return v.get<bool>();
}

std::string JsonFields::String(const nlohmann::json& object, const char* key, const std::string& fallback,
                               bool nullAsEmpty) const {
    if (!object.is_object() || !object.contains(key)) return fallback;
    const auto& v = object[key];
    // An explicit null can so mean "none", and differs from an absent key, which gives the
    // fallback.
    if (v.is_null() && nullAsEmpty) return "";
    if (!v.is_string()) {
        Warn(std::string("'") + key + "' is not text; using \"" + fallback + "\"");
        return fallback;
    }
    return v.get<std::string>();
}

Color JsonFields::ColorValue(const nlohmann::json& object, const char* key, Color fallback) const {
    if (!object.is_object() || !object.contains(key)) return fallback;
    const auto& v = object[key];
    bool ok = v.is_array() && (v.size() == 3 || v.size() == 4);
    // Stops at the first entry that is not a number; `ok` starts false for a wrong size, so the
    // loop is then skipped.
    for (size_t i = 0; ok && i < v.size(); ++i) ok = v[i].is_number();
    if (!ok) {
        Warn(std::string("'") + key + "' is not a colour [r, g, b(, a)]; using the default");
        return fallback;
    }
    // [1, 0.5, 0] gets an alpha of 1; channels are passed on without limiting their range.
    return {v[0].get<float>(), v[1].get<float>(), v[2].get<float>(), v.size() == 4 ? v[3].get<float>() : 1.0f};
}

bool JsonFields::Parse(const std::string& text, nlohmann::json& out, const std::string& context) {
    // The depth is measured on the text, before any document is built from it.
    if (!JsonDepth::Within(text)) {
        out = nullptr;
        Log::Error(context + ": nested deeper than " + std::to_string(JsonDepth::MAX_DEPTH) + " levels");
        return false;
    }
    // The last argument turns exceptions off, so a syntax error comes back as a discarded value,
    // which also stays in `out`.
    out = nlohmann::json::parse(text, nullptr, false);
    if (out.is_discarded()) {
        Log::Error(context + ": not valid JSON");
        return false;
    }
    return true;
}

bool JsonFields::Load(const std::string& path, nlohmann::json& out) {
    std::string text;
    // When the read fails, `out` is left untouched.
    if (std::string why; !File::ReadAll(path, text, &why)) {
        Log::Error("Cannot read animation content '" + path + "': " + why);
        return false;
    }
    return Parse(text, out, "'" + path + "'");
}

}  // namespace engine
