#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "game/frame/GameplayTypes.h"

namespace engine {
class Component;
class GameObject;
class Object;
}  // namespace engine

namespace game {

class Player;

/// The gameplay event hub of every level scene: static events only, raised through the static
/// operations below. A component adds its handlers when it is created and removes them when it is
/// destroyed (the engine also drops the handlers of destroyed components). Handlers run at once,
/// in the order they were added, over the list as it was when the event was raised; nothing is
/// remembered for components that subscribe later.
class GameController {
public:
    /// A handler with no arguments, run when a scene opening has finished.
    using GameCallback = std::function<void()>;

    GameController() = delete;

    /// The run is prepared; the level template must now be loaded.
    static inline engine::Event<> loadMapEvent;
    /// The level template is in place; maxPoint is the number of points to collect: the objects tagged
    /// "star" in normal, helicopter and motorbike levels, the waves in challenge levels, 0 in auto-fire.
    static inline engine::Event<int> initUIEvent;
    /// The level template is in place and counted; the scene may open.
    static inline engine::Event<> levelLoadedEvent;
    /// Open the scene around the world point position; featureName is the mode name, and callback
    /// runs when the opening has finished.
    static inline engine::Event<engine::Vector2, const std::string&, GameCallback> onMaskSceneInEvent;
    /// Centre the opening mask on a world point; force moves it even while the mask is hidden.
    static inline engine::Event<engine::Vector2, bool> updatePosMaskEvent;
    /// The opening transition has finished.
    static inline engine::Event<> readyEvent;
    /// The level's goal object announced its kind at its first frame.
    static inline engine::Event<TargetType> updateTargetEvent;
    /// Play starts: input is shown and enabled, cameras follow, bosses and coins start.
    static inline engine::Event<> readyPlayEvent;
    /// A panel pauses (true) or resumes (false) the level.
    static inline engine::Event<bool> pauseAllProcessEvent;
    /// Connectivity is missing (true) or back (false) in a level that requires it.
    static inline engine::Event<bool> onNoInternetEvent;
    /// The player reached the level's end; the raiser then stops the player.
    static inline engine::Event<engine::Vector2, engine::Vector2> finishEvent;
    /// The level ends for reason; the scene closes.
    static inline engine::Event<QuitGameReason> quitEvent;
    /// Close the scene and load what reason leads to; featureName is the mode name.
    static inline engine::Event<QuitGameReason, const std::string&> onMaskSceneOutEvent;
    /// The closing transition has finished.
    static inline engine::Event<ModeType, QuitGameReason> onReadySceneEvent;
    /// A teleport begins; the screen closes over duration seconds.
    static inline engine::Event<engine::Vector3, float> onMaskTransitionTeleportEvent;
    /// The teleport's screen is closed; move to destination.
    static inline engine::Event<engine::Vector3> onMaskTeleClosedEvent;
    /// Player input on or off (cutscenes).
    static inline engine::Event<bool> activeInputEvent;
    /// The HUD elements that cutscenes hide are shown or hidden.
    static inline engine::Event<bool> activeUIEvent;
    /// Show the tutorial panel; tracking names the tutorial for analytics.
    static inline engine::Event<const std::string&> showTutorialEvent;
    /// Which input buttons a tutorial zone shows.
    static inline engine::Event<bool, bool, bool, bool, bool> activeUIInputEvent;
    /// The button the tutorial hand points at (None hides it).
    static inline engine::Event<HandTutorialPos> onActiveHandTutorialInputEvent;
    /// The run's health changed; remainHp = health / maxHealth (0 to 1), and isPlus is true for a
    /// heal or refill and false for a hurt.
    static inline engine::Event<float, bool> updateHealthEvent;
    /// The player died with no heart left: offer a revive for time seconds (always 10).
    static inline engine::Event<int> reviveEvent;
    /// A revive at the save point begins; targetPos is the save point with z = 0.
    static inline engine::Event<engine::Vector3> updateRevivalCameraEvent;
    /// The cameras have reached the save point: a heart flies from the HUD avatar to it.
    static inline engine::Event<engine::Vector2> buffHeartEvent;
    /// As buffHeartEvent, but the heart flies from the pet (a bonus heart is used).
    static inline engine::Event<engine::Vector2, engine::Vector2> buffPetHeartEvent;
    /// Put the player back at position (no value: where it stands) and resume.
    static inline engine::Event<std::optional<engine::Vector2>> loadSavePointEvent;
    /// The player must stop: true at a level end (the body keeps falling, only horizontal speed is
    /// cleared), false for a full stop (death, scene end, cutscene, teleport, boarding).
    static inline engine::Event<bool> stopPlayerEvent;
    /// The player may act again after a stop.
    static inline engine::Event<> resumePlayerEvent;
    /// The player is immune to hurt (true) or not (false).
    static inline engine::Event<bool> onIgnoreHurtPlayerEvent;
    /// Points left to collect changed; itemPos is the world position of a collected item and direction
    /// (+1 or -1) the side of the arc it flies on. Every raiser passes no position and 0.
    static inline engine::Event<int, std::optional<engine::Vector3>, int> updatePointEvent;
    /// The level's coins changed; coin is the amount shown, five times the coins collected.
    static inline engine::Event<int> updateCoinAnimaEvent;
    /// Show (true) or hide (false) every collectable coin.
    static inline engine::Event<bool> activeCoinEvent;
    /// Switch the player's coin magnet on.
    static inline engine::Event<> activeMagnetEvent;
    /// Number of level keys now held.
    static inline engine::Event<int> keyPickupEvent;
    /// A held key is used and must fly to position (a door).
    static inline engine::Event<const std::string&, engine::Vector2> keyActiveEvent;
    /// Treasure keys of the run (value = total); itemPos is where a picked-up key was, direction the side of its arc.
    static inline engine::Event<int, std::optional<engine::Vector3>, int> updateTreasureKeyEvent;
    /// The in-level spin count changed; itemPos is where a spin pick-up was.
    static inline engine::Event<std::optional<engine::Vector3>> onUpdateSpinEvent;
    /// The character's look changed inside the level (trial or swap): show the change effect.
    static inline engine::Event<> changedSkinEvent;
    /// An exit door opened for the player: walk to startFinishPoint, then into finishPoint.
    static inline engine::Event<engine::Vector2, engine::Vector2> onDoorWinEvent;
    /// The player reached the keyed exit's door.
    static inline engine::Event<Player*> playerInHomeEvent;
    /// The keyed exit opened: start the win sequence.
    static inline engine::Event<> playerWinEvent;
    /// The player boarded the helicopter exit.
    static inline engine::Event<> onHelicopterWinEvent;
    /// A boss fight begins; avatar is the boss's HUD picture; activeItem says that a boost offer is shown first.
    static inline engine::Event<engine::Component*, bool> activeBossEvent;
    /// Show (true) or hide (false) the boss warning.
    static inline engine::Event<bool> activeWarningBossEvent;
    /// A boss is ready to fight at bossPosition.
    static inline engine::Event<engine::Vector3> beginBossEvent;
    /// Remaining boss health, 0 to 1.
    static inline engine::Event<float> updateBossHpEvent;
    /// Fill of the boss's power gauge, 0 to 1.
    static inline engine::Event<float> updateProgressBossPowerEvent;
    /// Hide the boss bar (the boss died).
    static inline engine::Event<> hideBossEvent;
    /// A boost offer of the boss fight just announced: the boss raises it for its damage offer and
    /// then for its boss-damage offer, right after activeBossEvent.
    static inline engine::Event<engine::Object*> activeBoostItemEvent;
    /// A boost offer was taken.
    static inline engine::Event<engine::Object*> useBoostItemEvent;
    /// The boost panel closed.
    static inline engine::Event<> boostItemEvent;
    /// Height of the ground the player last landed on.
    static inline engine::Event<float> updateTargetYCameraEvent;
    /// Zoom to base size times ratio over time seconds.
    static inline engine::Event<float, float> zoomCameraEvent;
    /// Strong shake.
    static inline engine::Event<> shakeCameraEvent;
    /// Weak shake.
    static inline engine::Event<> shakeCameraWeakEvent;
    /// Shake of strength force for time seconds.
    static inline engine::Event<float, float> shakeCameraCustomLoopEvent;
    /// Shake along the camera's loop curve for time seconds.
    static inline engine::Event<float> shakeCameraLoopEvent;
    /// Short rumble.
    static inline engine::Event<float> vibrateCameraEvent;
    /// Vertical vibration.
    static inline engine::Event<> vibrateCameraYEvent;
    /// Blend time in seconds for switches between virtual cameras.
    static inline engine::Event<float> updateBlendTimeEvent;
    /// The scene object the camera looks at (no object keeps the current target).
    static inline engine::Event<engine::GameObject*> updateTargetVirtualCameraEvent;
    /// Phase of an auto-fire room.
    static inline engine::Event<CameraSmoothTimeState> onChangeCameraSmoothTimeEvent;
    /// The current weapon must reload.
    static inline engine::Event<> onReloadAmmoEvent;
    /// Ammunition of weapon is now ammo.
    static inline engine::Event<int, int> onUpdateAmmoWeaponEvent;
    /// Hold (true) or release (false) the shoot input automatically.
    static inline engine::Event<bool> activeAutoFightEvent;
    /// A team swap button was pressed.
    static inline engine::Event<SwapButton> swapEvent;
    /// The trigger bus (below).
    static inline engine::Event<const std::string&, bool> triggerEvent;
    /// A summoning enemy prepares up to maximun summons; only the summon component on sender acts.
    static inline engine::Event<int, engine::GameObject*> onInitSummonMonsterEvent;
    /// Release the prepared summons around spawn.
    static inline engine::Event<engine::Vector3> onSummonMonsterEvent;
    /// Open (true) or close (false) the auto-fire supply offer.
    static inline engine::Event<bool> showPopupSupplyStation;
    /// A weapon tab button was pressed.
    static inline engine::Event<const std::string&> selectWeaponTabEvent;
    /// A weapon was selected in the store.
    static inline engine::Event<int> selectWeaponEvent;
    /// A skin was selected in the store.
    static inline engine::Event<int> selectSkinEvent;
    /// A weapon was unlocked in the store.
    static inline engine::Event<int> unlockWeaponEvent;

    // Raisers that only raise their event, arguments passed through.
    static void MaskSceneIn(engine::Vector2 position, const std::string& featureName, GameCallback callback);
    static void UpdatePositionMask(engine::Vector2 position, bool force);
    static void Ready();
    static void UpdateTarget(TargetType type);
    static void ReadyPlay();
    static void PauseAllProcessGame(bool pause);
    static void ShowNoInternet(bool active);
    static void Quit(QuitGameReason reason);
    static void MaskSceneOut(QuitGameReason reason, const std::string& featureName);
    static void SceneReady(ModeType mode, QuitGameReason reason);
    static void MaskTransitionTeleport(engine::Vector3 destination, float duration);
    static void MaskTeleClosed(engine::Vector3 destination);
    static void ActiveInput(bool active);
    static void ActiveUI(bool active);
    static void ShowTutorial(const std::string& tracking);
    static void ActiveUIInput(bool pressRight, bool pressLeft, bool pressJump, bool pressShoot, bool pressAuto);
    static void ActiveHandUIInput(HandTutorialPos handTutorial);
    static void StopPlayer(bool isFinish);
    static void ResumePlayer();
    static void IgnoreHurtPlayer(bool ignore);
    static void ActiveMagnet();
    static void ShowEffectChangeSkinInGame();
    static void DoorWin(engine::Vector2 startFinishPoint, engine::Vector2 finishPoint);
    static void PlayerInHome(Player* player);
    static void PlayerWin();
    static void HelicopterWin();
    static void ActiveBoss(engine::Component* avatar, bool activeItem);
    static void ActiveWarningBoss(bool active);
    static void BeginBoss(engine::Vector3 bossPosition);
    static void UpdateBossHp(float remain);
    static void UpdateProgressBossPower(float remain);
    static void HideUIBoss();
    static void ActiveBoostItem(engine::Object* item);
    static void UseBoostItem(engine::Object* item);
    static void BoostItem();
    static void UpdateTargetYCamera(float y);
    static void ZoomCamera(float ratio, float time);
    static void ShakeCamera();
    static void ShakeCameraWeak();
    static void ShakeCameraCustomLoop(float force, float time);
    static void ShakeCameraLoop(float time);
    static void VibrateCamera(float force);
    static void VibrateCameraY();
    static void UpdateBlendTime(float time);
    static void UpdateTargetVirtualCamera(engine::GameObject* target);
    static void ChangeCameraSmoothTime(CameraSmoothTimeState state);
    static void ReloadAmmoWeapon();
    static void UpdateAmmoWeapon(int weapon, int ammo);
    static void ActiveAutoFight(bool fight);
    static void Swap(SwapButton swap);
    static void DoTrigger(const std::string& key, bool state);
    static void InitSummonMonster(int maximun, engine::GameObject* sender);
    static void SummonMonster(engine::Vector3 spawn);
    static void ShowPopupSupplyStation(bool show);
    static void SelectWeaponTab(const std::string& name);
    static void SelectWeapon(int weapon);
    static void SelectSkin(int skin);
    static void UnlockWeapon(int id);

    // Level rules: run start and readiness.
    /// Prepares the run (fresh run from home, carried health otherwise, a heart spent on empty
    /// health), then raises updateHealthEvent, loadMapEvent and updateTreasureKeyEvent.
    static void Init();
    /// A normal, helicopter or motorbike level is in place: counts its active "star" objects.
    static void LevelReady();
    /// A challenge level is in place: counts its active waves.
    static void ChallengeReady();
    /// An auto-fire room is in place.
    static void AutoFireReady();
    /// Stores position as the run's save point; no event.
    static void SavePoint(engine::Vector2 position);

    // Level rules: health.
    /// Applies a change of health (negative: damage, assisted and reported; positive: heal) and
    /// raises updateHealthEvent. Ignored while the player is dead or protected after a revive;
    /// damage is also ignored while the playing character is absent or immortal. A change of 0
    /// changes nothing and raises nothing.
    static void UpdateHealth(int health, const std::string& generalName, const std::string& ingameName);
    /// The damage (negative) after the damage assist of the normal mode's assisted map levels:
    /// scaled by the remote percentage, lowered for a run of failures on the level, at least 1
    /// and at most the remote share of the maximum health. Other damage comes back unchanged.
    static int AssistDamage(int damage);

    // Level rules: death and revive.
    /// The player died: spends a stored heart and revives, or, with no heart to spend, opens the
    /// revive offer (reviveEvent) unless the player is leaving through a menu.
    static void RestartLevel();
    /// Refills the health; restarts the level without a save point, otherwise moves the cameras
    /// to the save point (updateRevivalCameraEvent).
    static void Revive();
    /// The cameras reached the save point: a heart flies there, from the pet when a bonus heart
    /// is left (which is then used up).
    static void BuffHeart();
    /// The heart reached the save point: raises loadSavePointEvent with the save point.
    static void DoRevival();

    // Level rules: points, coins, keys and pick-ups.
    /// Subtracts value from the points left (no lower bound) and raises updatePointEvent.
    static void UpdatePoint(int value, std::optional<engine::Vector3> itemPos, int direction);
    /// Adds value to the level's coins and raises updateCoinAnimaEvent with five times the total.
    static void UpdateCoin(int value);
    /// Adds a level key (again when already held) and raises keyPickupEvent.
    static void PickupKey(const std::string& key);
    /// Removes one held level key and raises keyPickupEvent.
    static void RemoveKey(const std::string& key);
    /// When the key is held, raises keyActiveEvent so that it flies to position.
    static void ActiveKey(const std::string& key, engine::Vector2 position);
    /// Adds value to the run's treasure keys and raises updateTreasureKeyEvent.
    static void UpdateKeyTreasure(int value, engine::Vector3 itemPos, int direction);
    /// Shows or hides every coin; hiding first counts the active coins as the level's maximum.
    static void ActiveCoin(bool active);
    /// Adds in-level spins and raises onUpdateSpinEvent.
    static void UpdateSpinQuantityIngame(int quantity, std::optional<engine::Vector3> itemPos);
    /// Registers a weapon's magazine the first time; raises onUpdateAmmoWeaponEvent with the
    /// ammunition the weapon now has.
    static void ChangeAmmoWeapon(int weapon, int maxAmmo);

    // Level rules: leaving the level.
    /// Raises finishEvent with the x and y of both points, then stops the player at the finish.
    static void Finish(engine::Vector3 startFinishPoint, engine::Vector3 finishPoint);
    /// The level is won (at most once per run, never after a restart in the same scene):
    /// credits the run, then goes home (Win) or on to the next level or room (Next).
    static void CompleteLevel(CompleteAction action);
    /// The level is lost: counts the failure and records the result; the caller then quits
    /// with Fail.
    static void FailLevel();
    /// The level is abandoned: no result, Quit(Back).
    static void QuitLevel();
    /// The level restarts from the pause menu; it can no longer complete in this scene.
    static void RestartGame();
    /// The current map level is stored as completed, nothing is credited; Quit(Skip).
    static void SkipLevel();

    // Level rules run by the scene transition once a level has closed towards home, before
    // SceneReady.
    /// Without a running weapon trial, re-selects the current weapon; a running trial is left alone.
    static void UpdateTryWeapon();
    /// With a running skin trial, selects the owned skin again, which ends the trial.
    static void UpdateTrySkin();

    /// Map level of the current run of failures (-1: none yet).
    static inline int s_failStreakLevel = -1;
    /// Consecutive failures on s_failStreakLevel.
    static inline int s_failStreak = 0;

private:
    static void AnnounceLevel(int points);
    static void StartNextRun();
};

}  // namespace game
