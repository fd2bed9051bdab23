#pragma once

#include <memory>
#include <string>

#include "engine/anim/Attachment.h"
#include "engine/anim/SlotData.h"
#include "engine/core/Color.h"

namespace engine {

class Bone;
class Skeleton;

/// A slot of a running skeleton: the attachment it shows now (looked up by key in the
/// skeleton's skin, then in the data's default skin) and its colour.
class Slot {
public:
    Slot(const SlotData& data, Skeleton& skeleton);

    const SlotData& data() const { return *m_data; }
    const std::string& name() const { return m_data->name; }
    int index() const { return m_data->index; }
    Bone& bone() const;
    /// The key the slot asks for ("" for none).
    const std::string& attachmentName() const { return m_attachmentName; }
    /// What it shows, or nullptr (no key, or no skin has the key).
    const Attachment* attachment() const { return m_attachment.get(); }
    Color color = Color::white();

    /// Back to the setup attachment and colour.
    void SetToSetupPose();

private:
    friend class Skeleton;
    const SlotData* m_data;
    Skeleton* m_skeleton;
    std::string m_attachmentName;
    std::shared_ptr<const Attachment> m_attachment;
};

}  // namespace engine
