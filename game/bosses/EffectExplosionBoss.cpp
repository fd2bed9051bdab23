/*
 * Start launches a coroutine that waits and then plays the explosion sound where the effect is by
 * then.
 */
#include "game/bosses/EffectExplosionBoss.h"

#include "engine/core/Transform.h"
#include "engine/core/Wait.h"
#include "game/frame/SoundManager.h"

namespace game {

void EffectExplosionBoss::Fields(engine::FieldVisitor& v) {
    v.Field("stopSound", stopSound);
    v.Field("loop", loop);
    v.Field("timeWait", timeWait);
    v.Field("distance", distance);
}

void EffectExplosionBoss::Start() {
    if (!stopSound) StartCoroutine(IPlaySound());
}

engine::Routine EffectExplosionBoss::IPlaySound() {
    // Real seconds, so the slow motion of a boss's death does not delay the sound.
    co_await engine::WaitRealSeconds(timeWait);
    const engine::Vector3 at = transform().position();
    SoundManager::PlaySound3D("boss_explosion", distance, loop, {at.x, at.y});
}

}  // namespace game
