#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"

namespace engine {

/// Named legacy clips, loaded from `content/animators/clips/<name>.json`:
///
///     { "clips": [ { "name": "Coin_MoveIn", "length": 0.5, "wrapMode": "once",
///                    "curves": [ {"path": "icon", "property": "localScale.x", "keys": [[0, 0], [0.5, 1]]} ],
///                    "events": [ {"time": 0.5, "function": "OnMovedIn"} ] } ] }
///
/// Keys are [time, value] (straight) or [time, value, inTangent, outTangent]. wrapMode: once,
/// loop, pingPong, clampForever. The length defaults to the last key.
class LegacyClipSet {
public:
    static std::shared_ptr<LegacyClipSet> FromJson(const nlohmann::json& json, const std::string& name);
    static std::shared_ptr<LegacyClipSet> Parse(const std::string& text, const std::string& name);
    static std::shared_ptr<LegacyClipSet> Load(const std::string& path, const std::string& name);

    explicit LegacyClipSet(std::string name) : m_name(std::move(name)) {}

    const std::string& name() const { return m_name; }
    const std::vector<std::shared_ptr<const AnimationClip>>& clips() const { return m_clips; }
    std::shared_ptr<const AnimationClip> Find(std::string_view name) const;
    void Add(std::shared_ptr<const AnimationClip> clip) { m_clips.push_back(std::move(clip)); }

private:
    std::string m_name;
    std::vector<std::shared_ptr<const AnimationClip>> m_clips;
};

}  // namespace engine
