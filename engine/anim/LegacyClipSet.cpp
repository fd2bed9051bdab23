/*
 * Builds clip sets from JSON, keeping as much of the content as it can. Parse and Load only obtain
 * the JSON root and pass it to FromJson, which makes the clips with their curves and events. A bad
 * root gives a null set, while a bad clip, curve or event is reported and skipped and the rest
 * still loads.
 */
#include "engine/anim/LegacyClipSet.h"

#include <nlohmann/json.hpp>

#include "engine/anim/JsonFields.h"

namespace engine {

namespace {

// On unknown text `out` is left untouched, so the caller's preset value stands. The match is
// case-sensitive.
bool ParseWrap(const std::string& text, ClipWrapMode& out) {
    if (text == "once" || text == "default")
        out = ClipWrapMode::Once;
    else if (text == "loop")
        out = ClipWrapMode::Loop;
    else if (text == "pingPong")
        out = ClipWrapMode::PingPong;
    else if (text == "clampForever")
        out = ClipWrapMode::ClampForever;
    else
        return false;
    return true;
}

}  // namespace

std::shared_ptr<const AnimationClip> LegacyClipSet::Find(std::string_view name) const {
    for (const auto& clip : m_clips) {
        if (clip->name() == name) return clip;
    }
    return nullptr;
}

std::shared_ptr<LegacyClipSet> LegacyClipSet::FromJson(const nlohmann::json& root, const std::string& name) {
    JsonFields in("clip set '" + name + "'");
    // The checks run in this order because the const operator[] needs an object that already has
    // the key.
    if (!root.is_object() || !root.contains("clips") || !root["clips"].is_array()) {
        in.Error("expected an object with a 'clips' list");
        return nullptr;
    }
    auto set = std::make_shared<LegacyClipSet>(name);
    for (const auto& c : root["clips"]) {
        std::string clipName = in.String(c, "name", "");
        // Names must be unique because Find returns the first match. Of two clips with the same
        // name, the first in the file is kept.
        if (clipName.empty() || set->Find(clipName)) {
            in.Warn("a clip without a name, or with a name already used ('" + clipName + "'), was skipped");
            continue;
        }
        std::string wrapText = in.String(c, "wrapMode", "once");
        ClipWrapMode wrap = ClipWrapMode::Once;
        if (!ParseWrap(wrapText, wrap))
            in.Warn("clip '" + clipName + "': unknown wrapMode '" + wrapText + "'; using once");
        auto clip = std::make_shared<AnimationClip>(clipName, in.Float(c, "length", 0.0f), wrap);
        if (c.contains("curves") && c["curves"].is_array()) {
            for (const auto& curve : c["curves"]) {
                std::string property = in.String(curve, "property", "");
                if (property.empty() || !curve.contains("keys")) {
                    in.Warn("clip '" + clipName + "': a curve without a property or keys was skipped");
                    continue;
                }
                std::string error;
                AnimationCurve keys = AnimationCurve::FromJson(curve["keys"], error);
                // An error in the keys is only reported; the curve is still added with whatever
                // keys were returned.
                if (!error.empty()) in.Warn("clip '" + clipName + "', " + property + ": " + error);
                clip->AddCurve(in.String(curve, "path", ""), property, std::move(keys));
            }
        }
        if (c.contains("events") && c["events"].is_array()) {
            for (const auto& e : c["events"]) {
                AnimationClip::ClipEvent event;
                // Negative times are raised to 0, so an event at -0.2 fires at the very start of
                // the clip.
                event.time = std::max(in.Float(e, "time", 0.0f), 0.0f);
                event.function = in.String(e, "function", "");
                if (event.function.empty()) {
                    in.Warn("clip '" + clipName + "': an event without a function was skipped");
                    continue;
                }
                if (e.contains("arg")) {
                    const auto& a = e["arg"];
                    // The integer test must come before the general number test, which also
                    // accepts integers. So 3 is stored as an int and 3.0 as a float. Null, a list
                    // or an object leaves the argument at its default.
                    if (a.is_boolean())
                        event.arg = a.get<bool>();
                    else if (a.is_number_integer())
                        event.arg = a.get<int>();
                    else if (a.is_number())
                        event.arg = a.get<float>();
                    else if (a.is_string())
                        event.arg = a.get<std::string>();
                }
                clip->AddEvent(std::move(event));
            }
        }
        // The clip is added once it is complete, as the set hands out its clips as const.
        set->Add(std::move(clip));
    }
    return set;
}

// The name labels the log lines and becomes the name of the set; it is not read from the JSON.
std::shared_ptr<LegacyClipSet> LegacyClipSet::Parse(const std::string& text, const std::string& name) {
    nlohmann::json root;
    if (!JsonFields::Parse(text, root, "clip set '" + name + "'")) return nullptr;
    return FromJson(root, name);
}

// Here the path only locates the file, and messages about its content use the name.
std::shared_ptr<LegacyClipSet> LegacyClipSet::Load(const std::string& path, const std::string& name) {
    nlohmann::json root;
    if (!JsonFields::Load(path, root)) return nullptr;
    return FromJson(root, name);
}

}  // namespace engine
