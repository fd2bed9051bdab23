/*
 * Builds the live bones and slots from shared skeleton data and decides which attachment each slot
 * shows. Keys are resolved by GetAttachment, in the current skin first and then in the default
 * one. Each slot keeps its key beside the attachment found, which lets ApplySkinChange look the
 * same key up in a new skin.
 */
#include "engine/anim/Skeleton.h"

namespace engine {

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data) : m_data(std::move(data)) {
    // Reserving the full count means no bone or slot is relocated while the rest are added.
    m_bones.reserve(m_data->bones().size());
    for (const BoneData& b : m_data->bones()) m_bones.emplace_back(b, *this);
    m_slots.reserve(m_data->slots().size());
    for (const SlotData& s : m_data->slots()) m_slots.emplace_back(s, *this);
    SetSlotsToSetupPose();
}

Bone* Skeleton::FindBone(std::string_view name) {
    for (Bone& b : m_bones) {
        if (b.name() == name) return &b;
    }
    return nullptr;
}

Slot* Skeleton::FindSlot(std::string_view name) {
    for (Slot& s : m_slots) {
        if (s.name() == name) return &s;
    }
    return nullptr;
}

bool Skeleton::SetSkin(std::string_view name) {
    for (const auto& skin : m_data->skins()) {
        if (skin->name() == name) {
            // The old skin is held until the slots are switched, and m_skin is replaced first
            // because GetAttachment reads it.
            auto old = m_skin;
            m_skin = skin;
            ApplySkinChange(old);
            return true;
        }
    }
    return false;
}

void Skeleton::SetSkin(const Skin& skin) {
    auto old = m_skin;
    m_skin = std::make_shared<const Skin>(skin);
    ApplySkinChange(old);
}

void Skeleton::ClearSkin() {
    auto old = m_skin;
    // With no new skin there is nothing to swap in, so slots showing attachments of the old skin
    // keep them until they are set again or returned to the setup pose.
    m_skin.reset();
    ApplySkinChange(old);
}

void Skeleton::ApplySkinChange(const std::shared_ptr<const Skin>& old) {
    for (Slot& slot : m_slots) {
        if (!old) {
            // No previous skin: the setup attachments now come through the new skin.
            if (!slot.m_data->attachmentName.empty()) SetAttachment(slot.index(), slot.m_data->attachmentName);
            continue;
        }
        if (slot.m_attachmentName.empty()) continue;
        // Only keys the old skin supplied are swapped; a slot that fell back to the default skin
        // keeps its attachment even if the new skin has that key.
        if (old->GetAttachment(slot.index(), slot.m_attachmentName)) {
            auto replacement = m_skin ? m_skin->GetAttachment(slot.index(), slot.m_attachmentName) : nullptr;
            if (replacement) slot.m_attachment = replacement;
        }
    }
}

std::shared_ptr<const Attachment> Skeleton::GetAttachment(int slotIndex, std::string_view key) const {
    if (key.empty()) return nullptr;
    if (m_skin) {
        if (auto found = m_skin->GetAttachment(slotIndex, key)) return found;
    }
    return m_data->defaultSkin().GetAttachment(slotIndex, key);
}

// The result tells only whether the slot exists; an unknown key still returns true.
bool Skeleton::SetAttachment(std::string_view slotName, std::string_view key) {
    Slot* slot = FindSlot(slotName);
    if (!slot) return false;
    SetAttachment(slot->index(), key);
    return true;
}

void Skeleton::SetAttachment(int slotIndex, std::string_view key) {
    if (slotIndex < 0 || slotIndex >= static_cast<int>(m_slots.size())) return;
    Slot& slot = m_slots[static_cast<size_t>(slotIndex)];
    // The key is stored even when no attachment is found for it, in which case the slot holds
    // nullptr.
    slot.m_attachmentName = std::string(key);
    slot.m_attachment = GetAttachment(slotIndex, key);
}

void Skeleton::SetToSetupPose() {
    SetBonesToSetupPose();
    SetSlotsToSetupPose();
}

void Skeleton::SetBonesToSetupPose() {
    for (Bone& b : m_bones) b.SetToSetupPose();
}

void Skeleton::SetSlotsToSetupPose() {
    for (Slot& s : m_slots) s.SetToSetupPose();
}

}  // namespace engine
