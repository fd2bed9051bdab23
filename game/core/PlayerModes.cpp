// The player's boosts, win walk and mode branches: helicopter, teleport, challenge and auto-fire
// boosters (the class is in Player.h).
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/TrackEntry.h"
#include "engine/anim/TransformTweens.h"
#include "engine/anim/Tweens.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "game/core/CharacterController2D.h"
#include "game/core/GameController.h"
#include "game/core/Player.h"
#include "game/frame/BoostOffer.h"
#include "game/frame/GameConstant.h"
#include "game/frame/GameExtension.h"
#include "game/frame/LevelConfig.h"
#include "game/frame/MainModel.h"
#include "game/frame/RemoteConfig.h"
#include "game/frame/SoundManager.h"
#include "game/frame/StateParam.h"
#include "game/modes/autofire/AutoFireModel.h"
#include "game/modes/autofire/BoosterCategoryType.h"

namespace game {

// ---- Boosts ------------------------------------------------------------------------------------

void Player::OnActiveMagnet() {
    GameExtension::SetActive(m_magnet, true);
    SetAnimatorBool(StateParam::IS_MAGNET, true);
}

// The boss's offers are engine objects that are also a BoostOffer; anything else marks nothing.
void Player::OnUseBoostItem(engine::Object* item) {
    // The cast gives null for a null item too, so being handed nothing is handled by the same
    // early return.
    const auto* offer = dynamic_cast<const BoostOffer*>(item);
    if (!offer) return;
    if (offer->kind == BoostOffer::Kind::Damage) {
        // Nothing plays yet. The flags only remember what was taken until OnBoostItem runs, and
        // both can be set when both kinds of offer were used.
        m_boostDamage = true;
    } else {
        m_boostHealth = true;
    }
}

// Damage goes first when both flags are set, and IBoostItemDamage then chains into the health part
// itself, so a single coroutine is started here. With neither flag set there is nothing to wait
// for and play becomes ready at once.
void Player::OnBoostItem() {
    // This lock is held across the whole boost chain. DestroyBoostEffect releases it at the end of
    // the chain, or the empty branch below does.
    Lock();
    if (m_boostDamage) {
        StartCoroutine(IBoostItemDamage());
    } else if (m_boostHealth) {
        StartCoroutine(IBoostItemHealth());
    } else {
        UnLock();
        GameController::ReadyPlay();
    }
}

engine::Routine Player::IBoostItemDamage() {
    SoundManager::PlaySound3D(GameConstant::AUDIO_BOSS_BOOST_DAMAGE, SOUND_DISTANCE, false, Position2D());
    if (engine::GameObject* effect = m_effectBoostDamage.Get()) {
        // Moved beside the player instead of under it, so the effect stays where it was shown and
        // no longer follows the player's transform.
        effect->transform().SetParent(transform().parent(), true);
        effect->SetActive(true);
    }
    co_await engine::WaitSeconds(BOOST_SECONDS);
    // The flag is read after the wait, so a health boost marked while the damage effect was
    // showing still gets its turn. Just one of the two branches runs, which keeps the unlock to
    // one per chain.
    if (m_boostHealth) {
        StartCoroutine(IBoostItemHealth());
    } else {
        DestroyBoostEffect();
    }
}

engine::Routine Player::IBoostItemHealth() {
    SoundManager::PlaySound3D(GameConstant::AUDIO_BOSS_BOOST_HEALTH, SOUND_DISTANCE, false, Position2D());
    if (engine::GameObject* effect = m_effectBoostHealth.Get()) {
        effect->transform().SetParent(transform().parent(), true);
        effect->SetActive(true);
    }
    co_await engine::WaitSeconds(BOOST_SECONDS);
    DestroyBoostEffect();
}

// Common end of both boost routines. Clearing the flags stops the next OnBoostItem from replaying
// them, and the effects are destroyed, not hidden, because a chain shows them once.
void Player::DestroyBoostEffect() {
    UnLock();
    GameController::ReadyPlay();
    m_boostDamage = m_boostHealth = false;
    if (engine::GameObject* effect = m_effectBoostDamage.Get()) engine::Destroy(effect);
    if (engine::GameObject* effect = m_effectBoostHealth.Get()) engine::Destroy(effect);
}

// Merges the boosters into the shared MainModel::boosterChallenge. Damage adds up while the two
// percentages are replaced: a damage value of 10 followed by 20 in a later call raises damageUp by
// 30, but the same two values for heal on kill leave 20.
void Player::OnUseBoosterChallenge(const ChallengeController::BoosterValues& boosters) {
    BoosterChallenege& b = MainModel::boosterChallenge;
    for (const auto& [type, value] : boosters) {
        if (type == BoosterType::DamageUp) {
            b.isDamageUp = true;
            b.damageUp += value;
        } else if (type == BoosterType::HealOnKill) {
            b.isHealOnKill = true;
            b.percentHealOnKill = value;
        } else {
            // Every type other than the two tested above is taken as a heal, so a new booster type
            // needs its own branch before this one.
            b.isHeal = true;
            b.percentHeal = value;
        }
    }
    // The stored flags decide what is announced, not the argument, and the damage passed on is the
    // running total.
    if (b.isDamageUp) ChallengeController::BoosterDamageUp(true, b.damageUp);
    if (b.isHealOnKill) ChallengeController::BoosterHealOnKill(true);
    if (b.isHeal) ChallengeController::BoosterHeal(true, b.percentHeal);
    // Index of the first step to show, in the order of the steps table in IBoostChallenge. With
    // heal on kill and heal set but no damage up it is 1; with no flag set it is -1 and no routine
    // starts.
    const int first = b.isDamageUp ? 0 : b.isHealOnKill ? 1 : b.isHeal ? 2 : -1;
    if (first >= 0) StartCoroutine(IBoostChallenge(first));
}

// The challenge boosters show one after the other: damage up, heal on kill, heal.
engine::Routine Player::IBoostChallenge(int first) {
    BoosterChallenege& b = MainModel::boosterChallenge;
    // Ties a flag, by pointer to member, to its sound and effect so that one loop can serve all
    // three. The row order must match the indices chosen in OnUseBoosterChallenge.
    struct Step {
        bool BoosterChallenege::*flag;
        const char* sound;
        engine::Ref<engine::GameObject>* effect;
    };
    const Step steps[] = {
        {&BoosterChallenege::isDamageUp, GameConstant::AUDIO_BOSS_BOOST_DAMAGE, &m_effectDamageUp},
        {&BoosterChallenege::isHealOnKill, GameConstant::AUDIO_BOSS_BOOST_HEALTH, &m_effectHealOnKill},
        {&BoosterChallenege::isHeal, GameConstant::AUDIO_BOSS_BOOST_HEALTH, &m_effectHeal}};
    for (int i = first; i < 3; ++i) {
        // The first step is shown without asking its flag, since the caller already saw it set.
        // Later flags are read only when their turn comes: starting at 0 with just the heal flag
        // also set, step 1 is skipped without a wait and step 2 is shown.
        if (i > first && !(b.*steps[i].flag)) continue;
        SoundManager::PlaySound3D(steps[i].sound, SOUND_DISTANCE, false, Position2D());
        GameExtension::SetActive(*steps[i].effect, true);
        // Cleared before the wait, so boosters used while this effect is showing do not count this
        // one as still to be shown.
        b.*steps[i].flag = false;
        co_await engine::WaitSeconds(BOOST_SECONDS);
    }
    // Effects are not switched off step by step. Those already shown stay on until the last step
    // has had its time, then go off together.
    DestroyBoostEffectChallenge();
}

void Player::DestroyBoostEffectChallenge() {
    // Only the heal percentage is reset. percentHealOnKill has to survive, because
    // OnBoostHealOnKill reads it after the effects are gone.
    MainModel::boosterChallenge.percentHeal = 0.0f;
    GameExtension::SetActive(m_effectDamageUp, false);
    GameExtension::SetActive(m_effectHealOnKill, false);
    GameExtension::SetActive(m_effectHeal, false);
}

void Player::OnBoostHealOnKill() {
    const float percent = MainModel::boosterChallenge.percentHealOnKill;
    if (percent == 0.0f) return;
    // The percentage is taken of the maximum health, not the current one. With 150 maximum health,
    // 5 percent is 7.5 and heals 7; with 50, 1 percent is 0.5 and heals nothing.
    const int heal =
        engine::Mathf::ClampToInt(static_cast<double>(percent / 100.0f * static_cast<float>(MainModel::maxHealth)));
    // A heal that truncates to nothing is no change of health (and must not read as a hit).
    if (heal <= 0) return;
    GameController::UpdateHealth(heal, "", "");
}

void Player::OnUpdateBoosterEffect(const AutoFireController::BoosterValues& boosters) {
    StartCoroutine(IShowBoosterEffect(boosters));
}

// The boosters are taken by value on purpose: the coroutine keeps its own copy across the waits,
// while the reference held by OnUpdateBoosterEffect may be gone by then.
engine::Routine Player::IShowBoosterEffect(AutoFireController::BoosterValues boosters) {
    for (const auto& [type, value] : boosters) {
        const BoosterCategoryType category = AutoFireModel::CheckBoosterCategoryType(type);
        // Skipped entries cost no time, so the next visible booster follows directly.
        if (category == BoosterCategoryType::Other) continue;
        const bool heal = category == BoosterCategoryType::Healing;
        engine::Ref<engine::GameObject>& effect = heal ? m_effectHeal : m_effectDamageUp;
        SoundManager::PlaySound3D(heal ? GameConstant::AUDIO_BOSS_BOOST_HEALTH : GameConstant::AUDIO_BOSS_BOOST_DAMAGE,
                                  SOUND_DISTANCE, false, Position2D());
        GameExtension::SetActive(effect, true);
        co_await engine::WaitSeconds(BOOST_SECONDS);
        // Switched off before the next entry, unlike the challenge boosters, because several
        // entries can share one effect object and each has to show it afresh.
        GameExtension::SetActive(effect, false);
    }
}

// ---- Win walk ----------------------------------------------------------------------------------

void Player::OnDoorWin(engine::Vector2 startFinishPoint, engine::Vector2 finishPoint) {
    // Kept in a member because it is needed only after the walk, in IPlayerWin, while the start
    // point goes straight to the walking routine.
    m_finishPoint = {finishPoint.x, finishPoint.y, 0.0f};
    StartCoroutine(WaitingFinish(startFinishPoint));
}

engine::Routine Player::WaitingFinish(engine::Vector2 start) {
    while (!IsAnimatorBool(StateParam::IS_GROUNDED)) co_await engine::WaitFrames(1);
    GameController::StopPlayer(true);
    CharacterController2D* body = m_controller.Get();
    if (body) {
        body->Stop(false);
        // Gives the walking direction only; the tween below does the moving. A player at x 4 with
        // the door's start point at x 6 gets 1, and at x 8 gets -1.
        body->FakeMove(transform().position().x < start.x ? 1 : -1);
    }
    const engine::Vector2 here = Position2D();
    // Time grows with distance, so together with the linear ease the walking speed is the same
    // from anywhere. Standing exactly on the point gives zero seconds.
    const float seconds = (start - here).magnitude() * WALK_SECONDS_PER_UNIT;
    engine::TransformTweens::DOMove(transform(), {start.x, start.y, 0.0f}, seconds)
        .SetEase(engine::Ease::Linear)
        .OnComplete([this] { WalkDone(); });
}

void Player::WalkDone() {
    // Ends the pretended walk begun in WaitingFinish before either outcome takes over.
    if (CharacterController2D* body = m_controller.Get()) body->Stop(false);
    if (m_openDoorToStop) {
        GameController::PlayerInHome(this);
    } else {
        OnPlayerWin();
    }
}

void Player::OnPlayerWin() {
    SoundManager::PlaySound3D(GameConstant::AUDIO_BALL_COMPLETE, SOUND_DISTANCE, false, Position2D());
    GameController::StopPlayer(true);
    StartCoroutine(IPlayerWin());
}

engine::Routine Player::IPlayerWin() {
    co_await engine::WaitSeconds(WIN_DELAY);
    if (MainModel::IsAutoFire()) SoundManager::PlaySound(GameConstant::AUDIO_TELEPORT_EXIT, false, false);
    // With m_openDoorToStop set there is no finish animation and no move to the finish point; the
    // routine goes straight on to the result.
    if (!m_openDoorToStop) {
        engine::SkeletonAnimation* spine = m_spine.Get();
        engine::TrackEntry* win =
            spine && spine->state() ? spine->state()->SetAnimation(0, ANIM_FINISH, false) : nullptr;
        // The animation's length times both the move and the wait, so the player reaches the
        // finish point as the animation ends. Without a skeleton or state the length is 0 and
        // nothing is waited for.
        const float length = win ? win->duration() : 0.0f;
        engine::TransformTweens::DOMove(transform(), m_finishPoint, length).SetEase(engine::Ease::InExpo);
        co_await engine::WaitSeconds(length);
    }
    // With no level result, or with a replayed one, the routine ends here: the finish flag is not
    // raised and the level is not completed.
    if (!MainModel::levelResult || MainModel::levelResult->isReplay) co_return;
    // A level completes once, however many exits announce the win.
    if (m_winDone) co_return;
    m_winDone = true;
    SetAnimatorBool(StateParam::IS_MAGNET, false);
    SetAnimatorBool(StateParam::IS_FINISH, true);
    GameController::Finish(transform().position(), transform().position());
    GameController::CompleteLevel(CompleteAction::Home);
}

// ---- Helicopter and teleport -------------------------------------------------------------------

void Player::OnInitHelicopter() { GameController::StopPlayer(false); }

void Player::OnReadyHelicopter() {
    // Sideways motion is frozen before the player resumes, so control comes back with the x axis
    // already held.
    if (CharacterController2D* body = m_controller.Get()) body->FreezeX();
    GameController::ResumePlayer();
    GameExtension::SetActive(m_lineLaserGun, true);
}

void Player::OnFinishHelicopter() {
    // Only the mesh is hidden. The player object itself has to stay active for the coroutine
    // started below.
    if (engine::SkeletonAnimation* spine = m_spine.Get()) spine->SetMeshVisible(false);
    GameController::StopPlayer(false);
    // Levels for which IsLevelAfter holds go on to the next level, the others return home.
    // OnHelicopterWin does not make this choice and passes NextLevel directly.
    const bool x2 = LevelConfig::IsLevelAfter(MainModel::GetMapLevel(), RemoteConfig::levelShowX2Reward);
    OnFinishHelicopterAction(x2 ? CompleteAction::NextLevel : CompleteAction::Home);
}

void Player::OnFinishHelicopterAction(CompleteAction action) {
    StartCoroutine(IWaitingHelicopterFinish(HELICOPTER_FINISH_SECONDS, action));
}

void Player::OnHelicopterWin() { OnFinishHelicopterAction(CompleteAction::NextLevel); }

// Same closing steps as the end of IPlayerWin, but after a fixed wait and with the action picked
// by the caller.
engine::Routine Player::IWaitingHelicopterFinish(float duration, CompleteAction action) {
    co_await engine::WaitSeconds(duration);
    SetAnimatorBool(StateParam::IS_MAGNET, false);
    SetAnimatorBool(StateParam::IS_FINISH, true);
    GameController::Finish(transform().position(), transform().position());
    GameController::CompleteLevel(action);
}

void Player::OnMaskTransitionTeleport(engine::Vector3, float) {
    // Both arguments are ignored: SceneTransition listens to the same event and uses them for its
    // bars. Here the player is only held still, and OnMaskTeleClosed must undo each of these
    // settings.
    if (CharacterController2D* body = m_controller.Get()) {
        body->m_activeMoveLeft = body->m_activeMoveRight = false;
        body->FreezeX();
        body->LockInput();
    }
}

void Player::OnMaskTeleClosed(engine::Vector3 destination) {
    // SceneTransition calls MaskTeleClosed when its bars have met, so the jump happens behind
    // them. The position is set first and the controls are released afterwards.
    transform().SetPosition(destination);
    if (CharacterController2D* body = m_controller.Get()) {
        body->m_activeMoveLeft = body->m_activeMoveRight = true;
        body->UnFreezeX();
        body->UnLockInput();
    }
}

}  // namespace game
