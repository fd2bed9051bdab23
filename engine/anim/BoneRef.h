#pragma once

#include "engine/core/Ref.h"

namespace engine {

class Bone;
class SkeletonComponent;

/// A handle to a bone of a skeleton component that can be kept across frames: it reads as
/// null once the component is destroyed or rebuilt without that bone.
class BoneRef {
public:
    BoneRef() = default;
    BoneRef(const SkeletonComponent& owner, int boneIndex);

    /// The bone, or nullptr.
    Bone* Get() const;
    Bone* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    int index() const { return m_index; }

private:
    Ref<SkeletonComponent> m_owner;
    int m_index = -1;
};

}  // namespace engine
