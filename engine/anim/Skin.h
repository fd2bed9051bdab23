#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/anim/Attachment.h"

namespace engine {

/// A set of attachments by (slot index, key): what each slot shows when it asks for a key. A
/// skeleton's data has named skins ("default" holds what every skin shares); a new skin can
/// be composed from others (a character skin, then a weapon skin) and set on a skeleton.
class Skin {
public:
    explicit Skin(std::string name);

    const std::string& name() const { return m_name; }
    /// Puts `attachment` under `key` for the slot (replacing what was there).
    void SetAttachment(int slotIndex, const std::string& key, Attachment attachment);
    /// The attachment under `key` for the slot, or nullptr.
    std::shared_ptr<const Attachment> GetAttachment(int slotIndex, std::string_view key) const;
    /// Adds all attachments of `other`; on the same slot and key the later one wins.
    void AddSkin(const Skin& other);
    /// Removes every attachment.
    void Clear() { m_slots.clear(); }
    /// Number of (slot, key) entries.
    size_t size() const;
    /// Entries by slot index, then key.
    const std::map<int, std::map<std::string, std::shared_ptr<const Attachment>, std::less<>>>& entries() const {
        return m_slots;
    }

private:
    std::string m_name;
    std::map<int, std::map<std::string, std::shared_ptr<const Attachment>, std::less<>>> m_slots;
};

}  // namespace engine
