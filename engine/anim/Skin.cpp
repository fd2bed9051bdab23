/*
 * Keeps a skin's attachments in nested maps, by slot index and then key, and merges skins by
 * sharing the attachment objects.
 */
#include "engine/anim/Skin.h"

namespace engine {

Skin::Skin(std::string name) : m_name(std::move(name)) {}

void Skin::SetAttachment(int slotIndex, const std::string& key, Attachment attachment) {
    m_slots[slotIndex][key] = std::make_shared<const Attachment>(std::move(attachment));
}

std::shared_ptr<const Attachment> Skin::GetAttachment(int slotIndex, std::string_view key) const {
    auto slot = m_slots.find(slotIndex);
    // Uses find rather than [], so a miss adds no entry.
    if (slot == m_slots.end()) return nullptr;
    auto found = slot->second.find(key);
    return found == slot->second.end() ? nullptr : found->second;
}

void Skin::AddSkin(const Skin& other) {
    for (const auto& [slot, keys] : other.m_slots) {
        // Only the pointer is copied; replacing an entry later in either skin leaves the other
        // unchanged.
        for (const auto& [key, attachment] : keys) m_slots[slot][key] = attachment;
    }
}

size_t Skin::size() const {
    size_t n = 0;
    for (const auto& [slot, keys] : m_slots) n += keys.size();
    return n;
}

}  // namespace engine
