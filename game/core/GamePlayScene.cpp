/*
 * Drives one level scene from preparation to closing and keeps its HUD in step with the gameplay
 * hub. Start subscribes the handlers and then has the run prepared; the hub's later events lead
 * from the loaded level through the opening mask to the start of play. Play starts either when the
 * goal announces itself or through the boss path, and a quit of any reason ends in SceneOut, which
 * stops the player and closes the mask. The handlers share a few flags: m_ready marks the time
 * between opening and closing, m_playStarted that play was started. Scene references are looked up
 * through Get() and may be empty, so the methods test them before use.
 */
#include "game/core/GamePlayScene.h"

#include "engine/anim/SkeletonGraphic.h"
#include "engine/anim/TransformTweens.h"
#include "engine/anim/Tweens.h"
#include "engine/core/Engine.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/CameraMovement.h"
#include "game/core/CutSceneController.h"
#include "game/core/GameController.h"
#include "game/core/InGamePlayerBar.h"
#include "game/core/InputController.h"
#include "game/core/PanelBoostItems.h"
#include "game/core/PanelRivive.h"
#include "game/core/Player.h"
#include "game/core/Team.h"
#include "game/frame/GameExtension.h"
#include "game/frame/LevelConfig.h"
#include "game/frame/MainController.h"
#include "game/frame/MainModel.h"
#include "game/frame/ModeType.h"
#include "game/frame/RemoteConfig.h"
#include "game/frame/SoundManager.h"
#include "game/frame/TimeScaleArbiter.h"
#include "game/modes/challenge/ChallengeController.h"
#include "game/services/NetworkUtil.h"
#include "game/services/TrackingManager.h"

namespace game {

namespace {

// The conversion to Vector2 drops z: the mask works with a point in the level plane, so (3, 5, -2)
// becomes (3, 5).
engine::Vector2 PositionOf(const engine::GameObject& object) { return object.transform().position(); }

/// The mode text the transition and analytics get for the mode being played.
std::string ModeName() { return ModeTypeName(MainModel::modePlaying); }

}  // namespace

// ---- Set-up and hub handlers ---------------------------------------------------------------

void GamePlayScene::Fields(engine::FieldVisitor& v) {
    // These are the references and lists taken from the scene data. Run-time state such as m_ready
    // or m_currentCoins is not visited here; Start and the handlers set it.
    v.Field("m_panelPause", m_panelPause);
    v.Field("m_panelRivive", m_panelRivive);
    v.Field("m_panelSpin", m_panelSpin);
    v.Field("m_panelBoostItems", m_panelBoostItems);
    v.Field("m_keyTarget", m_keyTarget);
    v.Field("m_hiddenCutSceneUI", m_hiddenCutSceneUI);
    v.Field("m_playerBar", m_playerBar);
    v.Field("m_buttonPause", m_buttonPause);
    v.Field("m_bossBar", m_bossBar);
    v.Field("m_progress", m_progress);
    v.Field("m_progressWhite", m_progressWhite);
    v.Field("m_point", m_point);
    v.Field("m_power", m_power);
    v.Field("m_effectPower", m_effectPower);
    v.Field("m_boardCoin", m_boardCoin);
    v.Field("m_effectKey", m_effectKey);
    v.Field("m_textCoin", m_textCoin);
    v.Field("m_noVideoAds", m_noVideoAds);
    v.Field("m_objectTreasureKeys", m_objectTreasureKeys);
    v.Field("m_spriteKeys", m_spriteKeys);
    v.Field("m_warningBoss", m_warningBoss);
    v.Field("m_buttonSkip", m_buttonSkip);
    v.Field("m_rectButtonSpin", m_rectButtonSpin);
    v.Field("m_grayScale", m_grayScale);
    v.Field("m_boostHealOnKill", m_boostHealOnKill);
    v.Field("m_gun", m_gun);
    v.Field("m_bonusPieceWeapon", m_bonusPieceWeapon);
}

void GamePlayScene::Awake() {
    // The message names are plain strings. Renaming a method does not change them, and changing a
    // string here needs the same change wherever the message is sent.
    Messages("ShowPanelPauseOnclick", &GamePlayScene::ShowPanelPauseOnclick);
    Messages("ShowPannelSpinOnclick", &GamePlayScene::ShowPannelSpinOnclick);
}

void GamePlayScene::Start() {
    // Started on this scene without the start-up: the call has sent the app to the loading scene.
    if (!MainController::ConfigLoaded()) return;
    if (PanelBoostItems* boost = m_panelBoostItems.Get()) boost->Init();
    // Subscribing has to come before GameController::Init below. Init raises the health,
    // map-loading and treasure-key events at once, and the hub repeats nothing for handlers added
    // later.
    AddHandlers();
    // Tells OnDestroy that there is something to undo; it stays unset when Start returned early
    // above.
    m_started = true;
    m_ready = false;
    m_showSpinUI = false;
    // Publishes this scene's key target through the shared keyTarget, which OnDestroy gives back.
    keyTarget = m_keyTarget;
    m_keyQuantity = 0;
    if (engine::GameObject* notice = m_noVideoAds.Get()) m_startPosNoVideo = notice->transform().localPosition();
    // Read before the run is prepared: the count starts from the coins carried into the level.
    m_currentCoins = MainModel::levelCoin;
    // Kept last because its events run this scene's handlers before the call returns, so the
    // flags, the key count and m_currentCoins must already hold their starting values.
    GameController::Init();
}

void GamePlayScene::OnDestroy() {
    if (!m_started) return;
    RemoveHandlers();
    if (PanelBoostItems* boost = m_panelBoostItems.Get()) boost->Clear();
    // The shared target is cleared just when it still names this scene's object. If another scene
    // has put its own target there meanwhile, that one is kept.
    if (keyTarget.Get() == m_keyTarget.Get()) keyTarget.Reset();
    KillHudTweens();
}

// Every Add here has its counterpart in RemoveHandlers, with the same event and the same method. A
// handler added to one list must be added to the other as well.
void GamePlayScene::AddHandlers() {
    GameController::initUIEvent.Add(this, &GamePlayScene::InitUI);
    GameController::updatePointEvent.Add(this, &GamePlayScene::OnUpdatePoint);
    GameController::updateHealthEvent.Add(this, &GamePlayScene::OnUpdateHealth);
    GameController::updateTargetEvent.Add(this, &GamePlayScene::OnTargetUpdate);
    GameController::keyPickupEvent.Add(this, &GamePlayScene::OnActiveKey);
    GameController::levelLoadedEvent.Add(this, &GamePlayScene::OnLevelLoaded);
    GameController::reviveEvent.Add(this, &GamePlayScene::OnShowRevive);
    GameController::activeBossEvent.Add(this, &GamePlayScene::OnActiveBoss);
    GameController::hideBossEvent.Add(this, &GamePlayScene::OnHideBoss);
    GameController::activeWarningBossEvent.Add(this, &GamePlayScene::OnActiveWarningBoss);
    GameController::updateProgressBossPowerEvent.Add(this, &GamePlayScene::OnProgressBossPower);
    GameController::updateTreasureKeyEvent.Add(this, &GamePlayScene::OnUpdateTreasureKey);
    GameController::buffHeartEvent.Add(this, &GamePlayScene::OnBuffHeart);
    GameController::buffPetHeartEvent.Add(this, &GamePlayScene::OnBuffPetHeart);
    GameController::quitEvent.Add(this, &GamePlayScene::OnShowHome);
    GameController::updateBossHpEvent.Add(this, &GamePlayScene::OnUpdateBossHp);
    GameController::readyEvent.Add(this, &GamePlayScene::OnReady);
    GameController::updateCoinAnimaEvent.Add(this, &GamePlayScene::OnUpdateCoinAnim);
    GameController::pauseAllProcessEvent.Add(this, &GamePlayScene::OnPauseAllProcess);
    GameController::onUpdateSpinEvent.Add(this, &GamePlayScene::OnSpinUI);
    GameController::onDoorWinEvent.Add(this, &GamePlayScene::OnDoorWin);
    GameController::activeUIEvent.Add(this, &GamePlayScene::OnActiveUI);
    MainController::updateHeartEvent.Add(this, &GamePlayScene::OnUpdateHeart);
    MainController::noticeEvent.Add(this, &GamePlayScene::OnNotice);
    MainController::changeSkinEvent.Add(this, &GamePlayScene::OnChangeSkin);
    MainController::updateShardEvent.Add(this, &GamePlayScene::OnUpdateShard);
    MainController::changeCharacterEvent.Add(this, &GamePlayScene::OnChangeCharacter);
    ChallengeController::onUpdateBoosterHealEvent.Add(this, &GamePlayScene::OnBoostHeal);
    ChallengeController::onActiveBoosterHealOnKillEvent.Add(this, &GamePlayScene::OnBoostHealOnKill);
    CutSceneController::transitionEvent.Add(this, &GamePlayScene::OnCutScene);
}

void GamePlayScene::RemoveHandlers() {
    GameController::initUIEvent.Remove(this, &GamePlayScene::InitUI);
    GameController::updatePointEvent.Remove(this, &GamePlayScene::OnUpdatePoint);
    GameController::updateHealthEvent.Remove(this, &GamePlayScene::OnUpdateHealth);
    GameController::updateTargetEvent.Remove(this, &GamePlayScene::OnTargetUpdate);
    GameController::keyPickupEvent.Remove(this, &GamePlayScene::OnActiveKey);
    GameController::levelLoadedEvent.Remove(this, &GamePlayScene::OnLevelLoaded);
    GameController::reviveEvent.Remove(this, &GamePlayScene::OnShowRevive);
    GameController::activeBossEvent.Remove(this, &GamePlayScene::OnActiveBoss);
    GameController::hideBossEvent.Remove(this, &GamePlayScene::OnHideBoss);
    GameController::activeWarningBossEvent.Remove(this, &GamePlayScene::OnActiveWarningBoss);
    GameController::updateProgressBossPowerEvent.Remove(this, &GamePlayScene::OnProgressBossPower);
    GameController::updateTreasureKeyEvent.Remove(this, &GamePlayScene::OnUpdateTreasureKey);
    GameController::buffHeartEvent.Remove(this, &GamePlayScene::OnBuffHeart);
    GameController::buffPetHeartEvent.Remove(this, &GamePlayScene::OnBuffPetHeart);
    GameController::quitEvent.Remove(this, &GamePlayScene::OnShowHome);
    GameController::updateBossHpEvent.Remove(this, &GamePlayScene::OnUpdateBossHp);
    GameController::readyEvent.Remove(this, &GamePlayScene::OnReady);
    GameController::updateCoinAnimaEvent.Remove(this, &GamePlayScene::OnUpdateCoinAnim);
    GameController::pauseAllProcessEvent.Remove(this, &GamePlayScene::OnPauseAllProcess);
    GameController::onUpdateSpinEvent.Remove(this, &GamePlayScene::OnSpinUI);
    GameController::onDoorWinEvent.Remove(this, &GamePlayScene::OnDoorWin);
    GameController::activeUIEvent.Remove(this, &GamePlayScene::OnActiveUI);
    MainController::updateHeartEvent.Remove(this, &GamePlayScene::OnUpdateHeart);
    MainController::noticeEvent.Remove(this, &GamePlayScene::OnNotice);
    MainController::changeSkinEvent.Remove(this, &GamePlayScene::OnChangeSkin);
    MainController::updateShardEvent.Remove(this, &GamePlayScene::OnUpdateShard);
    MainController::changeCharacterEvent.Remove(this, &GamePlayScene::OnChangeCharacter);
    ChallengeController::onUpdateBoosterHealEvent.Remove(this, &GamePlayScene::OnBoostHeal);
    ChallengeController::onActiveBoosterHealOnKillEvent.Remove(this, &GamePlayScene::OnBoostHealOnKill);
    CutSceneController::transitionEvent.Remove(this, &GamePlayScene::OnCutScene);
}

// ---- Opening and closing ---------------------------------------------------------------------

void GamePlayScene::OnLevelLoaded() {
    // The HUD's own canvas first, so that a canvas kept from another scene cannot take the camera.
    engine::Canvas* canvas = GetComponentInChildren<engine::Canvas>();
    // Falls back to whichever canvas the search finds when this object has none among its
    // children.
    if (!canvas) canvas = engine::GameObject::FindObjectOfType<engine::Canvas>();
    if (canvas) canvas->SetWorldCamera(engine::Camera::main());
    ShowMask();
}

// Gives the object that carries the Player component, or null when the level has none; ShowMask
// turns null into leaving the level.
engine::GameObject* GamePlayScene::FindPlayer() const {
    Player* player = engine::GameObject::FindObjectOfType<Player>();
    return player ? &player->gameObject() : nullptr;
}

void GamePlayScene::ShowMask() {
    engine::GameObject* player = FindPlayer();
    if (!player) {
        engine::Log::Error("GamePlayScene: the level has no player; leaving it");
        // Raises the quit event, which comes back through OnShowHome into SceneOut. m_player has
        // not been set for this level yet, so the closing mask is not re-centred by it.
        GameController::QuitLevel();
        return;
    }
    m_player = *player;
    SceneIn();
}

void GamePlayScene::SceneIn() {
    engine::GameObject* player = m_player.Get();
    if (!player) return;
    // Stored in the member and not just passed on, because UpdateMaskOnce adds the same offset
    // when it re-centres the mask during the opening.
    m_bonusMaskPos = MASK_OFFSET;
    // The transition may finish after this scene is gone (the level was left meanwhile).
    engine::Ref<GamePlayScene> self(*this);
    GameController::MaskSceneIn(PositionOf(*player) + m_bonusMaskPos, ModeName(), [self] {
        GamePlayScene* scene = self.Get();
        if (!scene) return;
        // Both flags are set before Ready() is raised, so its handlers already see an open scene.
        // From here UpdateMaskOnce leaves the mask alone and CheckInternet may begin.
        scene->m_ready = true;
        scene->m_readyToCheckInternet = true;
        GameController::Ready();
    });
}

// Runs for every quit reason, Fail, Next and Skip included, not just for those that lead home.
void GamePlayScene::OnShowHome(QuitGameReason reason) { SceneOut(reason); }

// Picks the point of the player the closing mask aims at: Fail gives FAIL_MASK_OFFSET, while Back,
// Win or any other reason gives the offset used for the opening.
engine::Vector2 GamePlayScene::MaskOffsetFor(QuitGameReason reason) {
    return reason == QuitGameReason::Fail ? FAIL_MASK_OFFSET : MASK_OFFSET;
}

void GamePlayScene::EndPlayForSceneOut() {
    m_ready = false;
    // false asks for a full stop. With true, the body would go on falling while the scene closes.
    GameController::StopPlayer(false);
}

void GamePlayScene::SceneOut(QuitGameReason reason) {
    EndPlayForSceneOut();
    GameExtension::SetActive(m_panelPause, false);
    GameExtension::SetActive(m_panelRivive, false);
    m_bonusMaskPos = MaskOffsetFor(reason);
    // The closing is raised first and its centre is set afterwards with force, which moves the
    // mask even while it is still hidden. When the player object is gone, the closing still runs,
    // without the re-centring.
    GameController::MaskSceneOut(reason, ModeName());
    // The closing iris narrows onto the player (onto its feet after a failure).
    if (engine::GameObject* player = m_player.Get()) {
        GameController::UpdatePositionMask(PositionOf(*player) + m_bonusMaskPos, true);
    }
}

// ---- Each frame ------------------------------------------------------------------------------

void GamePlayScene::Update() {
    UpdateMaskOnce();
    CheckInternet();
}

// Re-centres the opening mask one time, in case the player has moved since SceneIn read its
// position. The lock is set after the player has been found, so frames that pass before the level
// is loaded do not use up the one attempt. Once m_ready is set there is nothing left to correct.
void GamePlayScene::UpdateMaskOnce() {
    if (m_lockUpdateMask || m_ready) return;
    engine::GameObject* player = m_player.Get();
    if (!player) return;
    m_lockUpdateMask = true;
    GameController::UpdatePositionMask(PositionOf(*player) + m_bonusMaskPos, false);
}

void GamePlayScene::CheckInternet() {
    if (!RemoteConfig::showNoInternet || !m_readyToCheckInternet) return;
    // The threshold level itself is still exempt: with levelShowNoInternet at 5, levels up to 5
    // are skipped and 6 is the first one checked. m_internetAtEveryLevel lifts this limit.
    if (!m_internetAtEveryLevel && MainModel::mapLevel <= RemoteConfig::levelShowNoInternet) return;
    const bool offline = !NetworkUtil::IsOnline();
    // The first check counts as a change whatever its result, so listeners get the starting state
    // even when the device is online. After that, a frame with an unchanged state raises nothing:
    // online, online, offline, offline gives two notices, false and then true.
    const bool changed = !m_checkedInternet || offline != m_offline;
    if (changed) {
        // Uses its own pause reason, separate from the Panel reason in OnPauseAllProcess, and
        // leaves MainModel::paused as it is.
        TimeScaleArbiter::SetPause(TimeScaleArbiter::Pause::Offline, offline);
        GameController::ShowNoInternet(offline);
    }
    m_checkedInternet = true;
    m_offline = offline;
}

// ---- Play, pause, bosses ---------------------------------------------------------------------

void GamePlayScene::OnTargetUpdate(TargetType) {
    // While the boss bar is showing, the goal's announcement must not start play: the boss path
    // does so, at once or after the boost offer closes.
    const engine::GameObject* bossBar = m_bossBar.Get();
    if (bossBar && bossBar->activeSelf()) return;
    StartPlay();
}

void GamePlayScene::StartPlay() {
    // Set before the event is raised, so that a handler that gets back to StartPlayWithoutGoal
    // finds play already started and does not raise it again.
    m_playStarted = true;
    GameController::ReadyPlay();
}

// Starts play in levels where no goal would do it. It does nothing once play has started, in a
// level with points to collect, in a boss level or while the boss bar is up. Without a
// LevelConfig, the bar is the remaining sign of a boss.
void GamePlayScene::StartPlayWithoutGoal() {
    if (m_playStarted || m_maxPoint > 0) return;
    // A boss level starts play when its fight begins.
    const LevelConfig* config = LevelConfig::instance.Get();
    if (config && config->IsBossLevel(MainModel::mapLevel)) return;
    const engine::GameObject* bossBar = m_bossBar.Get();
    if (bossBar && bossBar->activeSelf()) return;
    StartPlay();
}

void GamePlayScene::OnActiveBoss(engine::Component* avatar, bool activeItem) {
    SoundManager::StopMusic();
    SoundManager::PlaySound(BOSS_MUSIC, true, true);
    // Shown before play can start: an active bar is what makes OnTargetUpdate and
    // StartPlayWithoutGoal hold back.
    ShowBossBar(avatar);
    if (PanelBoostItems* boost = m_panelBoostItems.Get()) boost->gameObject().SetActive(activeItem);
    // With an offer, play starts when the offer closes.
    if (!activeItem) StartPlay();
}

// Does the same as OnActiveBoss with activeItem false, except that it leaves the boost panel in
// the state it is in.
void GamePlayScene::ActivateBossWithoutOffer(engine::Component* avatar) {
    SoundManager::StopMusic();
    SoundManager::PlaySound(BOSS_MUSIC, true, true);
    ShowBossBar(avatar);
    StartPlay();
}

void GamePlayScene::RemoveLevelCamera() {
    for (CameraMovement* camera : engine::GameObject::FindObjectsOfType<CameraMovement>()) {
        // Removes the whole camera object, not just its component, and does so immediately, so
        // that a camera lookup later in the same frame does not find it.
        engine::DestroyImmediate(&camera->gameObject());
    }
}

void GamePlayScene::DrawControlsWithOwnCamera() {
    // The on-screen controls were drawn with the level camera just removed; without a camera
    // their canvas would draw over every canvas, this HUD's panels included.
    engine::Camera* camera = GetComponentInChildren<engine::Camera>();
    InputController* controls = engine::GameObject::FindObjectOfType<InputController>();
    engine::Canvas* canvas = controls ? controls->GetComponent<engine::Canvas>() : nullptr;
    if (camera && canvas) canvas->SetWorldCamera(camera);
}

void GamePlayScene::HideTeamSwap() {
    // With both flags off no trial team or in-level offer brings the panel back (Team only
    // acts while a swap button is in use), and the reload takes its time without a team.
    MainModel::buttonSwap1 = false;
    MainModel::buttonSwap2 = false;
    // The controls are still hidden here (they show when the play starts): look among them.
    const InputController* input = engine::GameObject::FindObjectOfType<InputController>();
    const engine::GameObject* controls = input ? &input->gameObject() : nullptr;
    // The argument true includes inactive children; without it the search would miss the panel
    // while the controls are hidden.
    if (Team* team = controls ? controls->GetComponentInChildren<Team>(true) : nullptr)
        team->gameObject().SetActive(false);
}

void GamePlayScene::FadeOutTreasureKeysNow() {
    engine::CanvasGroup* row = m_objectTreasureKeys.Get();
    if (!row) return;
    // A tween still running on the row would write alpha against the new one. Alpha is then put
    // back to 1 so that the fade covers its full range: a row caught at 0.3 jumps to 1 and goes to
    // 0 over FADE_TIME. The row object itself stays active.
    engine::Tweens::Kill(*row);
    row->SetAlpha(1.0f);
    engine::Tweens::ToProperty(*row, &engine::CanvasGroup::alpha, &engine::CanvasGroup::SetAlpha, 0.0f, FADE_TIME);
}

void GamePlayScene::OnPauseAllProcess(bool pause) {
    MainModel::paused = pause;
    TimeScaleArbiter::SetPause(TimeScaleArbiter::Pause::Panel, pause);
}

void GamePlayScene::OnShowRevive(int time) {
    engine::GameObject* panel = m_panelRivive.Get();
    if (!panel) {
        engine::Log::Error("GamePlayScene: no revive panel");
        return;
    }
    // Activated before the time is passed on, so whatever activation runs at once comes before
    // SetTime and cannot overwrite it.
    panel->SetActive(true);
    if (PanelRivive* rivive = panel->GetComponent<PanelRivive>()) rivive->SetTime(time);
}

// ---- Revival heart ---------------------------------------------------------------------------

void GamePlayScene::OnBuffHeart(engine::Vector2 savePoint) {
    engine::Transform* avatar = PlayerBarChild(AVATAR_CHILD);
    // Without an avatar the flight starts at the save point itself: the heart appears there, moves
    // nowhere and still brings the revive.
    const engine::Vector2 start = avatar ? engine::Vector2(avatar->position()) : savePoint;
    BuffHeart(savePoint, start);
}

void GamePlayScene::OnBuffPetHeart(engine::Vector2 savePoint, engine::Vector2 petPoint) {
    BuffHeart(savePoint, petPoint);
}

// Shows the heart at startPoint, flies it to targetPoint and then calls DoRevival. The player
// waits for that call, so each way through here has to lead to it, with or without the picture.
void GamePlayScene::BuffHeart(engine::Vector2 targetPoint, engine::Vector2 startPoint) {
    engine::Transform* heart = PlayerBarChild(HEART_CHILD);
    if (!heart) {
        // Without the picture the revive still has to happen.
        engine::Log::Error("GamePlayScene: the player bar has no '" + std::string(HEART_CHILD) + "'");
        GameController::DoRevival();
        return;
    }
    // A flight still under way ends now, so that its revive is not lost.
    engine::Tweens::Kill(*heart, true);

    const float z = heart->position().z;
    // The flight is tweened in local space, so the world target has to be converted first. The
    // heart is put on the target, its local position is read, and it goes back to the start within
    // the same call. With an unscaled, unrotated parent at x = 10, a target at x = 14 gives a
    // local x of 4. z is kept throughout.
    heart->SetPosition({targetPoint.x, targetPoint.y, z});
    const engine::Vector3 localTarget = heart->localPosition();
    heart->SetPosition({startPoint.x, startPoint.y, z});
    // Scale and alpha are zeroed before the object is activated, so it cannot show at full size
    // for a moment before growing.
    heart->SetLocalScale({0.0f, 0.0f, 0.0f});
    heart->gameObject().SetActive(true);
    engine::Image* image = heart->GetComponent<engine::Image>();
    if (image) GameExtension::SetImageAlpha(*image, 0.0f);

    engine::Ref<engine::Transform> heartRef(*heart);
    auto& sequence = engine::Tweens::NewSequence();
    sequence.Append(engine::TransformTweens::DOScale(*heart, 1.0f, HEART_APPEAR_TIME));
    // Join runs the fade alongside the scaling appended before it; the move appended next waits
    // for both. The revive therefore comes HEART_APPEAR_TIME plus HEART_FLIGHT_TIME after the
    // start.
    if (image) sequence.Join(GameExtension::DOFade(*image, 1.0f, HEART_APPEAR_TIME));
    sequence.Append(
        engine::TransformTweens::DOLocalMove(*heart, localTarget, HEART_FLIGHT_TIME).SetEase(engine::Ease::InCubic));
    // SetTarget ties the sequence to the heart, which is how the Kill at the top of a later call
    // finds and completes it. The callback holds a Ref because the heart may be destroyed before
    // the flight ends.
    sequence.SetTarget(*heart).OnComplete([heartRef] {
        if (engine::Transform* flown = heartRef.Get()) flown->gameObject().SetActive(false);
        GameController::DoRevival();
    });
}

// Null when the bar is not set or has no child of that name; both callers have a fallback for it.
engine::Transform* GamePlayScene::PlayerBarChild(const char* name) const {
    const InGamePlayerBar* bar = m_playerBar.Get();
    return bar ? bar->transform().Find(name) : nullptr;
}

// ---- HUD -------------------------------------------------------------------------------------

bool GamePlayScene::PauseButtonAllowed() const {
    // The threshold level counts as allowed: with a value of 3, the button is hidden on level 2
    // and shown from level 3.
    return MainModel::GetMapLevel() >= RemoteConfig::levelShowButtonPause;
}

void GamePlayScene::OnActiveUI(bool active) {
    engine::GameObject* pauseButton = m_buttonPause.Get();
    for (const engine::Ref<engine::GameObject>& object : m_hiddenCutSceneUI) {
        engine::GameObject* target = object.Get();
        // The pause button is left out of the loop even if it is listed, since showing it also
        // depends on the level. Otherwise activating the HUD would bring it up below its threshold
        // level.
        if (target && target != pauseButton) target->SetActive(active);
    }
    if (pauseButton) pauseButton->SetActive(active && PauseButtonAllowed());
}

void GamePlayScene::OnCutScene(bool, float, bool finish) {
    // The runner shows the HUD again through GameController::ActiveUI(true) when it ends.
    if (!finish) OnActiveUI(false);
}

void GamePlayScene::ShowPanelPauseOnclick() {
    SoundManager::PlayClick();
    // Just opens the panel; unlike the spin handler below, it raises no pause here.
    GameExtension::SetActive(m_panelPause, true);
}

void GamePlayScene::ShowPannelSpinOnclick() {
    SoundManager::PlayClick();
    TrackingManager::ButtonImpression(SPIN_IMPRESSION);
    GameExtension::SetActive(m_panelSpin, true);
    // The request comes back through the hub to OnPauseAllProcess, which sets MainModel::paused
    // and the Panel pause. Play stays paused until the same event is raised with false.
    GameController::PauseAllProcessGame(true);
}

}  // namespace game
