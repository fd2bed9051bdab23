#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/anim/Bone.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/Skin.h"
#include "engine/anim/Slot.h"
#include "engine/core/Color.h"

namespace engine {

/// A running skeleton made from SkeletonData: its bones, slots, current skin, colour and scale.
/// It is not copied or moved (bones and slots point back at it).
class Skeleton {
public:
    explicit Skeleton(std::shared_ptr<const SkeletonData> data);
    Skeleton(const Skeleton&) = delete;
    Skeleton& operator=(const Skeleton&) = delete;

    const SkeletonData& data() const { return *m_data; }
    const std::shared_ptr<const SkeletonData>& sharedData() const { return m_data; }
    std::vector<Bone>& bones() { return m_bones; }
    const std::vector<Bone>& bones() const { return m_bones; }
    std::vector<Slot>& slots() { return m_slots; }
    const std::vector<Slot>& slots() const { return m_slots; }
    Bone* FindBone(std::string_view name);
    Slot* FindSlot(std::string_view name);

    /// The current skin, or nullptr (only the default skin is used).
    const Skin* skin() const { return m_skin.get(); }
    /// Sets the data's skin of that name; false (skin unchanged) when there is none.
    bool SetSkin(std::string_view name);
    /// Sets a copy of `skin` (for skins composed in code). Slots showing an attachment of the old
    /// skin switch to the new skin's attachment of the same key, when it has one; with no old
    /// skin, slots take the new skin's setup attachments.
    void SetSkin(const Skin& skin);
    /// Back to no skin (default skin only).
    void ClearSkin();

    /// The attachment for a slot and key: the skin's, else the default skin's, else nullptr.
    std::shared_ptr<const Attachment> GetAttachment(int slotIndex, std::string_view key) const;
    /// Makes the slot ask for `key` ("" hides it); false for an unknown slot.
    bool SetAttachment(std::string_view slotName, std::string_view key);
    void SetAttachment(int slotIndex, std::string_view key);

    void SetToSetupPose();
    void SetBonesToSetupPose();
    /// Every slot back to its setup attachment and colour (attachments of an old skin go).
    void SetSlotsToSetupPose();

    /// Skeleton scale (-1 on x flips it).
    float scaleX = 1.0f;
    float scaleY = 1.0f;
    /// Tint of the whole skeleton.
    Color color = Color::white();

private:
    void ApplySkinChange(const std::shared_ptr<const Skin>& old);

    std::shared_ptr<const SkeletonData> m_data;
    std::vector<Bone> m_bones;
    std::vector<Slot> m_slots;
    std::shared_ptr<const Skin> m_skin;
};

}  // namespace engine
