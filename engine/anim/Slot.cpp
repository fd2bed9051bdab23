/*
 * Ties a slot to its bone and setup pose; attachment changes go through the skeleton, which must
 * outlive the slot.
 */
#include "engine/anim/Slot.h"

#include "engine/anim/Skeleton.h"

namespace engine {

Slot::Slot(const SlotData& data, Skeleton& skeleton) : m_data(&data), m_skeleton(&skeleton) {}

Bone& Slot::bone() const { return m_skeleton->bones()[static_cast<size_t>(m_data->boneIndex)]; }

void Slot::SetToSetupPose() {
    color = m_data->color;
    m_skeleton->SetAttachment(m_data->index, m_data->attachmentName);
}

}  // namespace engine
