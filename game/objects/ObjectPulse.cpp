/*
 * Runs an endless yoyo scale tween on the given transform; z is aimed at 1 whatever baseScale.z
 * holds.
 */
#include "game/objects/ObjectPulse.h"

#include "engine/anim/TransformTweens.h"

namespace game {

void ObjectPulse::Start(engine::Transform& transform, engine::Vector3 baseScale) {
    engine::TransformTweens::DOScale(transform, {baseScale.x + GROWTH, baseScale.y + GROWTH, 1.0f}, HALF_PERIOD)
        .SetLoops(-1, engine::LoopType::Yoyo)
        .SetEase(engine::Ease::Linear);
}

}  // namespace game
