/*
 * Gives the ground shooter a right gun whose muzzle position is read from a skeleton bone.
 */
#include "game/modes/play/ObjectMonsterNameAcid.h"

#include "engine/anim/Bone.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Transform.h"

namespace game {

// The bone is looked up before the base class is enabled, so it is already there for anything
// started by that call.
void ObjectMonsterNameAcid::OnEnable() {
    if (engine::SkeletonAnimation* skeleton = spine.Get()) {
        if (skeleton->valid() || skeleton->Initialize()) m_rootAimBoneRight = skeleton->FindBoneRef(RIGHT_GUN_BONE);
    }
    ObjectMonsterOnGroundShoot::OnEnable();
}

void ObjectMonsterNameAcid::Shoot() { ObjectMonsterOnGroundShoot::Shoot(); }

engine::Vector3 ObjectMonsterNameAcid::gunRightHeadPos() const {
    const engine::SkeletonAnimation* skeleton = spine.Get();
    // The cached reference only tells whether the bone exists; the position is read by name.
    if (!skeleton || !m_rootAimBoneRight) return transform().position();
    return skeleton->BoneWorldPosition(RIGHT_GUN_BONE);
}

}  // namespace game
