#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "game/frame/GameplayTypes.h"

namespace engine {
class Button;
class CanvasGroup;
class Component;
class GameObject;
class Image;
class RectTransform;
class Sequence;
class SkeletonGraphic;
class Text;
class Transform;
class Tween;
}  // namespace engine

namespace game {

class InGamePlayerBar;
class PanelBoostItems;

/// The controller of a normal-mode level: the root of the mode's scene template, owner of the
/// level's HUD and panels. At its first frame it starts the run (GameController::Init); when the
/// level template is in place it opens the scene around the player and announces readiness; it
/// pauses and resumes the level for its panels, freezes the level while the device is offline
/// (on the levels that require a network), flies the revival heart to the save point, hides the
/// HUD during cutscenes and closes the scene when the hub quits the level.
///
/// Its HUD shows what the hubs report: health with a trailing fill, the points counter, the
/// coins (counting up), level keys, treasure keys, hearts and shards with their fly-ins, the
/// character's avatar, notices, the boss bar with its power gauge and warning, the in-level spin
/// button and the challenge boosters' badge. A fly-in or shake started while another of the same
/// picture runs ends the running one first, so the HUD never drifts. The mode scenes of the other
/// modes derive from this controller and change it through its virtual operations.
///
/// GamePlayScene.cpp holds the set-up, the opening and closing, play, pause and the revival
/// heart; GamePlaySceneHud.cpp the HUD's reactions to the hubs.
class GamePlayScene : public engine::Behaviour {
    ENGINE_COMPONENT(GamePlayScene)

public:
    /// Offset from the player to the centre of the scene opening.
    static constexpr engine::Vector2 MASK_OFFSET{0.0f, 1.0f};
    /// Revival heart: appear (scale and fade in), then the flight to the save point.
    static constexpr float HEART_APPEAR_TIME = 0.5f;
    static constexpr float HEART_FLIGHT_TIME = 0.8f;
    /// Children of the player bar used by the revival heart.
    static constexpr const char* AVATAR_CHILD = "avatar";
    static constexpr const char* HEART_CHILD = "item-heart";
    /// The boss fight's music.
    static constexpr const char* BOSS_MUSIC = "music_boss";
    static constexpr const char* SPIN_IMPRESSION = "SPIN_INGAME";

    /// Offset of the closing iris from the player: on the player for a failed level.
    static constexpr engine::Vector2 FAIL_MASK_OFFSET{0.0f, 0.0f};
    /// HUD animation timings.
    static constexpr float POINT_FILL_TIME = 0.5f;
    static constexpr float HEALTH_TRAIL_DELAY = 0.2f;
    static constexpr float HEALTH_TRAIL_TIME = 0.2f;
    static constexpr float COIN_COUNT_TIME = 1.0f;
    static constexpr float FLY_APPEAR_TIME = 0.1f;
    static constexpr float FLY_TIME = 0.8f;
    static constexpr float FLY_VANISH_TIME = 0.5f;
    static constexpr float FADE_TIME = 0.5f;
    static constexpr float TREASURE_SHOW_DELAY = 2.5f;
    static constexpr float TREASURE_SHOW_HOLD = 1.0f;
    static constexpr float NOTICE_SLIDE = 400.0f;
    static constexpr float NOTICE_SLIDE_TIME = 0.5f;
    static constexpr float NOTICE_HOLD = 2.0f;
    static constexpr float POWER_TIME = 0.5f;
    static constexpr engine::Vector2 SPIN_BUTTON_START{350.0f, -230.0f};
    static constexpr float SPIN_BUTTON_X = -335.0f;
    static constexpr float SPIN_BUTTON_SLIDE_TIME = 1.0f;
    static constexpr float SPIN_ITEM_APPEAR_TIME = 0.2f;
    static constexpr float HEAL_ON_KILL_POP_TIME = 0.25f;
    /// Children looked up under the HUD fields.
    static constexpr const char* HEART_TEXT_CHILD = "heart-value/lb-heart-value";
    static constexpr const char* SHARD_CHILD = "shard-icon";
    static constexpr const char* POINT_TEXT_CHILD = "text_process";
    static constexpr const char* POINT_FILL_CHILD = "progress/progress-value";
    static constexpr const char* BOSS_BORDER_CHILD = "heath-border";
    static constexpr const char* BOSS_FILL_CHILD = "heath-border/heath";
    static constexpr const char* BOSS_TRAIL_CHILD = "heath-border/heath-white";
    static constexpr const char* NOTICE_TEXT_CHILD = "text";
    static constexpr const char* KEY_SLOTS_CHILD = "keys";
    static constexpr const char* KEY_FLYER_CHILD = "key-temp";
    static constexpr const char* SPIN_ITEM_CHILD = "item-spin";
    static constexpr const char* KEY_EFFECT_ANIMATION = "animation";
    static constexpr const char* WARNING_ANIMATION = "1";

    /// The HUD key icon of the running level; a used key flies from it. Cleared with its scene.
    static inline engine::Ref<engine::Transform> keyTarget;
    /// The HUD anchor a point flies to when its pick-up position is given; the mode scenes that
    /// count points with fly-ins set it. Cleared with its scene.
    static inline engine::Ref<engine::Transform> pointTarget;

    // Set in the template.
    /// The pause panel.
    engine::Ref<engine::GameObject> m_panelPause;
    /// The revive panel, opened when the player dies.
    engine::Ref<engine::GameObject> m_panelRivive;
    /// The lucky-spin panel.
    engine::Ref<engine::GameObject> m_panelSpin;
    /// The boost items panel of the level's start.
    engine::Ref<PanelBoostItems> m_panelBoostItems;
    /// The HUD key icon, shown while the player holds keys (the keys' flight target).
    engine::Ref<engine::Transform> m_keyTarget;
    /// HUD objects hidden while a cutscene plays.
    std::vector<engine::Ref<engine::GameObject>> m_hiddenCutSceneUI;
    /// The player bar; its "avatar" and "item-heart" children serve the revival heart.
    engine::Ref<InGamePlayerBar> m_playerBar;
    /// The HUD pause button, shown only from a remote level on.
    engine::Ref<engine::GameObject> m_buttonPause;
    /// The boss bar; while it shows, the level's goal does not start play.
    engine::Ref<engine::GameObject> m_bossBar;
    /// Health fill and the fill that trails it.
    engine::Ref<engine::Image> m_progress;
    /// The white trail behind the health fill that follows it down after a hit.
    engine::Ref<engine::Image> m_progressWhite;
    /// The point counter ("text_process", "progress/progress-value").
    engine::Ref<engine::RectTransform> m_point;
    /// The boss power gauge (its width shows the fill) and the effect of a full gauge.
    engine::Ref<engine::RectTransform> m_power;
    /// The glow shown while the boss's power bar is full.
    engine::Ref<engine::GameObject> m_effectPower;
    /// The coin board.
    engine::Ref<engine::GameObject> m_boardCoin;
    /// The key gain effect.
    engine::Ref<engine::SkeletonGraphic> m_effectKey;
    /// The coin board's count.
    engine::Ref<engine::Text> m_textCoin;
    /// The notice panel (child "text").
    engine::Ref<engine::GameObject> m_noVideoAds;
    /// The treasure key row ("keys" with one image per slot, "key-temp").
    engine::Ref<engine::CanvasGroup> m_objectTreasureKeys;
    /// Sprites of a filled [0] and an empty [1] treasure key slot.
    std::vector<std::string> m_spriteKeys;
    /// The boss warning shown as a boss comes.
    engine::Ref<engine::GameObject> m_warningBoss;
    /// The pause panel's skip button, disabled once an exit opened.
    engine::Ref<engine::Button> m_buttonSkip;
    /// The spin button (child "item-spin").
    engine::Ref<engine::RectTransform> m_rectButtonSpin;
    /// Material of the disabled skip button.
    std::string m_grayScale = "grayscale";
    /// The badge shown while the heal-on-kill boost is on.
    engine::Ref<engine::GameObject> m_boostHealOnKill;
    /// The weapon-on-trial badge (the challenge and auto-fire scenes pop it at a weapon change).
    engine::Ref<engine::GameObject> m_gun;
    /// The weapon piece bonus badge (loaded, read by nothing yet).
    engine::Ref<engine::GameObject> m_bonusPieceWeapon;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Hub handlers.
    void OnLevelLoaded();
    virtual void OnTargetUpdate(TargetType type);
    virtual void OnShowRevive(int time);
    virtual void OnActiveBoss(engine::Component* avatar, bool activeItem);
    void OnBuffHeart(engine::Vector2 savePoint);
    void OnBuffPetHeart(engine::Vector2 savePoint, engine::Vector2 petPoint);
    void OnShowHome(QuitGameReason reason);
    void OnPauseAllProcess(bool pause);
    void OnActiveUI(bool active);
    void OnCutScene(bool isFull, float duration, bool finish);

    // HUD handlers.
    virtual void InitUI(int maxPoint);
    virtual void OnUpdatePoint(int remainPoint, std::optional<engine::Vector3> startPos, int direction);
    void OnUpdateHealth(float percent, bool isPlus);
    void OnActiveKey(int count);
    void OnUpdateCoinAnim(int coin);
    void OnUpdateTreasureKey(int value, std::optional<engine::Vector3> startPos, int direction);
    virtual void OnReady();
    void OnUpdateHeart(int value, std::optional<engine::Vector3> itemPos);
    void OnUpdateShard(std::optional<engine::Vector3> itemPos);
    void OnChangeSkin(int oldSkin, int skin);
    void OnChangeCharacter(int skin, int weapon);
    void OnNotice(const std::string& message);
    void OnHideBoss();
    virtual void OnUpdateBossHp(float remain);
    void OnProgressBossPower(float remain);
    void OnActiveWarningBoss(bool active);
    void OnSpinUI(std::optional<engine::Vector3> itemPos);
    void OnDoorWin(engine::Vector2 startPosition, engine::Vector2 finishPosition);
    void OnBoostHeal(bool active, float percent);
    virtual void OnBoostHealOnKill(bool active);

    /// The point counter: collected + "/" + the level's points, and its fill.
    virtual void UpdatePointProgres(int remainPoint);

    // HUD buttons.
    void ShowPanelPauseOnclick();
    void ShowPannelSpinOnclick();

    /// Finds the player and opens the scene around it; without a player the level is left.
    void ShowMask();
    /// Opens the scene around the player; when the opening has finished the level is ready.
    void SceneIn();
    /// Closes the scene for `reason`.
    void SceneOut(QuitGameReason reason);
    /// Offset from the player of the closing iris for `reason`.
    static engine::Vector2 MaskOffsetFor(QuitGameReason reason);

    /// The opening has finished.
    bool ready() const { return m_ready; }
    /// The handlers are added (the first frame ran with the configuration loaded).
    bool started() const { return m_started; }
    engine::GameObject* player() const { return m_player.Get(); }
    /// Level keys held, as last shown.
    int keyQuantity() const { return m_keyQuantity; }
    /// The coin amount shown.
    int currentCoins() const { return m_currentCoins; }
    bool spinShown() const { return m_showSpinUI; }
    /// The iris offset from the player the scene last used (opening or closing).
    engine::Vector2 bonusMaskPos() const { return m_bonusMaskPos; }

protected:
    /// The hub handlers the scene adds at its first frame and removes when it goes.
    virtual void AddHandlers();
    virtual void RemoveHandlers();
    /// The character the scene opens around (the player on foot here), or null.
    virtual engine::GameObject* FindPlayer() const;
    /// Closing the scene first ends play: the scene is no longer ready and the player stops.
    virtual void EndPlayForSceneOut();
    /// A hurt shakes the player bar.
    virtual bool ShakesPlayerBar() const { return true; }
    /// Raises the start of play (input shown, cameras and coins live).
    void StartPlay();
    void ShowAvatar(int skin);
    void ShowBossBar(engine::Component* avatar);
    /// At the end of the opening: starts play in a level that has nothing to collect.
    void StartPlayWithoutGoal();
    /// Removes the level scene's follow camera, for a mode template that brings its own camera
    /// (the follow camera works through virtual cameras, which those levels do not have, and
    /// would answer the revive's camera event a second time).
    static void RemoveLevelCamera();
    /// Gives the on-screen controls' canvas this mode's own camera, so that they draw under its
    /// HUD. Called at Start: the controls of the level scene are made after the mode's template.
    void DrawControlsWithOwnCamera();
    /// Hides the team swap panel among the controls and marks both swap buttons unused, for a
    /// mode that plays only the player's own character. Called at Start, before the play shows
    /// the controls.
    static void HideTeamSwap();
    /// A boss with no boost offer: the boss music and bar, then play starts at once.
    void ActivateBossWithoutOffer(engine::Component* avatar);
    /// The treasure-key row shown at once, then faded out.
    void FadeOutTreasureKeysNow();
    void KillHudTweens();

    int m_maxPoint = 0;
    int m_currentCoins = 0;
    /// The heart's fly-in and the coin count run in real time (else in game time).
    bool m_hudRealTime = true;
    /// The offline freeze applies at every map level (else only above the remote level).
    bool m_internetAtEveryLevel = false;

private:
    /// Re-centres the opening on the player once, the frame after it started.
    void UpdateMaskOnce();
    void CheckInternet();
    /// The heart flies from startPoint to targetPoint, then the player is revived.
    void BuffHeart(engine::Vector2 targetPoint, engine::Vector2 startPoint);
    engine::Transform* PlayerBarChild(const char* name) const;
    bool PauseButtonAllowed() const;
    void ShowTreasureKeys(int value);
    void FlyTreasureKey(engine::Image& slot, engine::Vector3 startPos, int direction);
    void FlyPoint(engine::Vector3 startPos, int direction, int remainPoint);
    void FadeTreasureKeys(float alpha);
    void PlayKeyEffect();
    void KeyEffectDone();
    void ShowSpinButton();
    void FlySpinItem(engine::Vector3 itemPos);
    void HideSpinButton();

    engine::Ref<engine::GameObject> m_player;
    bool m_started = false;
    bool m_ready = false;
    bool m_readyToCheckInternet = false;
    engine::Vector2 m_bonusMaskPos{0.0f, 0.0f};
    bool m_lockUpdateMask = false;
    int m_keyQuantity = 0;
    /// Set once this scene has raised the start of play.
    bool m_playStarted = false;
    engine::Vector3 m_startPosNoVideo;
    bool m_showSpinUI = false;
    engine::Ref<engine::Tween> m_coinTween;
    engine::Ref<engine::Tween> m_powerTween;
    engine::Vector2 m_sizeBarPower;
    engine::Ref<engine::Sequence> m_bossSequence;
    /// The copy of the shard icon that flies; made once and reused.
    engine::Ref<engine::GameObject> m_shardFlyer;
    /// What the last connectivity check saw; the level is frozen only on a change.
    bool m_checkedInternet = false;
    bool m_offline = false;
};

}  // namespace game
