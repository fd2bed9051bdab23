#pragma once

#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/anim/BoneData.h"
#include "engine/anim/SkeletalAnimation.h"
#include "engine/anim/Skin.h"
#include "engine/anim/SlotData.h"

namespace engine {

/// The shared, read-only data of a skeleton: bones with their setup pose (parents first), slots,
/// skins, animations and mix durations. Loaded from `content/skeletons/<name>.json`:
///
///     { "bones": [ {"name": "root"}, {"name": "gun", "parent": "root", "x": 0.4, "y": 1.1} ],
///       "slots": [ {"name": "weapon", "bone": "gun", "attachment": "gun"} ],
///       "skins": [ {"name": "gun_1", "attachments": {"weapon": {"gun": {"name": "gun_1", "width": 0.6, "height":
///       0.2}}}} ], "animations": { "fire": {"duration": 0.5, "events": [{"name": "begin", "time": 0.1}],
///                                "bones": {"gun": {"translate": [{"time": 0, "x": 0}, {"time": 0.1, "x": -0.1}]}},
///                                "slots": {"weapon": {"attachment": [{"time": 0, "name": "gun"}]}}} },
///       "mix": {"default": 0, "pairs": [{"from": "run", "to": "idle", "duration": 0.1}]} }
///
/// Bones: x, y, rotation (degrees), scaleX, scaleY. Attachments: name (defaults to the key),
/// type, x, y, rotation, width, height, color. Animation bone keys: translate {time, x, y},
/// rotate {time, angle}, scale {time, x, y}. Events: name, time, int, float, string. A missing
/// duration is the last key or event time. Bad entries are logged and skipped.
class SkeletonData {
public:
    /// Builds from parsed JSON; nullptr (with an error line) when it is unusable.
    static std::shared_ptr<SkeletonData> FromJson(const nlohmann::json& json, const std::string& name);
    /// Parses JSON text.
    static std::shared_ptr<SkeletonData> Parse(const std::string& text, const std::string& name);
    /// Reads a file.
    static std::shared_ptr<SkeletonData> Load(const std::string& path, const std::string& name);

    explicit SkeletonData(std::string name);

    const std::string& name() const { return m_name; }
    const std::vector<BoneData>& bones() const { return m_bones; }
    const std::vector<SlotData>& slots() const { return m_slots; }
    const std::vector<std::shared_ptr<Skin>>& skins() const { return m_skins; }
    const std::vector<std::shared_ptr<SkeletalAnimation>>& animations() const { return m_animations; }

    int FindBoneIndex(std::string_view name) const;
    int FindSlotIndex(std::string_view name) const;
    const BoneData* FindBone(std::string_view name) const;
    const SlotData* FindSlot(std::string_view name) const;
    /// A named skin, or nullptr.
    const Skin* FindSkin(std::string_view name) const;
    /// The "default" skin (may be empty, never nullptr).
    const Skin& defaultSkin() const { return *m_defaultSkin; }
    const SkeletalAnimation* FindAnimation(std::string_view name) const;

    /// Mix seconds used when `to` replaces `from` and nothing else is set.
    float defaultMix = 0.0f;
    /// Mix seconds for one pair of animations (from, to).
    std::map<std::pair<std::string, std::string>, float> mixes;

    // Building (for the loader and for tests that make data in code).
    int AddBone(BoneData bone);
    int AddSlot(SlotData slot);
    Skin& AddSkin(std::string name);
    SkeletalAnimation& AddAnimation(std::string name, float duration);

private:
    std::string m_name;
    std::vector<BoneData> m_bones;
    std::vector<SlotData> m_slots;
    std::vector<std::shared_ptr<Skin>> m_skins;
    std::shared_ptr<Skin> m_defaultSkin;
    std::vector<std::shared_ptr<SkeletalAnimation>> m_animations;
};

}  // namespace engine
