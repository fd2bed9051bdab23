/*
 * Acts as the hub between the level's objects, its UI and the run state in MainModel. Many methods
 * just pass their arguments to a static event; the others change MainModel first and then announce
 * the new value, so listeners read a settled state. A run goes from Init through one of the ready
 * methods to play, and ends in CompleteLevel, FailLevel or one of the quitting methods. The fail
 * streak kept here links runs: FailLevel raises it, CompleteLevel clears it, and AssistDamage
 * softens hits by it.
 */
#include "game/core/GameController.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/platform/Log.h"
#include "game/frame/GameConstant.h"
#include "game/frame/MainController.h"
#include "game/frame/MainModel.h"
#include "game/frame/RemoteConfig.h"
#include "game/modes/autofire/AutoFireModel.h"
#include "game/modes/challenge/ChallengeController.h"
#include "game/modes/challenge/ChallengeWave.h"
#include "game/services/TrackingManager.h"

namespace game {

namespace {

using engine::Mathf;

}  // namespace

// From here to UnlockWeapon the methods forward to their event and change no state themselves; the
// effect lies with the listeners.
void GameController::MaskSceneIn(engine::Vector2 position, const std::string& featureName, GameCallback callback) {
    onMaskSceneInEvent.Invoke(position, featureName, callback);
}
void GameController::UpdatePositionMask(engine::Vector2 position, bool force) {
    updatePosMaskEvent.Invoke(position, force);
}
void GameController::Ready() { readyEvent.Invoke(); }
void GameController::UpdateTarget(TargetType type) { updateTargetEvent.Invoke(type); }
void GameController::ReadyPlay() { readyPlayEvent.Invoke(); }
void GameController::PauseAllProcessGame(bool pause) { pauseAllProcessEvent.Invoke(pause); }
void GameController::ShowNoInternet(bool active) { onNoInternetEvent.Invoke(active); }
void GameController::Quit(QuitGameReason reason) { quitEvent.Invoke(reason); }
void GameController::MaskSceneOut(QuitGameReason reason, const std::string& featureName) {
    onMaskSceneOutEvent.Invoke(reason, featureName);
}
void GameController::SceneReady(ModeType mode, QuitGameReason reason) { onReadySceneEvent.Invoke(mode, reason); }
void GameController::MaskTransitionTeleport(engine::Vector3 destination, float duration) {
    onMaskTransitionTeleportEvent.Invoke(destination, duration);
}
void GameController::MaskTeleClosed(engine::Vector3 destination) { onMaskTeleClosedEvent.Invoke(destination); }
void GameController::ActiveInput(bool active) { activeInputEvent.Invoke(active); }
void GameController::ActiveUI(bool active) { activeUIEvent.Invoke(active); }
void GameController::ShowTutorial(const std::string& tracking) { showTutorialEvent.Invoke(tracking); }
void GameController::ActiveUIInput(bool pressRight, bool pressLeft, bool pressJump, bool pressShoot, bool pressAuto) {
    activeUIInputEvent.Invoke(pressRight, pressLeft, pressJump, pressShoot, pressAuto);
}
void GameController::ActiveHandUIInput(HandTutorialPos handTutorial) {
    onActiveHandTutorialInputEvent.Invoke(handTutorial);
}
void GameController::StopPlayer(bool isFinish) { stopPlayerEvent.Invoke(isFinish); }
void GameController::ResumePlayer() { resumePlayerEvent.Invoke(); }
void GameController::IgnoreHurtPlayer(bool ignore) { onIgnoreHurtPlayerEvent.Invoke(ignore); }
void GameController::ActiveMagnet() { activeMagnetEvent.Invoke(); }
void GameController::ShowEffectChangeSkinInGame() { changedSkinEvent.Invoke(); }
void GameController::DoorWin(engine::Vector2 startFinishPoint, engine::Vector2 finishPoint) {
    onDoorWinEvent.Invoke(startFinishPoint, finishPoint);
}
void GameController::PlayerInHome(Player* player) { playerInHomeEvent.Invoke(player); }
void GameController::PlayerWin() { playerWinEvent.Invoke(); }
void GameController::HelicopterWin() { onHelicopterWinEvent.Invoke(); }
void GameController::ActiveBoss(engine::Component* avatar, bool activeItem) {
    activeBossEvent.Invoke(avatar, activeItem);
}
void GameController::ActiveWarningBoss(bool active) { activeWarningBossEvent.Invoke(active); }
void GameController::BeginBoss(engine::Vector3 bossPosition) { beginBossEvent.Invoke(bossPosition); }
void GameController::UpdateBossHp(float remain) { updateBossHpEvent.Invoke(remain); }
void GameController::UpdateProgressBossPower(float remain) { updateProgressBossPowerEvent.Invoke(remain); }
void GameController::HideUIBoss() { hideBossEvent.Invoke(); }
void GameController::ActiveBoostItem(engine::Object* item) { activeBoostItemEvent.Invoke(item); }
void GameController::UseBoostItem(engine::Object* item) { useBoostItemEvent.Invoke(item); }
void GameController::BoostItem() { boostItemEvent.Invoke(); }
void GameController::UpdateTargetYCamera(float y) { updateTargetYCameraEvent.Invoke(y); }
void GameController::ZoomCamera(float ratio, float time) { zoomCameraEvent.Invoke(ratio, time); }
void GameController::ShakeCamera() { shakeCameraEvent.Invoke(); }
void GameController::ShakeCameraWeak() { shakeCameraWeakEvent.Invoke(); }
void GameController::ShakeCameraCustomLoop(float force, float time) { shakeCameraCustomLoopEvent.Invoke(force, time); }
void GameController::ShakeCameraLoop(float time) { shakeCameraLoopEvent.Invoke(time); }
void GameController::VibrateCamera(float force) { vibrateCameraEvent.Invoke(force); }
void GameController::VibrateCameraY() { vibrateCameraYEvent.Invoke(); }
void GameController::UpdateBlendTime(float time) { updateBlendTimeEvent.Invoke(time); }
void GameController::UpdateTargetVirtualCamera(engine::GameObject* target) {
    updateTargetVirtualCameraEvent.Invoke(target);
}
void GameController::ChangeCameraSmoothTime(CameraSmoothTimeState state) {
    onChangeCameraSmoothTimeEvent.Invoke(state);
}
void GameController::ReloadAmmoWeapon() { onReloadAmmoEvent.Invoke(); }
void GameController::UpdateAmmoWeapon(int weapon, int ammo) { onUpdateAmmoWeaponEvent.Invoke(weapon, ammo); }
void GameController::ActiveAutoFight(bool fight) { activeAutoFightEvent.Invoke(fight); }
void GameController::Swap(SwapButton swap) { swapEvent.Invoke(swap); }
void GameController::DoTrigger(const std::string& key, bool state) { triggerEvent.Invoke(key, state); }
void GameController::InitSummonMonster(int maximun, engine::GameObject* sender) {
    onInitSummonMonsterEvent.Invoke(maximun, sender);
}
void GameController::SummonMonster(engine::Vector3 spawn) { onSummonMonsterEvent.Invoke(spawn); }
void GameController::ShowPopupSupplyStation(bool show) { showPopupSupplyStation.Invoke(show); }
void GameController::SelectWeaponTab(const std::string& name) { selectWeaponTabEvent.Invoke(name); }
void GameController::SelectWeapon(int weapon) { selectWeaponEvent.Invoke(weapon); }
void GameController::SelectSkin(int skin) { selectSkinEvent.Invoke(skin); }
void GameController::UnlockWeapon(int id) { unlockWeaponEvent.Invoke(id); }

// Prepares the run before the map loads. A start from home sets up the game info afresh, auto-fire
// moves on to its next level, and any other start carries the current health over. The health, map
// and treasure key events follow in that order, once the model is set.
void GameController::Init() {
    if (MainModel::fromHome) {
        MainModel::InitGameInfo();
    } else if (MainModel::IsAutoFire()) {
        MainModel::InitNextLevelAutoFire();
    } else {
        // Saved around InitGameInfo and written back, so whatever that call does to the health,
        // the run continues with the value it had.
        const int health = MainModel::health;
        MainModel::InitGameInfo();
        MainModel::health = health;
    }
    // A run that would begin without health drops its save point and pays one heart, if there is
    // one to pay.
    if (MainModel::GetRemainHealth() <= 0) {
        MainModel::ResetSavePoint();
        if (MainModel::totalHeart > 0) MainModel::UpdateHeart(-1);
    }
    updateHealthEvent.Invoke(MainModel::GetRemainHealth(), true);
    loadMapEvent.Invoke();
    // No item position and a direction of 0: this reports the current total, not a pick-up.
    updateTreasureKeyEvent.Invoke(MainModel::levelTreasureKeys, std::nullopt, 0);
}

// The stars are counted in the scene, so the level's objects must exist by now. The count becomes
// remainPoint, which UpdatePoint then lowers.
void GameController::LevelReady() {
    const int stars = static_cast<int>(engine::GameObject::FindGameObjectsWithTag("star").size());
    MainModel::remainPoint = stars;
    AnnounceLevel(stars);
}

// Here the waves play the part of the stars. maxWaveChallenge keeps the full number while
// UpdatePoint lowers remainPoint.
void GameController::ChallengeReady() {
    const int waves = static_cast<int>(engine::GameObject::FindObjectsOfType<ChallengeWave>().size());
    MainModel::remainPoint = waves;
    MainModel::maxWaveChallenge = waves;
    AnnounceLevel(waves);
}

// Sends the same announcements as a level with zero points, but leaves remainPoint untouched.
void GameController::AutoFireReady() {
    initUIEvent.Invoke(0);
    levelLoadedEvent.Invoke();
    MainController::UpdateHeart(0);
}

// The UI is initialised before it receives points and before the level counts as loaded. A level
// without points sends no point event.
void GameController::AnnounceLevel(int points) {
    initUIEvent.Invoke(points);
    if (points > 0) updatePointEvent.Invoke(points, std::nullopt, 0);
    levelLoadedEvent.Invoke();
    MainController::UpdateHeart(0);
}

void GameController::SavePoint(engine::Vector2 position) { MainModel::savePoint = position; }

// ---- Health ---------------------------------------------------------------------------------

void GameController::UpdateHealth(int health, const std::string& generalName, const std::string& ingameName) {
    // A player already out of health takes neither damage nor healing here, so a late pick-up
    // cannot bring them back. The revival immunity blocks both as well.
    if (MainModel::health < 1 || MainModel::immortalRevival) return;
    // A change of exactly 0 changes nothing: announcing it would read as a hit (the hurt
    // window, the input let go).
    if (health == 0) return;
    // Negative values are damage. The assist is applied before tracking, so the tracked amount is
    // the one really passed to the model.
    if (health < 0) {
        if (!MainModel::IsReduceHealth()) return;
        health = AssistDamage(health);
        TrackingManager::PlayerHurt(generalName, ingameName, health);
    }
    // The model changes first, so the event carries the resulting health; its flag is true for
    // healing and false for a hit.
    MainModel::UpdateHealth(health);
    updateHealthEvent.Invoke(MainModel::GetRemainHealth(), health > 0);
}

// Softens a hit in normal mode for levels within the configured range, both ends included; other
// values come back unchanged. For example, a damage of -50 with a base of 80 percent, a step of 10
// and a streak of 2 is scaled by 60 percent and returns -30, as long as the configured minimum is
// not above 60 and the cap does not bite.
int GameController::AssistDamage(int damage) {
    if (damage >= 0 || !MainModel::IsNormal()) return damage;
    const int level = MainModel::GetMapLevel();
    if (level < RemoteConfig::assistFromLevel || level > RemoteConfig::assistToLevel) return damage;

    // The streak belongs to one level; failures on another level give no relief here. The 64-bit
    // type keeps the products below from overflowing.
    const int64_t streak = level == s_failStreakLevel ? s_failStreak : 0;
    int64_t pct = static_cast<int64_t>(RemoteConfig::assistDamagePct) - streak * RemoteConfig::assistFailStepPct;
    // The minimum is applied before the limit of 100, so even a configured minimum above 100
    // cannot scale a hit up.
    pct = std::max<int64_t>(pct, RemoteConfig::assistMinDamagePct);
    pct = std::min<int64_t>(pct, 100);

    // The scaled damage is divided in single precision and rounded in double precision,
    // halves to the even neighbour (the default rounding mode).
    const float scaled = static_cast<float>(-(static_cast<int64_t>(damage) * pct)) / 100.0f;
    // Halves go to the even number: 2.5 becomes 2 and 3.5 becomes 4. The floor of 1 keeps a weak
    // hit from vanishing: -1 at 40 percent gives 0.4, which rounds to 0 and is raised to 1.
    int hit = std::max(Mathf::ClampToInt(std::nearbyint(static_cast<double>(scaled))), 1);

    // A setting below 1 turns the cap off. With a maximum health of 100 and a setting of 20, a hit
    // of 30 is cut to 20. The division drops fractions, so the cap is raised to at least 1 for
    // small health values.
    if (RemoteConfig::assistMaxHitPct >= 1) {
        const int64_t cap = static_cast<int64_t>(MainModel::maxHealth) * RemoteConfig::assistMaxHitPct / 100;
        hit = std::min(hit, Mathf::ClampToInt(std::max<int64_t>(cap, 1)));
    }
    return -hit;
}

// ---- Death and revive -----------------------------------------------------------------------

void GameController::RestartLevel() {
    // Decides what follows a death: with a heart to spend the player is revived, otherwise the
    // revive offer is sent. The player is stopped first in both cases.
    StopPlayer(false);
    // A missing result counts as having no heart, which also makes the later reads of levelResult
    // valid. Either a normal heart or a bonus heart is enough to go on.
    const bool noHeartToSpend =
        !MainModel::levelResult || (MainModel::totalHeart <= 0 && MainModel::levelResult->bonusHeart <= 0);
    if (noHeartToSpend) {
        // While a leave command from a menu is under way the level ends anyway: no offer.
        if (!MainModel::canRivive) reviveEvent.Invoke(MainModel::S_TIME_RIVIVE);
        return;
    }
    if (MainModel::levelResult->bonusHeart <= 0) {
        // A bonus heart is used up later, when it reaches the save point (BuffHeart).
        MainController::UpdateHeart(-1);
        // Tested again because UpdateHeart ran in between and levelResult is shared state that can
        // be emptied, as QuitLevel does. The count is raised before it is tracked, so the report
        // includes this heart.
        if (MainModel::levelResult) {
            MainModel::levelResult->heartUsing += 1;
            TrackingManager::FailLevel(MainModel::levelResult->heartUsing);
        }
    }
    Revive();
    if (MainModel::IsChallenge()) ChallengeController::UpdateRiviveChallenge();
}

void GameController::Revive() {
    // Copied before ResetSavePoint, because the decision below needs the point as it was at the
    // moment of death.
    const std::optional<engine::Vector2> savePoint = MainModel::savePoint;
    MainModel::ResetSavePoint();
    updateHealthEvent.Invoke(MainModel::GetRemainHealth(), true);
    // Without a save point there is nowhere to return to, so the whole level restarts and the
    // revival camera event is not sent.
    if (!savePoint) {
        Quit(QuitGameReason::Restart);
        return;
    }
    updateRevivalCameraEvent.Invoke(engine::Vector3(savePoint->x, savePoint->y, 0.0f));
}

void GameController::BuffHeart() {
    if (!MainModel::savePoint)
        engine::Log::Warning("GameController: a revival heart without a save point flies to the origin");
    const engine::Vector2 target = MainModel::savePoint.value_or(engine::Vector2{});
    // A bonus heart goes first: its event also carries the pet's stored position, and the ordinary
    // heart event is then not sent.
    if (MainModel::levelResult && MainModel::levelResult->bonusHeart > 0) {
        buffPetHeartEvent.Invoke(target, MainModel::levelResult->petPosition);
        MainModel::BuffPetHeart();
        return;
    }
    buffHeartEvent.Invoke(target);
}

// Passes the save point as it stands, so listeners must be ready for an empty one.
void GameController::DoRevival() { loadSavePointEvent.Invoke(MainModel::savePoint); }

// ---- Points, coins, keys and pick-ups -------------------------------------------------------

void GameController::UpdatePoint(int value, std::optional<engine::Vector3> itemPos, int direction) {
    // The value is what was collected, so it is subtracted: 5 remaining and a value of 1 leave 4.
    // The subtraction runs in 64 bits and is clamped, so extreme values cannot wrap around.
    MainModel::remainPoint = Mathf::ClampToInt(static_cast<int64_t>(MainModel::remainPoint) - value);
    updatePointEvent.Invoke(MainModel::remainPoint, itemPos, direction);
}

void GameController::UpdateCoin(int value) {
    // levelCoin holds the raw number of coins, while the event carries it multiplied by
    // COIN_RATIO. With a ratio of 10, 3 coins would be announced as 30. CompleteLevel pays out by
    // the same formula, so the two must stay in step.
    MainModel::levelCoin = Mathf::SaturatingAdd(MainModel::levelCoin, value);
    updateCoinAnimaEvent.Invoke(
        Mathf::ClampToInt(static_cast<int64_t>(MainModel::levelCoin) * GameConstant::COIN_RATIO));
}

void GameController::PickupKey(const std::string& key) {
    MainModel::AddKey(key);
    // Listeners get the number of keys held after the change, not the key itself.
    keyPickupEvent.Invoke(static_cast<int>(MainModel::keys.size()));
}

void GameController::RemoveKey(const std::string& key) {
    MainModel::RemoveKey(key);
    keyPickupEvent.Invoke(static_cast<int>(MainModel::keys.size()));
}

void GameController::ActiveKey(const std::string& key, engine::Vector2 position) {
    // Without the key nothing is sent. The key is not taken away here; that is left to RemoveKey.
    if (MainModel::HasKey(key)) keyActiveEvent.Invoke(key, position);
}

void GameController::UpdateKeyTreasure(int value, engine::Vector3 itemPos, int direction) {
    // The sum stops at the integer limit instead of wrapping. These keys belong to the run until
    // CompleteLevel books them.
    MainModel::levelTreasureKeys = Mathf::SaturatingAdd(MainModel::levelTreasureKeys, value);
    updateTreasureKeyEvent.Invoke(MainModel::levelTreasureKeys, itemPos, direction);
}

void GameController::ActiveCoin(bool active) {
    // Counted before the event goes out, so the maximum reflects the coins present before any
    // listener reacts to the switch.
    if (!active) MainModel::maxLevelCoin = static_cast<int>(engine::GameObject::FindGameObjectsWithTag("coin").size());
    activeCoinEvent.Invoke(active);
}

void GameController::UpdateSpinQuantityIngame(int quantity, std::optional<engine::Vector3> itemPos) {
    MainModel::UpdateSpinInGame(quantity);
    // The event carries just the item's position; a listener that needs the quantity has to get it
    // from the model.
    onUpdateSpinEvent.Invoke(itemPos);
}

void GameController::ChangeAmmoWeapon(int weapon, int maxAmmo) {
    // The first call for a weapon registers its magazine and announces it as full. Later calls
    // ignore maxAmmo: a weapon registered with 30 that has 12 rounds left reports 12, even if 40
    // is passed.
    if (MainModel::maxAmmoWeapon.find(weapon) == MainModel::maxAmmoWeapon.end()) {
        MainModel::maxAmmoWeapon[weapon] = maxAmmo;
        onUpdateAmmoWeaponEvent.Invoke(weapon, maxAmmo);
        return;
    }
    auto current = MainModel::currentAmmoWeapon.find(weapon);
    if (current == MainModel::currentAmmoWeapon.end()) {
        // A magazine registered without rounds counted: it is taken as full rather than empty,
        // which would force a reload of a weapon never fired.
        engine::Log::Warning("GameController: weapon " + std::to_string(weapon) +
                             " has no ammunition count; taken as full");
        onUpdateAmmoWeaponEvent.Invoke(weapon, MainModel::maxAmmoWeapon[weapon]);
        return;
    }
    onUpdateAmmoWeaponEvent.Invoke(weapon, current->second);
}

// ---- Leaving the level ----------------------------------------------------------------------

void GameController::Finish(engine::Vector3 startFinishPoint, engine::Vector3 finishPoint) {
    // The finish event goes out before the player is told to stop, and the z coordinates are
    // dropped on the way.
    finishEvent.Invoke(engine::Vector2(startFinishPoint.x, startFinishPoint.y),
                       engine::Vector2(finishPoint.x, finishPoint.y));
    StopPlayer(true);
}

void GameController::CompleteLevel(CompleteAction action) {
    std::optional<LevelResult>& result = MainModel::levelResult;
    if (!result) {
        // The run was abandoned through the menu: there is nothing left to complete.
        engine::Log::Warning("GameController: a level completion after the run was left is ignored");
        return;
    }
    // A run is completed once, and a run marked by RestartGame is not completed at all, so coins
    // and keys are not paid twice.
    if (result->isComplete || result->isReplay) return;

    const int level = MainModel::GetMapLevel();
    result->isComplete = true;
    // Winning ends the streak, so AssistDamage goes back to its base percentage.
    s_failStreakLevel = -1;
    s_failStreak = 0;
    TrackingManager::TrackLevelEnd(true, TrackingManager::FAIL_REASON_NONE);

    // Taken before the payout below, so the result keeps the total from before this level. The
    // coin field stores the raw count, without COIN_RATIO.
    result->oldCoin = MainModel::totalCoin;
    result->mapLevel = level;
    result->coin = MainModel::levelCoin;
    // Scripted runs (the level playthroughs) read the level's coin count from this line.
    engine::Log::Info("GameController: level " + std::to_string(level) + " won with " +
                      std::to_string(MainModel::levelCoin) + " coins picked up");
    // Passes the difference, not the total: with 5 keys in the run and a keyQuantity of 3, the
    // change is 2.
    MainModel::UpdateKeyTreasure(
        Mathf::ClampToInt(static_cast<int64_t>(MainModel::levelTreasureKeys) - MainModel::keyQuantity));

    // Other modes, such as challenge and auto-fire, get no coins or shards from this block. The
    // trial weapon and team are closed here only when the player goes home.
    if (MainModel::IsNormal() || MainModel::IsHelicopter() || MainModel::IsMoto()) {
        MainModel::UpdateTotalCoin(
            Mathf::ClampToInt(static_cast<int64_t>(MainModel::levelCoin) * GameConstant::COIN_RATIO));
        MainModel::UpdateAllCollectionPieceSkin(MainModel::shards);
        if (action == CompleteAction::Home && MainModel::IsTryWeapon()) MainModel::CompleteLevelTryWeapon();
        if (action == CompleteAction::Home && MainModel::IsTryTeam()) MainModel::CompleteLevelTryTeam();
    }

    if (!MainModel::IsAutoFire()) {
        TrackingManager::CompleteLevel(level - 1, result->heartUsing);
        if (action == CompleteAction::Home) {
            Quit(QuitGameReason::Win);
            return;
        }
        // An action that is neither Home nor NextLevel stops here, with the rewards booked and the
        // run still in place. NextLevel goes on to StartNextRun.
        if (action != CompleteAction::NextLevel) return;
    } else if (AutoFireModel::IsLastLevel()) {
        // Auto-fire does not look at the action: its last level quits as a win, and an earlier one
        // continues with the next run.
        engine::Log::Info("GameController: the auto-fire run is won");
        MainModel::CompleteLevelTryWeapon();
        Quit(QuitGameReason::Win);
        return;
    }
    StartNextRun();
}

// Resets the run data before quitting with Next, so listeners of the quit event already find the
// new run. Outside auto-fire the health is carried across InitGameInfo, as in Init.
void GameController::StartNextRun() {
    if (MainModel::IsAutoFire()) {
        MainModel::InitNextLevelAutoFire();
    } else {
        const int health = MainModel::health;
        MainModel::InitGameInfo();
        MainModel::health = health;
    }
    Quit(QuitGameReason::Next);
}

void GameController::FailLevel() {
    const int level = MainModel::GetMapLevel();
    if (MainModel::IsNormal()) {
        // Failing the same level twice in a row gives 2; failing a different level next starts
        // again at 1. Other modes leave the streak alone.
        s_failStreak = level == s_failStreakLevel ? s_failStreak + 1 : 1;
        s_failStreakLevel = level;
    }
    // Tracked before the result is tested, so a failure is reported even when no result remains.
    TrackingManager::TrackLevelFail(TrackingManager::FAIL_REASON_OUT_OF_HEALTH);
    TrackingManager::TrackLevelEnd(false, TrackingManager::FAIL_REASON_OUT_OF_HEALTH);
    if (!MainModel::levelResult) return;  // left through the menu: no result to show
    MainModel::levelResult->isComplete = false;
    MainModel::levelResult->mapLevel = level;
    // A failed run pays nothing: the total is recorded as it stands and the coins of the level are
    // shown as 0.
    MainModel::levelResult->oldCoin = MainModel::totalCoin;
    MainModel::levelResult->coin = 0;
}

void GameController::QuitLevel() {
    // Tracking comes first, while the run's result still exists. The result is cleared before
    // Quit, so a completion or failure arriving afterwards finds no run to book.
    TrackingManager::TrackLevelQuit();
    MainModel::levelResult.reset();
    Quit(QuitGameReason::Back);
}

void GameController::RestartGame() {
    // The mark makes CompleteLevel return early if the old run still reaches its finish while the
    // restart is under way.
    if (MainModel::levelResult) MainModel::levelResult->isReplay = true;
    Quit(QuitGameReason::Restart);
}

void GameController::SkipLevel() {
    // Saves the progress before the quit event goes out. No result is filled in and no reward is
    // paid for a skipped level.
    MainModel::SaveMapLevel(MainModel::mapLevel);
    Quit(QuitGameReason::Skip);
}

void GameController::UpdateTryWeapon() {
    // The model returns a trial flag and a weapon id; the weapon is selected when the flag is
    // false, and a running trial leaves the selection alone.
    const auto [trying, weapon] = MainModel::UpdateTryWeaponLevel();
    if (!trying) MainController::SelectWeapon(weapon);
}

void GameController::UpdateTrySkin() {
    const auto [trying, skin] = MainModel::UpdateTrySkinLevel();
    if (trying) MainController::SelectSkin(skin);
}

}  // namespace game
