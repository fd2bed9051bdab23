/*
 * Carries the leap as a tween whose completion callback plays the landing, and handles the facing
 * and the fist. Jump asks stopped() at take-off and OnJumpComplete asks again, because the boss
 * may be stopped in the air. A landing that counts passes control to the derived boss through
 * OnLanded.
 */
#include "game/bosses/BossBrawler.h"

#include "engine/anim/Easing.h"
#include "engine/anim/TrackEntry.h"
#include "engine/anim/TransformTweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/GameController.h"
#include "game/core/Player.h"
#include "game/frame/SoundManager.h"

namespace game {

template <class Base>
void BossBrawler<Base>::FacePlayer() {
    const Player* hero = this->player.Get();
    if (!hero) return;
    engine::Transform& own = this->transform();
    // With the margin of 0.2, a boss at x 5 keeps its placed sign for a player at 4.7 and flips
    // for one at 4.9.
    const float x = own.position().x > hero->transform().position().x + FACING_MARGIN ? m_baseScale.x : -m_baseScale.x;
    own.SetLocalScale({x, m_baseScale.y, m_baseScale.z});
}

template <class Base>
void BossBrawler<Base>::Jump() {
    if (stopped()) return;
    if (engine::TrackEntry* rise = PlayAnimation(0, ANIM_JUMP_STEP_2, false)) rise->timeScale = JUMP_ANIM_SPEED;
    // A take-off animation of length 1 gives a leap of 1.7 seconds.
    const float seconds = AnimationLength(ANIM_JUMP_STEP_2) * JUMP_LENGTH_SHARE;
    engine::TransformTweens::DOJump(this->transform(), m_targetPos, JUMP_POWER, 1, seconds)
        .SetEase(engine::Ease::Linear)
        .OnComplete([this] { OnJumpComplete(); });
    GameController::ShakeCamera();
}

template <class Base>
void BossBrawler<Base>::OnJumpComplete() {
    // A living boss returns to idle so it does not stay in the leap's pose; a dead or dying one
    // keeps its own animation. OnLanded is not reached, so the chain ends here.
    if (stopped()) {
        if (!this->isDead() && !this->deathRun()) PlayAnimation(0, this->animIdle, true);
        return;
    }
    PlayAnimation(0, ANIM_JUMP_STEP_3, false);
    if (engine::GameObject* trail = m_trailLeft.Get()) trail->SetActive(true);
    if (engine::GameObject* trail = m_trailRight.Get()) trail->SetActive(true);
    const engine::Vector3 at = this->transform().position();
    SoundManager::PlaySound3D("boss_landing", landingHearing(), false, {at.x, at.y});
    GameController::ShakeCamera();
    OnLanded();
}

template <class Base>
void BossBrawler<Base>::ArmHand(bool armed) {
    engine::Collider2D* hand = m_boundingBoxHand.Get();
    if (!hand) return;
    hand->SetEnabled(armed);
    // The fist shows while it can hurt.
    if (auto* look = hand->GetComponent<engine::SpriteRenderer>()) look->SetEnabled(armed);
}

template class BossBrawler<ObjectBoss>;
template class BossBrawler<ObjectBossChallenge>;

}  // namespace game
