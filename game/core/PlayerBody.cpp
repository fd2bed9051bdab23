// The player's body: hurt and its protection windows, death and revive, the moves level objects
// make it do, and the smoke of its jumps and landings (the class is in Player.h).
#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/TrackEntry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/platform/Log.h"
#include "game/core/CharacterController2D.h"
#include "game/core/EffectDead.h"
#include "game/core/GameController.h"
#include "game/core/Player.h"
#include "game/frame/GameConstant.h"
#include "game/frame/GameExtension.h"
#include "game/frame/MainModel.h"
#include "game/frame/SoundManager.h"
#include "game/frame/StateParam.h"

namespace game {

namespace {

const engine::Vector3 SMOKE_OFFSET{0.0f, 0.15f, 0.0f};
constexpr float DOOR_SOUND_DISTANCE = 10.0f;

}  // namespace

// ---- Health ------------------------------------------------------------------------------------

void Player::OnUpdateHp(float, bool isPlus) {
    // In the helicopter mode a health change has no effect here: no lock, sound or blink, and no
    // death either.
    if (MainModel::IsHelicopter()) return;
    CharacterController2D* body = m_controller.Get();
    if (!isPlus) {
        // Locking comes before the death check, so a fatal hit also takes the input away. A heal
        // skips this whole block. UnlockAfterHit later undoes both the input lock and the cleared
        // m_activeLockX.
        m_startImmortal = engine::Time::time;
        if (body) {
            body->m_activeLockX = false;
            body->UnFreezeX();
            body->LockInput();
        }
        m_hitLocked = true;
        // A second hit during the first one's lock restarts the wait, so the older timeout cannot
        // give input back too early.
        StopCoroutine(m_hitTimeout);
        m_hitTimeout = StartCoroutine(IHitTimeout());
        // With m_ignoreHurt already set, no new window is started, so none is left running that
        // would later call IgnoreHurtPlayer(false).
        if (!m_ignoreHurt) StartCoroutine(OnIgnoreHurt());
    }
    // Tested for gains as well as losses. The return keeps the hit trigger and the blink out of
    // the death sequence that IDead runs.
    if (MainModel::health <= 0) {
        GameExtension::SetActive(m_aimAnim, false);
        GameExtension::SetActive(m_magnet, false);
        SoundManager::PlaySound3D(GameConstant::AUDIO_OBJECT_BALL_DEAD, HURT_SOUND_DISTANCE, false, Position2D());
        if (body) body->LockDie();
        StartCoroutine(IDead());
        return;
    }
    if (isPlus) {
        // Switching the effect off first restarts it when a second heal arrives while it is still
        // showing.
        GameExtension::SetActive(m_effectBuffHp, false);
        GameExtension::SetActive(m_effectBuffHp, true);
        return;
    }
    if (!m_soundsHurtMale.empty()) {
        // The upper bound is exclusive: with three sounds the pick is 0, 1 or 2, always a valid
        // index. The check for an empty list above keeps the range from being empty.
        const int pick = engine::Random::Range(0, static_cast<int>(m_soundsHurtMale.size()));
        SoundManager::PlaySound3D(m_soundsHurtMale[static_cast<size_t>(pick)], HURT_SOUND_DISTANCE, false,
                                  Position2D());
    }
    SetAnimatorTrigger(StateParam::HIT);
    // Only one blink may run at a time, as two would toggle the mesh against each other. The new
    // one covers the full m_immortalTime.
    StopCoroutine(m_blink);
    m_blink = StartCoroutine(OnImmortal(m_immortalTime));
}

engine::Routine Player::OnImmortal(float duration) {
    // Each pass hides and shows the mesh once and takes two blink steps off the duration. A
    // remainder shorter than that still gets a full pass, so the loop always ends with the mesh
    // visible.
    while (duration > 0.0f) {
        SetMeshVisible(false);
        co_await engine::WaitSeconds(BLINK_STEP);
        SetMeshVisible(true);
        co_await engine::WaitSeconds(BLINK_STEP);
        duration -= 2.0f * BLINK_STEP;
    }
}

engine::Routine Player::OnIgnoreHurt() {
    GameController::IgnoreHurtPlayer(true);
    co_await engine::WaitSeconds(IGNORE_HURT_SECONDS);
    GameController::IgnoreHurtPlayer(false);
}

void Player::OnIgnorePlayer(bool ignoreHurt) {
    // Set before the layer lookup, so OnUpdateHp sees the new state even when the layer name is
    // unknown and the object keeps its old layer.
    m_ignoreHurt = ignoreHurt;
    const std::string& name = ignoreHurt ? m_layerIgnoreHurt : m_layerPlayer;
    const int layer = engine::Layers::NameToLayer(name);
    if (layer < 0) {
        engine::Log::Warning("Player: no physics layer named '" + name + "'; the layer stays");
        return;
    }
    gameObject().layer = layer;
}

void Player::OnAnimComplete(engine::TrackEntry& entry) {
    // The usual way out of the hurt lock. IHitTimeout covers the case where this event does not
    // come.
    if (entry.animationName() == ANIM_HIT) UnlockAfterHit();
}

// A missing or interrupted "hit" animation must not leave the player without input.
engine::Routine Player::IHitTimeout() {
    co_await engine::WaitSeconds(HIT_INPUT_TIMEOUT);
    // The handle is cleared first because UnlockAfterHit stops whatever m_hitTimeout holds, which
    // would otherwise be this running coroutine.
    m_hitTimeout = {};
    // A dead player stays without input. m_hitLocked then remains set until IResume clears it
    // after the revive.
    if (!m_hitLocked || isDead()) co_return;
    engine::Log::Warning("Player: the \"hit\" animation did not complete; input is given back");
    UnlockAfterHit();
}

void Player::UnlockAfterHit() {
    // Reached from the finished animation or from the timeout, whichever is first. Stopping the
    // timeout here keeps it from unlocking again later, for instance in the middle of another
    // lock.
    m_hitLocked = false;
    StopCoroutine(m_hitTimeout);
    m_hitTimeout = {};
    if (CharacterController2D* body = m_controller.Get()) {
        body->UnLockInput();
        body->m_activeLockX = true;
    }
}

// ---- Death and revive --------------------------------------------------------------------------

engine::Routine Player::IDead() {
    if (CharacterController2D* body = m_controller.Get()) body->Stop(false);
    SetAnimatorBool(StateParam::IS_DEAD, true);
    co_await engine::WaitSeconds(DEATH_DELAY);
    // The effect is placed while the body still shows, and the mesh is hidden after it, so the
    // effect takes the body's place.
    engine::GameObject* effect = Spawn(m_effectDead, parent.Get(), transform().position());
    EffectDead* dead = effect ? effect->GetComponent<EffectDead>() : nullptr;
    SetMeshVisible(false);
    if (dead) {
        // The level restart hangs on this callback: OnDead runs when the effect completes. Without
        // an effect nothing would call it, hence the direct call in the other branch.
        dead->onComplete.Add(this, &Player::OnDead);
    } else {
        engine::Log::Warning("Player: the death effect '" + m_effectDead + "' cannot be shown; the level goes on");
        OnDead();
    }
}

void Player::OnDead() {
    // The player is stopped at once, while the restart waits RESTART_DELAY in a coroutine of its
    // own.
    GameController::StopPlayer(false);
    StartCoroutine(IDelayDead());
}

engine::Routine Player::IDelayDead() {
    co_await engine::WaitSeconds(RESTART_DELAY);
    GameController::RestartLevel();
}

void Player::OnResetSavePoint(std::optional<engine::Vector2> position) {
    SetAnimatorBool(StateParam::IS_DEAD, false);
    transform().SetRotationZ(0.0f);
    // The player is put one unit below the given point: (3, 5) becomes (3, 4, 0). Without a
    // position the revive happens where the player is.
    if (position) transform().SetPosition({position->x, position->y - 1.0f, 0.0f});
    const engine::Animator* animator = m_animator.Get();
    // Death switched the magnet object off. The animator's flag still tells whether the magnet was
    // active, so it decides whether the object comes back.
    GameExtension::SetActive(m_magnet, animator && animator->GetBool(StateParam::IS_MAGNET));
    StartCoroutine(IResume());
    Spawn(m_effectRevival, parent.Get(), transform().position());
}

engine::Routine Player::IResume() {
    co_await engine::WaitSeconds(RESUME_DELAY);
    SetMeshVisible(true);
    ActiveImmortal();
    // Drops a hurt lock left over from the fatal hit, so that a timeout does not act on it once
    // the player lives again.
    m_hitLocked = false;
    GameController::ResumePlayer();
}

void Player::ActiveImmortal() {
    // In the other modes a revived player gets no shield.
    if (MainModel::IsChallenge() || MainModel::IsAutoFire()) StartCoroutine(IDelayImmortal());
}

engine::Routine Player::IDelayImmortal() {
    GameExtension::SetActive(m_effectShield, true);
    // The flag and the shield effect are raised and dropped together, so what the player sees
    // matches the state other code reads from MainModel.
    MainModel::immortalRevival = true;
    co_await engine::WaitSeconds(SHIELD_SECONDS);
    GameExtension::SetActive(m_effectShield, false);
    MainModel::immortalRevival = false;
}

// ---- Operations for level objects --------------------------------------------------------------

void Player::Lock() {
    if (CharacterController2D* body = m_controller.Get()) body->LockInput();
}

void Player::UnLock() {
    if (CharacterController2D* body = m_controller.Get()) body->UnLockInput();
}

void Player::LockMove() {
    // Blocks walking left and right but leaves the input lock alone. ResetState and Reset allow
    // both directions again.
    if (CharacterController2D* body = m_controller.Get()) body->m_activeMoveLeft = body->m_activeMoveRight = false;
}

float Player::OpenDoor() {
    // Takes both the player's own lock and the controller's input lock. IOpenDoor releases the two
    // after the same time that is returned here, so a caller can wait for the result.
    m_lock = true;
    SetAnimatorBool(StateParam::IS_FIRE, false);
    m_activeFight = false;
    SetAnimatorTrigger(StateParam::OPEN_DOOR);
    Lock();
    StartCoroutine(IOpenDoor(OPEN_DOOR_SECONDS));
    return OPEN_DOOR_SECONDS;
}

engine::Routine Player::IOpenDoor(float duration) {
    SoundManager::PlaySound3D(GameConstant::AUDIO_UNLOCK_DOOR, DOOR_SOUND_DISTANCE, false, Position2D());
    co_await engine::WaitSeconds(duration);
    m_lock = false;
    UnLock();
}

void Player::ResetPlayer() {
    // Does nothing when the player already hangs under its usual parent; scale and rotation are
    // put right only after it was attached to something else.
    if (transform().parent() == parent.Get()) return;
    transform().SetParent(parent.Get(), true);
    transform().SetLocalScale(engine::Vector3::one());
    transform().SetLocalRotationZ(0.0f);
}

void Player::ResetState() {
    if (transform().parent() != parent.Get()) transform().SetParent(parent.Get(), true);
    // Unlike ResetPlayer, scale and rotation are restored even when the parent has not changed,
    // and the controller's state is reset too.
    transform().SetLocalScale(engine::Vector3::one());
    transform().SetLocalRotationZ(0.0f);
    if (CharacterController2D* body = m_controller.Get()) {
        body->m_activeMoveLeft = body->m_activeMoveRight = true;
        body->ResetState();
    }
}

void Player::Reset() {
    // Leaves scale and rotation untouched and calls the controller's Reset, where ResetState calls
    // the method of that name.
    transform().SetParent(parent.Get(), true);
    if (CharacterController2D* body = m_controller.Get()) {
        body->m_activeMoveLeft = body->m_activeMoveRight = true;
        body->Reset();
    }
}

float Player::DanceWin() {
    engine::SkeletonAnimation* spine = m_spine.Get();
    engine::AnimationState* state = spine ? spine->state() : nullptr;
    if (!state) return 0.0f;
    engine::TrackEntry* win = state->SetAnimation(0, ANIM_FINISH, false);
    if (!win) return 0.0f;
    // The run loop is queued behind the finish animation on the same track, so the player does not
    // freeze on the last frame. The returned length covers the finish animation alone, and 0 means
    // that nothing was played.
    state->AddAnimation(0, ANIM_RUN, true, 0.0f);
    return win->duration();
}

void Player::ActiveMeshPlayer(bool active) { SetMeshVisible(active); }

void Player::ActiveLineLaserGun(bool active) { GameExtension::SetActive(m_lineLaserGun, active); }

void Player::Hit() {
    engine::SkeletonAnimation* spine = m_spine.Get();
    // Plays the animation in a loop straight on the skeleton, without touching health, starting
    // the blink or setting m_hitLocked.
    if (spine && spine->state()) spine->state()->SetAnimation(0, ANIM_HIT, true);
}

// ---- Controller events -------------------------------------------------------------------------

void Player::OnJump(int) {
    SoundManager::PlaySound(GameConstant::AUDIO_BALL_JUMP, false, false);
    CreateEffectSmoke(transform().position());
}

void Player::OnGround() { CreateEffectSmoke(transform().position()); }

void Player::CreateEffectSmoke(engine::Vector3 position) {
    // The smoke is parented to the effect layer rather than the player, so it stays behind when
    // the player moves on.
    Spawn(m_effectJum, m_layerEffect.Get(), position - SMOKE_OFFSET);
}

}  // namespace game
