#pragma once

#include "engine/anim/BoneRef.h"
#include "engine/core/Vector3.h"
#include "game/modes/play/ObjectMonsterOnGroundShoot.h"

namespace game {

/// The acid ground shooter of the auto-fire rooms: a ground shooter that also finds its right
/// gun's bone ("tp_3_1") when it becomes active; it fires exactly as the ground shooter.
class ObjectMonsterNameAcid final : public ObjectMonsterOnGroundShoot {
    ENGINE_COMPONENT(ObjectMonsterNameAcid)

    static constexpr const char* RIGHT_GUN_BONE = "tp_3_1";

    void OnEnable() override;
    void Shoot() override;

    /// World position of the right gun's bone (the monster's own without it).
    engine::Vector3 gunRightHeadPos() const;
    bool hasRightGun() const { return static_cast<bool>(m_rootAimBoneRight); }

private:
    engine::BoneRef m_rootAimBoneRight;
};

}  // namespace game
