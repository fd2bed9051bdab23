/*
 * Carries out one reset entry on its target. A board's answer is stored by ActiveGroupOkTrigger,
 * AppliedType picks the type that counts, and Apply performs it. The answer has to be recorded
 * before Apply runs, because an active-group entry without one takes the cancel type.
 */
#include "game/core/CutsceneResetData.h"

#include "engine/core/Engine.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"

namespace game {

void CutsceneResetData::Fields(engine::FieldVisitor& v) {
    v.Field("resetType", resetType);
    v.Field("target", target);
    v.Field("isActiveGroup", isActiveGroup);
    v.Field("okKey", okKey);
    v.Field("okResetType", okResetType);
    v.Field("cancelKey", cancelKey);
    v.Field("cancelResetType", cancelResetType);
}

void CutsceneResetData::ActiveGroupOkTrigger(bool r) {
    if (isActiveGroup) m_result = r;
}

CutsceneResetType CutsceneResetData::AppliedType() const {
    if (!isActiveGroup) return resetType;
    return m_result ? okResetType : cancelResetType;
}

void CutsceneResetData::Apply() const {
    // The target is tested first, so an entry whose object is unset leaves the level as it is.
    engine::Transform* transform = target.Get();
    if (!transform) return;
    engine::GameObject& object = transform->gameObject();
    switch (AppliedType()) {
        case CutsceneResetType::Active:
            object.SetActive(true);
            break;
        case CutsceneResetType::Disable:
            object.SetActive(false);
            break;
        case CutsceneResetType::Destroy:
            engine::Destroy(&object);
            break;
    }
}

}  // namespace game
