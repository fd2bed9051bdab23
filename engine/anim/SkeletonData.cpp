/*
 * Builds a SkeletonData from JSON and answers name lookups on it. Parse and Load both end in
 * FromJson, which runs the readers in a fixed order: bones, slots, skins, animations, mixes. Bone
 * and slot names used by later sections are turned into indices as they are read, so the sections
 * they refer to must already be in place. An entry that names an unknown bone or slot is logged
 * through JsonFields and left out, while the rest of the data still loads.
 */
#include "engine/anim/SkeletonData.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/anim/JsonFields.h"

namespace engine {

namespace {

using nlohmann::json;

// Iterates a member that may be a list of objects with "name" or an object keyed by name.
template <class F>
void ForEachNamed(const json& node, const JsonFields& in, const char* what, F f) {
    // In the object form the key is the name and the value can be of another JSON type, so the
    // callback has to cope with that; in the list form it receives objects only. Keys of a JSON
    // object are unique, so a repeated name can come only from a list.
    if (node.is_object()) {
        for (auto it = node.begin(); it != node.end(); ++it) f(it.key(), it.value());
    } else if (node.is_array()) {
        for (const auto& item : node) {
            if (!item.is_object() || !item.contains("name") || !item["name"].is_string()) {
                in.Warn(std::string("a ") + what + " without a name was skipped");
                continue;
            }
            f(item["name"].get<std::string>(), item);
        }
    } else if (!node.is_null()) {
        in.Warn(std::string("'") + what + "s' is neither a list nor an object; ignored");
    }
}

// Looks a parent up among the bones added so far, so a bone that names itself or a later bone
// becomes a root. This keeps each parentIndex below the bone's own index, and one forward pass
// over the bones meets parents before children. With "root" then "gun" (parent "root"), gun gets
// index 1 and parentIndex 0.
void ReadBones(SkeletonData& data, const json& root, const JsonFields& in) {
    if (!root.contains("bones")) return;
    const json& bones = root["bones"];
    if (!bones.is_array()) {
        in.Warn("'bones' is not a list; the skeleton has no bones");
        return;
    }
    for (const auto& b : bones) {
        std::string name = in.String(b, "name", "");
        if (name.empty()) {
            in.Warn("a bone without a name was skipped");
            continue;
        }
        if (data.FindBoneIndex(name) >= 0) {
            in.Warn("bone '" + name + "' is defined twice; the second was skipped");
            continue;
        }
        BoneData bone;
        bone.name = name;
        std::string parent = in.String(b, "parent", "");
        if (!parent.empty()) {
            bone.parentIndex = data.FindBoneIndex(parent);
            if (bone.parentIndex < 0) {
                in.Warn("bone '" + name + "' names the parent '" + parent +
                        "', which is not defined before it; made a root");
            }
        }
        // Missing offsets and rotation are 0, but a missing scale is 1, the factor that changes
        // nothing.
        bone.x = in.Float(b, "x", 0.0f);
        bone.y = in.Float(b, "y", 0.0f);
        bone.rotation = in.Float(b, "rotation", 0.0f);
        bone.scaleX = in.Float(b, "scaleX", 1.0f);
        bone.scaleY = in.Float(b, "scaleY", 1.0f);
        data.AddBone(std::move(bone));
    }
}

// Slot indices count only the accepted slots: if the second of three is skipped, the third gets
// index 1. Code that refers to slots by index must therefore take it from FindSlotIndex, not from
// the position in the JSON list.
void ReadSlots(SkeletonData& data, const json& root, const JsonFields& in) {
    if (!root.contains("slots")) return;
    const json& slots = root["slots"];
    if (!slots.is_array()) {
        in.Warn("'slots' is not a list; the skeleton has no slots");
        return;
    }
    for (const auto& s : slots) {
        std::string name = in.String(s, "name", "");
        std::string bone = in.String(s, "bone", "");
        int boneIndex = data.FindBoneIndex(bone);
        // The bone is checked here because AddSlot would silently move a slot with a bad bone
        // index to bone 0.
        if (name.empty() || boneIndex < 0) {
            in.Warn("slot '" + name + "' has no name or an unknown bone '" + bone + "'; skipped");
            continue;
        }
        if (data.FindSlotIndex(name) >= 0) {
            in.Warn("slot '" + name + "' is defined twice; the second was skipped");
            continue;
        }
        SlotData slot;
        slot.name = name;
        slot.boneIndex = boneIndex;
        slot.attachmentName = in.String(s, "attachment", "");
        slot.color = in.ColorValue(s, "color", Color::white());
        data.AddSlot(std::move(slot));
    }
}

void ReadSkins(SkeletonData& data, const json& root, const JsonFields& in) {
    if (!root.contains("skins")) return;
    ForEachNamed(root["skins"], in, "skin", [&](const std::string& skinName, const json& node) {
        // A repeated skin name returns the skin already made, so the entries merge, and for the
        // same slot and key the later attachment wins. The name "default" fills the skin made by
        // the constructor.
        Skin& skin = data.AddSkin(skinName);
        // One branch is a temporary, so the result is a copy, kept alive by the const reference
        // until the lambda ends. A node that is not an object contains nothing and gives an empty
        // skin.
        const json& slots = node.contains("attachments") ? node["attachments"] : json::object();
        if (!slots.is_object()) {
            in.Warn("skin '" + skinName + "': 'attachments' is not an object; the skin is empty");
            return;
        }
        for (auto slotIt = slots.begin(); slotIt != slots.end(); ++slotIt) {
            int slotIndex = data.FindSlotIndex(slotIt.key());
            if (slotIndex < 0 || !slotIt.value().is_object()) {
                in.Warn("skin '" + skinName + "' names the unknown slot '" + slotIt.key() + "'; skipped");
                continue;
            }
            for (auto keyIt = slotIt.value().begin(); keyIt != slotIt.value().end(); ++keyIt) {
                const json& a = keyIt.value();
                if (!a.is_object()) {
                    in.Warn("skin '" + skinName + "': attachment '" + keyIt.key() + "' is not an object; skipped");
                    continue;
                }
                Attachment attachment;
                // The key is what a slot asks for and the name is what it gets. With key "gun" and
                // name "gun_1", the slot keeps asking for "gun" and another skin can answer with a
                // different attachment.
                attachment.name = in.String(a, "name", keyIt.key());
                attachment.type = in.String(a, "type", "region");
                attachment.x = in.Float(a, "x", 0.0f);
                attachment.y = in.Float(a, "y", 0.0f);
                attachment.rotation = in.Float(a, "rotation", 0.0f);
                attachment.width = in.Float(a, "width", 0.0f);
                attachment.height = in.Float(a, "height", 0.0f);
                attachment.color = in.ColorValue(a, "color", Color::white());
                skin.SetAttachment(slotIndex, keyIt.key(), std::move(attachment));
            }
        }
    });
}

// Returns the latest key time, which ReadAnimations uses when no duration is given. Translate keys
// at 0 and 0.1 with a rotate key at 0.4 give 0.4. The result starts at 0, so it is never negative,
// even if key times are. Keys are stored in the order of the JSON, without sorting.
float ReadBoneTimelines(SkeletalAnimation& animation, const SkeletonData& data, const json& bones,
                        const JsonFields& in) {
    float last = 0.0f;
    if (!bones.is_object()) {
        if (!bones.is_null()) in.Warn("animation '" + animation.name() + "': 'bones' is not an object; ignored");
        return last;
    }
    for (auto it = bones.begin(); it != bones.end(); ++it) {
        int boneIndex = data.FindBoneIndex(it.key());
        if (boneIndex < 0 || !it.value().is_object()) {
            in.Warn("animation '" + animation.name() + "' keys the unknown bone '" + it.key() + "'; skipped");
            continue;
        }
        SkeletalAnimation::BoneTimeline timeline;
        timeline.boneIndex = boneIndex;
        const json& t = it.value();
        // Reads translate and scale, which differ only in the value a missing axis takes. A
        // translate key with just x = -0.1 becomes (-0.1, 0), while a scale key with just x = 2
        // becomes (2, 1). A missing list leaves `out` empty without a warning.
        auto pairs = [&](const char* key, float defX, float defY, std::vector<SkeletalAnimation::PairKey>& out) {
            if (!t.contains(key) || !t[key].is_array()) return;
            for (const auto& k : t[key]) {
                SkeletalAnimation::PairKey pk{in.Float(k, "time", 0.0f), in.Float(k, "x", defX),
                                              in.Float(k, "y", defY)};
                last = std::max(last, pk.time);
                out.push_back(pk);
            }
        };
        pairs("translate", 0.0f, 0.0f, timeline.translate);
        pairs("scale", 1.0f, 1.0f, timeline.scale);
        if (t.contains("rotate") && t["rotate"].is_array()) {
            for (const auto& k : t["rotate"]) {
                SkeletalAnimation::FloatKey fk{in.Float(k, "time", 0.0f), in.Float(k, "angle", 0.0f)};
                last = std::max(last, fk.time);
                timeline.rotate.push_back(fk);
            }
        }
        animation.AddBoneTimeline(std::move(timeline));
    }
    return last;
}

float ReadSlotTimelines(SkeletalAnimation& animation, const SkeletonData& data, const json& slots,
                        const JsonFields& in) {
    float last = 0.0f;
    if (!slots.is_object()) {
        if (!slots.is_null()) in.Warn("animation '" + animation.name() + "': 'slots' is not an object; ignored");
        return last;
    }
    for (auto it = slots.begin(); it != slots.end(); ++it) {
        int slotIndex = data.FindSlotIndex(it.key());
        if (slotIndex < 0 || !it.value().is_object()) {
            in.Warn("animation '" + animation.name() + "' keys the unknown slot '" + it.key() + "'; skipped");
            continue;
        }
        const json& t = it.value();
        // A slot entry without an attachment list adds no timeline and no warning.
        if (!t.contains("attachment") || !t["attachment"].is_array()) continue;
        SkeletalAnimation::AttachmentTimeline timeline;
        timeline.slotIndex = slotIndex;
        for (const auto& k : t["attachment"]) {
            SkeletalAnimation::AttachmentKey key{in.Float(k, "time", 0.0f), in.String(k, "name", "")};
            last = std::max(last, key.time);
            timeline.keys.push_back(std::move(key));
        }
        animation.AddAttachmentTimeline(std::move(timeline));
    }
    return last;
}

void ReadAnimations(SkeletonData& data, const json& root, const JsonFields& in) {
    if (!root.contains("animations")) return;
    // Values shared by all keys of the same event name. If "hit" is declared here with int 3, a
    // key for "hit" with only float 1.5 ends up with int 3 and float 1.5. A name not declared here
    // is still accepted and starts from zero values.
    std::map<std::string, SkeletonEvent> eventDefaults;
    if (root.contains("events") && root["events"].is_object()) {
        for (auto it = root["events"].begin(); it != root["events"].end(); ++it) {
            SkeletonEvent e;
            e.name = it.key();
            e.intValue = in.Int(it.value(), "int", 0);
            e.floatValue = in.Float(it.value(), "float", 0.0f);
            e.stringValue = in.String(it.value(), "string", "");
            eventDefaults[e.name] = e;
        }
    }
    ForEachNamed(root["animations"], in, "animation", [&](const std::string& name, const json& node) {
        // Checked before adding, because AddAnimation does not look for duplicates and
        // FindAnimation would return only the first.
        if (data.FindAnimation(name)) {
            in.Warn("animation '" + name + "' is defined twice; the second was skipped");
            return;
        }
        if (!node.is_object()) {
            in.Warn("animation '" + name + "' is not an object; skipped");
            return;
        }
        // The length is not known until the timelines and events are read, so the animation starts
        // at 0 seconds and SetDuration corrects it at the end.
        SkeletalAnimation& animation = data.AddAnimation(name, 0.0f);
        float last = 0.0f;
        if (node.contains("bones")) last = std::max(last, ReadBoneTimelines(animation, data, node["bones"], in));
        if (node.contains("slots")) last = std::max(last, ReadSlotTimelines(animation, data, node["slots"], in));
        if (node.contains("events") && node["events"].is_array()) {
            for (const auto& e : node["events"]) {
                std::string eventName = in.String(e, "name", "");
                if (eventName.empty()) {
                    in.Warn("animation '" + name + "': an event without a name was skipped");
                    continue;
                }
                SkeletonEvent event = eventDefaults.count(eventName) ? eventDefaults[eventName] : SkeletonEvent{};
                event.name = eventName;
                // Negative event times are raised to 0, unlike bone and attachment key times,
                // which are kept as read.
                event.time = std::max(in.Float(e, "time", 0.0f), 0.0f);
                event.intValue = in.Int(e, "int", event.intValue);
                event.floatValue = in.Float(e, "float", event.floatValue);
                event.stringValue = in.String(e, "string", event.stringValue);
                last = std::max(last, event.time);
                animation.AddEvent(std::move(event));
            }
        }
        // A given duration wins even when it is shorter than the keys: with the last key at 0.6
        // and a duration of 0.5, the animation lasts 0.5 seconds.
        float duration = in.Float(node, "duration", last);
        if (duration < 0.0f) {
            in.Warn("animation '" + name + "' has a negative duration; using " + std::to_string(last));
            duration = last;
        }
        animation.SetDuration(duration);
    });
}

// Pairs have a direction, so a time for run to idle says nothing about idle to run. Names are not
// checked against the animations, a repeated pair replaces the earlier one, and negative times
// become 0.
void ReadMixes(SkeletonData& data, const json& root, const JsonFields& in) {
    if (!root.contains("mix") || !root["mix"].is_object()) return;
    const json& mix = root["mix"];
    data.defaultMix = std::max(in.Float(mix, "default", 0.0f), 0.0f);
    if (!mix.contains("pairs") || !mix["pairs"].is_array()) return;
    for (const auto& p : mix["pairs"]) {
        std::string from = in.String(p, "from", "");
        std::string to = in.String(p, "to", "");
        if (from.empty() || to.empty()) {
            in.Warn("a mix pair without 'from' or 'to' was skipped");
            continue;
        }
        data.mixes[{from, to}] = std::max(in.Float(p, "duration", 0.0f), 0.0f);
    }
}

}  // namespace

// m_defaultSkin and the first entry of m_skins share one object, so FindSkin("default") and
// defaultSkin() give the same skin.
SkeletonData::SkeletonData(std::string name)
    : m_name(std::move(name)), m_defaultSkin(std::make_shared<Skin>("default")) {
    m_skins.push_back(m_defaultSkin);
}

std::shared_ptr<SkeletonData> SkeletonData::FromJson(const json& root, const std::string& name) {
    JsonFields in("skeleton '" + name + "'");
    if (!root.is_object()) {
        in.Error("the data is not a JSON object");
        return nullptr;
    }
    auto data = std::make_shared<SkeletonData>(name);
    ReadBones(*data, root, in);
    // Must come before ReadSlots, since a slot is kept only if its bone exists. With the added
    // bone, slots that name "root" still load.
    if (data->bones().empty()) {
        in.Warn("no bones; a root bone was added");
        data->AddBone(BoneData{"root"});
    }
    ReadSlots(*data, root, in);
    ReadSkins(*data, root, in);
    ReadAnimations(*data, root, in);
    ReadMixes(*data, root, in);
    return data;
}

// Null both when the text does not parse and when its top-level value is not an object. The data's
// name comes from the argument, not from the JSON.
std::shared_ptr<SkeletonData> SkeletonData::Parse(const std::string& text, const std::string& name) {
    json root;
    if (!JsonFields::Parse(text, root, "skeleton '" + name + "'")) return nullptr;
    return FromJson(root, name);
}

std::shared_ptr<SkeletonData> SkeletonData::Load(const std::string& path, const std::string& name) {
    json root;
    if (!JsonFields::Load(path, root)) return nullptr;
    return FromJson(root, name);
}

int SkeletonData::FindBoneIndex(std::string_view name) const {
    for (const BoneData& b : m_bones) {
        if (b.name == name) return b.index;
    }
    return -1;
}

int SkeletonData::FindSlotIndex(std::string_view name) const {
    for (const SlotData& s : m_slots) {
        if (s.name == name) return s.index;
    }
    return -1;
}

// Relies on a bone's index being its position in m_bones, which AddBone ensures. The pointer leads
// into the vector, so adding another bone can invalidate it.
const BoneData* SkeletonData::FindBone(std::string_view name) const {
    int i = FindBoneIndex(name);
    return i < 0 ? nullptr : &m_bones[static_cast<size_t>(i)];
}

const SlotData* SkeletonData::FindSlot(std::string_view name) const {
    int i = FindSlotIndex(name);
    return i < 0 ? nullptr : &m_slots[static_cast<size_t>(i)];
}

const Skin* SkeletonData::FindSkin(std::string_view name) const {
    for (const auto& skin : m_skins) {
        if (skin->name() == name) return skin.get();
    }
    return nullptr;
}

const SkeletalAnimation* SkeletonData::FindAnimation(std::string_view name) const {
    for (const auto& animation : m_animations) {
        if (animation->name() == name) return animation.get();
    }
    return nullptr;
}

// Overwrites the caller's index with the next position and accepts only an earlier bone as parent.
// With two bones present the new one gets index 2: parent 1 is kept, parent 2 would be itself and
// becomes -1.
int SkeletonData::AddBone(BoneData bone) {
    bone.index = static_cast<int>(m_bones.size());
    if (bone.parentIndex >= bone.index) bone.parentIndex = -1;
    m_bones.push_back(std::move(bone));
    return m_bones.back().index;
}

int SkeletonData::AddSlot(SlotData slot) {
    slot.index = static_cast<int>(m_slots.size());
    // Tested against the bones present now, so add bones first: a slot aimed at bone 2 while only
    // one exists goes to bone 0.
    if (slot.boneIndex < 0 || slot.boneIndex >= static_cast<int>(m_bones.size())) slot.boneIndex = 0;
    m_slots.push_back(std::move(slot));
    return m_slots.back().index;
}

// The returned reference stays valid when more skins are added, because the vector holds pointers
// to the skins.
Skin& SkeletonData::AddSkin(std::string name) {
    if (name == "default") return *m_defaultSkin;
    for (const auto& skin : m_skins) {
        if (skin->name() == name) return *skin;
    }
    m_skins.push_back(std::make_shared<Skin>(std::move(name)));
    return *m_skins.back();
}

SkeletalAnimation& SkeletonData::AddAnimation(std::string name, float duration) {
    m_animations.push_back(std::make_shared<SkeletalAnimation>(std::move(name), duration));
    return *m_animations.back();
}

}  // namespace engine
