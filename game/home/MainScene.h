#pragma once

#include <any>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/CoroutineHandle.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "game/frame/LevelResult.h"
#include "game/frame/PopupType.h"
#include "game/frame/SceneState.h"

namespace engine {
class CanvasGroup;
class GameObject;
class Image;
class RectTransform;
class SkeletonGraphic;
class Text;
class Transform;
}  // namespace engine

namespace game {

class LevelUI;
struct TeamInfo;

/// The root component of the home scene, the screen between levels. It opens the scene through
/// the iris, shows the last level's result (label, complete or fail panel, the level's coins
/// raining in and flying to the counter, the reward doubling and the skip offers), animates
/// every coin, heart and weapon-piece grant of the home hub, hides and shows its main panel
/// around popups, freezes the screen while offline above a set level, and leaves for the level
/// scene through the closing iris when the player starts a level or a mode.
///
/// It does nothing when the saved model is not loaded yet (the loading scene replaces it).
/// Mended against a plain reading: a level scene that does not load within
/// SCENE_LOAD_TIMEOUT_SECONDS unblocks input and leaves the player home (logged), and each
/// reward button pays at most once.
///
/// MainScene.cpp holds the set-up, the home buttons, the timers, badges and notices;
/// MainSceneLevels.cpp the irises and the starts of levels and modes; MainSceneResult.cpp the
/// last level's result and its rewards; MainSceneGrants.cpp the grants flying in and the
/// counters; MainSceneCharacters.cpp the characters and the boss strip.
class MainScene : public engine::Behaviour {
    ENGINE_COMPONENT(MainScene)

public:
    /// Iris diameters (UI units): shut, the small opening, the small closing around a map
    /// point, wide open.
    static constexpr float IRIS_CLOSED = 0.0f;
    static constexpr float IRIS_SMALL = 519.0f;
    static constexpr float IRIS_SMALL_POINT = 400.0f;
    static constexpr float IRIS_OPEN = 3000.0f;
    /// Iris timing: opening first step, hold, second step; closing first step, hold, last step.
    static constexpr float IN_FIRST = 0.5f;
    static constexpr float IN_HOLD = 0.5f;
    static constexpr float IN_LAST = 0.8f;
    static constexpr float OUT_FIRST = 0.8f;
    static constexpr float OUT_HOLD = 0.5f;
    static constexpr float OUT_LAST = 0.5f;
    /// Longest wait (real time) for the level scene after the iris has closed.
    static constexpr float SCENE_LOAD_TIMEOUT_SECONDS = 15.0f;
    /// Feature name of the home screen's transitions in analytics.
    static constexpr const char* FEATURE_HOME = "Home";
    /// Most level coins that rain into the complete panel, and most icons of one grant.
    static constexpr int MAX_RAIN_COINS = 20;
    static constexpr int MAX_BONUS_ICONS = 10;

    // Transition and panels.
    /// The iris transition's object (child "fade" dims the screen).
    engine::Ref<engine::GameObject> m_maskObject;
    /// The iris opening; its size is the opening's diameter (UI units).
    engine::Ref<engine::RectTransform> m_mask;
    /// The blocker that takes every tap while the iris moves.
    engine::Ref<engine::GameObject> m_blockInput;
    /// The home screen's main panel, hidden while a popup is open.
    engine::Ref<engine::GameObject> m_mainPanel;
    /// The notice shown while the network is missing.
    engine::Ref<engine::GameObject> m_noInternet;
    // Level result.
    /// The level-complete panel.
    engine::Ref<engine::GameObject> m_objComplete;
    /// The level-failed panel.
    engine::Ref<engine::GameObject> m_objFail;
    /// The play button (child "board-avatar-boss" names the coming boss).
    engine::Ref<engine::GameObject> m_buttonPlay;
    /// Where the coins raining into the complete panel start.
    engine::Ref<engine::Transform> m_coinCompletePos;
    /// Where the raining coins fly to (the coin counter).
    engine::Ref<engine::Transform> m_coinCompleteFinishPos;
    /// Parent of the raining coins.
    engine::Ref<engine::RectTransform> m_coinCompleteHolder;
    /// The win effect shown over the complete panel.
    engine::Ref<engine::GameObject> m_effectWin;
    /// The try-a-skin offer, shown while the play button shows.
    engine::Ref<engine::GameObject> m_trySkinUi;
    /// The result's level label ("Tutorial" or "Level " and the number).
    engine::Ref<engine::Text> m_textLevel;
    // Counters and grants.
    /// The coin counter.
    engine::Ref<engine::Text> m_textCoin;
    /// The heart counter.
    engine::Ref<engine::Text> m_textHeart;
    /// The heart grant (children "text-heart-value" and "icon").
    engine::Ref<engine::GameObject> m_bonusHeart;
    /// The coin grant (children "text-coin-value" and "icon").
    engine::Ref<engine::GameObject> m_bonusCoin;
    /// The skin grant.
    engine::Ref<engine::GameObject> m_bonusSkin;
    /// The weapon piece grant (child "icon").
    engine::Ref<engine::GameObject> m_bonusWeaponPuzzle;
    /// The layer the granted icons fly on.
    engine::Ref<engine::GameObject> m_layerEffect;
    /// The "no video" notice (child "text"), slid in from its place and back.
    engine::Ref<engine::GameObject> m_noVideoAds;
    // Buttons.
    /// The decoration button, shown where the remote setting allows.
    engine::Ref<engine::GameObject> m_buttonDecor;
    /// The chest button, shown once the chest feature is unlocked.
    engine::Ref<engine::GameObject> m_buttonChest;
    /// The shop button, shown once the shop feature is unlocked.
    engine::Ref<engine::GameObject> m_buttonShop;
    /// The weapon button (child "noti"), shown once weapons are unlocked.
    engine::Ref<engine::GameObject> m_buttonWeapon;
    /// The challenge mode button (children "hand" and "noti").
    engine::Ref<engine::GameObject> m_buttonChallenge;
    /// The auto-fire mode button (child "noti").
    engine::Ref<engine::GameObject> m_buttonAutoFire;
    /// Material name of a locked mode's icon.
    std::string m_grayMaterial;
    // Timers, keys and notices.
    /// The lucky spin's countdown to the next free spin.
    engine::Ref<engine::Text> m_textTimeLuckySpin;
    /// The row of treasure keys, one image per key.
    engine::Ref<engine::GameObject> m_objectKeys;
    /// Sprite names of a collected key (first) and a missing one (second).
    std::vector<std::string> m_spriteKeys;
    /// The store's dot, shown while a new coin skin is unlocked.
    engine::Ref<engine::GameObject> m_iconNoticeStore;
    /// The fading notice's text.
    engine::Ref<engine::Text> m_fadeableNoticeText;
    /// The fading notice's fade (alpha 0 to 1).
    engine::Ref<engine::CanvasGroup> m_fadeableNoticeCG;
    // The tutorial hand that points at the newly opened challenge mode.
    /// The challenge icon the hand points at.
    engine::Ref<engine::Transform> m_iconChallenge;
    /// The dim backdrop behind the hand.
    engine::Ref<engine::Image> m_bgTutorial;
    /// The tutorial hand.
    engine::Ref<engine::GameObject> m_handTutorial;
    /// Where the hand stands on the challenge icon (anchored position).
    engine::Vector2 m_handTutorialPos{-200.0f, 100.0f};
    // The characters: the player (dressed in the current skin and weapon) with its avatar and
    // name, and the two members of the current team.
    /// The player's portrait.
    engine::Ref<engine::Image> m_avatar;
    /// The player's figure.
    engine::Ref<engine::SkeletonGraphic> m_player;
    /// The team's first member's figure.
    engine::Ref<engine::SkeletonGraphic> m_character1;
    /// The team's second member's figure.
    engine::Ref<engine::SkeletonGraphic> m_character2;
    /// The player character's name.
    engine::Ref<engine::Text> m_playerName;
    /// The team's first member's name.
    engine::Ref<engine::Text> m_charName1;
    /// The team's second member's name.
    engine::Ref<engine::Text> m_charName2;
    // The boss strip: the levels up to the next boss, and its avatar.
    /// The boss strip (child "nodes", one node per level).
    engine::Ref<engine::GameObject> m_levelProgress;
    /// The coming boss's portrait at the strip's end.
    engine::Ref<engine::Image> m_bossAvatar;
    /// Node sprites of a passed level, the current one and one to come.
    std::vector<std::string> m_spriteLevels;
    /// The strip's row of level nodes.
    engine::Ref<LevelUI> m_levelUI;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Starting a level or a mode.
    /// The Play button: the next main-map level.
    void PlayOnclick();
    /// The same with the closing iris on a screen point (the world map's start).
    void PlayOnClick(engine::Vector2 position);
    void OnPlayLevelChallenge();
    void OnPlayAutoFireMode();
    /// Closes the iris and switches to the level scene.
    void SceneOut();
    void SceneOut(engine::Vector2 position);

    // The level result's buttons.
    void X2LevelRewardOnclick();
    void X2FreeLevelRewardOnclick();
    void SkipLevelOnclick();
    /// The no-thanks choice: the offers go and Play comes back.
    void NoThanksOnclick();

    // The home buttons that open popups or grant by video.
    void WorldMapOnclick();
    void ShopOnclick();
    /// Opens the store.
    void StoreOnclick();
    void WeaponOnclick();
    void DailyRewardOnclick();
    void LuckySpinOnclick();
    void PetOnclick();
    void ChestOnclick();
    void HeartAdsOnclick();
    void CoinAdsOnclick();
    void OpenSelectChallengeLevel();
    void OpenSelectAutoFireLevel();
    void EditThemeOnclick();
    void CloseTutorialOnclick();

    // Hub handlers.
    void OnSceneLoaded(SceneState state);
    void OnOpenPopup(PopupType type, const std::any& data);
    void OnShow();
    void OnUpdateLevelResult(const std::optional<LevelResult>& obj);
    void OnUpdateCoin(int coin);
    void OnUpdateHeart(int heart, std::optional<engine::Vector3> itemPos);
    void OnBonusCoin(int coin, std::optional<engine::Vector3> finishPos);
    void OnBonusHeart(int heart);
    void OnBonusPuzzle(int puzzle);
    void OnBonusSkin(int skin);
    void OnResetUi();
    void ShowDoubledReward();
    void OnClaimChest();
    void OnUpdateSpin();
    void OnUpdateKey();
    void OnNoticeStore();
    void OnNotice(const std::string& message);
    void OnFadeableNotice(const std::string& message);
    /// Dims the screen and points the hand at the challenge icon, or puts everything back.
    void OnTutorialChallengeMode(bool active);
    /// Refreshes the badges of the weapon, lucky-spin, shop and challenge buttons.
    void UpdateNotiReward();
    // The characters follow the selected and tried skins, weapons and team.
    void OnChangeSkin(int oldSkin, int newSkin);
    void OnChangeWeapon(int oldWeapon, int newWeapon);
    void OnTrySkin(int skin);
    void OnUpdateTeam(int team);

    /// The value a grant's counter shows after `landed` of its icons: last + min(ratio x
    /// landed, amount), halves rounded to the even neighbour.
    static int CoinRunValue(int last, float ratio, int landed, int amount);
    /// The number of icons of a coin grant: ceiling(coin / 5), at most 10.
    static int BonusIconCount(int coin);

    bool stopped() const { return m_stop; }
    int currentCoins() const { return m_currentCoins; }
    bool readyToCheckInternet() const { return m_readyToCheckInternet; }
    /// Whether a popup was requested since the last arrival (the win effect then waits).
    bool hasPopup() const { return m_hasPopup; }
    /// Whether the daily reward was already requested in this run of the app (tests set it to
    /// stand for a new run or a later arrival).
    static void SetDailyShown(bool shown) { s_showDaily = shown; }

    /// The remote level list of the special shop holds `realMapLevel` as plain decimal text.
    static bool IsSpecialShopLevel(int realMapLevel);

private:
    void InitUI();
    void RequestArrivalPopups();
    void RequestSkinNews();
    void StartChestTimer();
    void StartLuckySpinTimer();
    engine::Routine ScheduleChest();
    engine::Routine ScheduleLuckySpin();
    engine::Routine ScheduleShowPopup(PopupType type);
    void OpenFromButton(const char* impression, PopupType type);
    void ShowFeatureButton(engine::GameObject* button, bool unlocked) const;
    engine::Routine SceneIn();
    void StartSceneOut(std::optional<engine::Vector2> position);
    engine::Routine IWaitSceneLoad();
    void ShowLevelComplete(const LevelResult& result);
    void ShowLevelFail();
    void ShowSkinCarousel();
    void ShowEffectWin(const LevelResult& result);
    engine::Routine ScheduleShowNoThanks();
    engine::Routine SchedulePlaySoundBG(float time);
    engine::Routine CreateCompleteCoin(int count);
    void RainCoinLanded(int count);
    engine::Routine CoinMoveFinish(int coin);
    engine::Routine BonusCoin(int coin, engine::Vector3 position);
    engine::Routine BonusHeart(int heart);
    engine::Routine BonusWeaponPuzzle(int puzzle);
    engine::Routine BonusSkin();
    /// Flies a copy of `icon` from `startScale` along `path`; `landed` runs when it has faded
    /// out at the end, just before the copy goes.
    void FlyIcon(engine::GameObject& icon, const std::vector<engine::Vector3>& path, float startScale, float landScale,
                 bool coinSound, std::function<void()> landed);
    void TweenIris(float first, float firstSeconds, float last, float lastSeconds, bool unscaled, bool closing,
                   std::function<void()> done);
    void SetIrisSize(float size);
    void SetIrisShown(bool shown);
    engine::GameObject* ChildOf(engine::GameObject* parent, const char* path) const;
    void SetChildText(engine::GameObject* parent, const char* path, const std::string& text) const;
    void UpdateOfflinePause();
    std::function<void()> Guarded(std::function<void()> action);
    // The characters and the boss strip.
    engine::Routine DelayLoadSkin(int skin);
    void ChangePlayerName(int skin);
    void ChangeCharacterName(const TeamInfo& teamInfo);
    void InitBossInfo(int mapLevel);
    void AddLevelNode(engine::GameObject& nodes, int level, int current);
    engine::Routine ScheduleShowInfoLevel();
    void IWaitScaleAvatarBoss();

    bool m_configured = false;
    /// A won level's skin news are asked for once its result has been taken.
    bool m_skinNewsDue = false;
    bool m_stop = false;
    std::vector<engine::Ref<engine::GameObject>> m_coins;
    int m_currentCoins = 0;
    engine::Vector3 m_startPosNoVideo;
    std::optional<LevelResult> m_levelResult;
    bool m_readyToCheckInternet = false;
    bool m_hasPopup = false;
    engine::Ref<engine::GameObject> m_soundBG;
    engine::Ref<engine::GameObject> m_rainSound;
    bool m_sceneLoaded = false;
    int m_rainLanded = 0;
    /// The doubling or the skip was paid; later taps and videos pay nothing.
    bool m_rewardPaid = false;
    engine::CoroutineHandle m_chestTimer;
    engine::CoroutineHandle m_luckySpinTimer;
    /// The daily reward is requested at most once per run of the app.
    static inline bool s_showDaily = false;
    engine::Ref<engine::Transform> m_parentTutorial;
};

}  // namespace game
