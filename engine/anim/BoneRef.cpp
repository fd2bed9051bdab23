/*
 * Looks the bone up again at each call instead of keeping its address; a missing owner, missing
 * skeleton or index out of range gives nullptr.
 */
#include "engine/anim/BoneRef.h"

#include "engine/anim/SkeletonComponent.h"

namespace engine {

BoneRef::BoneRef(const SkeletonComponent& owner, int boneIndex)
    : m_owner(const_cast<SkeletonComponent*>(&owner)), m_index(boneIndex) {}

Bone* BoneRef::Get() const {
    SkeletonComponent* owner = m_owner.Get();
    if (!owner || !owner->skeleton() || m_index < 0) return nullptr;
    auto& bones = owner->skeleton()->bones();
    return m_index < static_cast<int>(bones.size()) ? &bones[static_cast<size_t>(m_index)] : nullptr;
}

}  // namespace engine
