#pragma once

#include <any>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "game/frame/LevelResult.h"
#include "game/frame/PopupType.h"

namespace game {

/// The home event hub: the commands through which the home screen, its popups, the level scenes
/// and the in-level offers change the saved player model, and the events that tell everyone about
/// it. Every command changes MainModel first (saving where the model's operation saves) and then
/// raises its events in a fixed order, so a handler already sees the new state. Static, main
/// thread only; it keeps no state besides its events.
class MainController {
public:
    MainController() = delete;

    /// An optional world position (none when absent).
    using Position = std::optional<engine::Vector3>;

    // Events, with their arguments.
    /// Open a home popup, with data for it (empty for none).
    static inline engine::Event<PopupType, const std::any&> openPopupEvent;
    /// Close a home popup.
    static inline engine::Event<PopupType> closePopupEvent;
    /// Show the main home panel again.
    static inline engine::Event<> showMainUIEvent;
    /// The coin total changed (new total).
    static inline engine::Event<int> updateCoinEvent;
    /// The running total shown while reward coins fly in.
    static inline engine::Event<int> updateCoinFakeEvent;
    /// The heart total changed (new total, where the heart came from).
    static inline engine::Event<int, Position> updateHeartEvent;
    /// The running heart total of the heart animation.
    static inline engine::Event<int> updateHeartFakeEvent;
    /// Refresh the store entry of a skin.
    static inline engine::Event<int> updateStoreSkinEvent;
    /// The skin in use changed (previous skin, new skin).
    static inline engine::Event<int, int> changeSkinEvent;
    /// Refresh the store entry of a weapon.
    static inline engine::Event<int> updateStoreWeaponEvent;
    /// A skin or a weapon was bought with coins (its id), for the analytics catalogue.
    static inline engine::Event<int> buyCoinSkinEvent;
    static inline engine::Event<int> buyCoinWeaponEvent;
    /// The weapon in use changed (previous weapon, new weapon).
    static inline engine::Event<int, int> changeWeaponEvent;
    /// Show the last level's result (none before the first level of the run).
    static inline engine::Event<const std::optional<LevelResult>&> updateLevelResultEvent;
    /// Claim today's daily reward doubled.
    static inline engine::Event<> claimX2DailyRewardEvent;
    /// Slide in a short notice.
    static inline engine::Event<const std::string&> noticeEvent;
    /// Fade in a notice text.
    static inline engine::Event<const std::string&> fadeableNoticeEvent;
    /// Play the heart reward animation (hearts granted).
    static inline engine::Event<int> bonusHeartEvent;
    /// Play the coin reward animation (coins granted, where the coins end).
    static inline engine::Event<int, Position> bonusCoinEvent;
    /// A skin reward animation (nothing raises it).
    static inline engine::Event<int> bonusSkinEvent;
    /// Play the weapon-piece reward animation (pieces granted).
    static inline engine::Event<int> bonusWeaponEvent;
    /// Hide the level result's reward buttons.
    static inline engine::Event<> resetUiEvent;
    /// Show or hide the home loading cover.
    static inline engine::Event<bool> activeLoadingEvent;
    /// Preview a skin on the home character.
    static inline engine::Event<int> trySkinUIEvent;
    /// The spin ticket count changed.
    static inline engine::Event<> updateSpinEvent;
    /// Spin the wheel now.
    static inline engine::Event<> doLuckySpinEvent;
    /// The treasure key count changed.
    static inline engine::Event<> updateKeyTreasureEvent;
    /// Open (true) or close the decoration editor.
    static inline engine::Event<bool> editThemeEvent;
    /// Unlock the selected decoration.
    static inline engine::Event<> unlockThemeEvent;
    /// Pet skills changed.
    static inline engine::Event<> updatePetSkillEvent;
    /// Pet skins changed.
    static inline engine::Event<> updatePetSkinEvent;
    /// The idle chest was claimed.
    static inline engine::Event<> claimChestEvent;
    /// Refresh the store button's badge.
    static inline engine::Event<> onNotiStoreEvent;
    /// Switch the chest popup to its claim content at once.
    static inline engine::Event<> onClaimChestIdleNowEvent;
    /// Show (true) or remove the new-mode tutorial hand.
    static inline engine::Event<bool> onTutorialNewModeEvent;
    /// A weapon shard was collected (where).
    static inline engine::Event<Position> updateShardEvent;
    /// Team ownership or choice changed.
    static inline engine::Event<int> updateTeamEvent;
    /// The playing character switched to the other team member (skin, weapon).
    static inline engine::Event<int, int> changeCharacterEvent;
    /// Re-dress the playing character (skin, weapon).
    static inline engine::Event<int, int> swapComboEvent;
    /// An offer gives the playing character this skin and weapon (-1: none).
    static inline engine::Event<int, int> swapMainCharacterEvent;
    /// A team trial started.
    static inline engine::Event<int> tryTeamEvent;
    /// Hide the team-swap tutorial hand.
    static inline engine::Event<> updateHandTutorialEvent;
    /// Show this weapon's icon on the shoot button.
    static inline engine::Event<int> updateWeaponAvatarEvent;
    /// Start the level from a map point (screen position the closing transition centres on).
    static inline engine::Event<engine::Vector2> sceneOutFromHomeEvent;

    /// The name of the start-up scene ConfigLoaded switches to.
    static constexpr const char* LOADING_SCENE = "Loading";

    // Start-up.
    /// Parses the store and pet configuration texts and loads the saved model.
    static void LoadConfig(std::string_view storeConfig, std::string_view petConfig);
    /// True when the saved model is loaded; otherwise switches to the start-up scene first (as
    /// the only scene), so that start-up runs. Every scene root asks this when it starts.
    static bool ConfigLoaded();
    /// Pushes the whole saved state to the home screen: changeSkinEvent(0, skin),
    /// updateLevelResultEvent, updateHeartEvent(hearts, none), updateSpinEvent,
    /// updateKeyTreasureEvent, updatePetSkinEvent.
    static void UpdateUI();

    // Currencies and rewards.
    /// Adds coins (saved), then updateCoinEvent(new total).
    static void UpdateCoin(int coin);
    /// Adds hearts (saved), then updateHeartEvent(new total, itemPos).
    static void UpdateHeart(int heart, Position itemPos = std::nullopt);
    /// Adds to the level's shards (not saved), then updateShardEvent(itemPos).
    static void UpdateShard(int value, Position itemPos = std::nullopt);
    /// Adds coins (saved), then bonusCoinEvent(coin, finishPosition); no updateCoinEvent.
    static void BonusCoin(int coin, Position finishPosition = std::nullopt);
    /// Adds hearts (saved), then bonusHeartEvent(heart).
    static void BonusHeart(int heart);
    /// Adds weapon pieces (saved), then bonusWeaponEvent(puzzle).
    static void BonusPuzzle(int skin, int puzzle);
    /// Adds collection pieces to a weapon (saved).
    static void UpdatePieceWeapon(int skin, int piece);
    /// The level result's coins five-fold as a bonus, then resetUiEvent. Needs a level result.
    static void X2LevelReward();
    /// ratio x RemoteConfig::chestReward coins as a bonus, then claimChestEvent.
    static void ClaimChestReward(int ratio);
    /// The coins the pet mined as a bonus; the pet's bank is emptied first.
    static void ClaimPetCoin();
    /// The level now due counts as finished.
    static void SkipLevel();
    /// Adds spins (never below 0; saved), then updateSpinEvent.
    static void UpdateSpin(int quantity);
    /// Adds treasure keys (saved), then updateKeyTreasureEvent.
    static void UpdateKeyTreasure(int key);

    // Store, selections and trials.
    /// When the coins cover the price of a skin not owned yet: the skin is owned, the coins are
    /// taken (UpdateCoin), updateStoreSkinEvent(skin), then "UNLOCK_SKIN" is reported.
    /// Otherwise nothing.
    static void BuyCoinSkin(int coin, int skin, bool trackingBuy = false);
    /// The same for a weapon: updateStoreWeaponEvent and "UNLOCK_WEAPON".
    static void BuyCoinWeapon(int coin, int skin, bool trackingBuy = false);
    /// Selects an owned skin, then changeSkinEvent(previous, skin), updateStoreSkinEvent(skin).
    static void SelectSkin(int skin);
    /// Puts a skin on trial, then changeSkinEvent(previous, skin), updateStoreSkinEvent(skin).
    static void TrySkin(int skin);
    /// Selects a weapon, then changeWeaponEvent(previous, weapon), updateStoreWeaponEvent(weapon).
    static void SelectWeapon(int skin);
    /// Puts a weapon on trial, then changeWeaponEvent(previous, weapon), updateStoreWeaponEvent.
    static void TryWeapon(int skin);
    /// Unlocks a team, then updateTeamEvent(team).
    static void BuyTeam(int team);
    /// Selects a team, then updateTeamEvent(team).
    static void SelectTeam(int team);
    /// Puts a team on trial, then tryTeamEvent(team), updateTeamEvent(team).
    static void TryTeam(int team);
    /// Re-dresses the playing character with a skin and a weapon on trial (the challenge trial
    /// in challenge mode), shows the weapon's icon, then swapComboEvent(skin, weapon).
    static void SwapCombo(int skin, int weapon);
    /// The same for the weapon alone.
    static void SwapWeapon(int weapon);
    /// The same for the skin alone.
    static void SwapSkin(int skin);
    /// The playing character becomes this skin and weapon, then changeCharacterEvent.
    static void ChangeCharacter(int skin, int weapon);

    // Pet.
    static void UnlockPetSkill(int skillId);
    static void SelectPetSkill(int skillId);
    static void UnlockPetSkin(int skin);
    static void ChangePetSkin(int skin);

    // Commands that only raise their event with their arguments.
    static void OpenPopup(PopupType type, const std::any& data = {});
    static void ClosePopup(PopupType type);
    static void ShowMainUI();
    static void ClaimX2DailyReward();
    static void ShowNotice(const std::string& message);
    static void ShowFadeableNotice(const std::string& message);
    static void ActiveLoading(bool active);
    static void TrySkinUI(int skin);
    static void DoLuckySpin();
    static void EditTheme(bool edit);
    static void UnlockTheme();
    static void UpdateFakeCoin(int finalCoin);
    static void UpdateFakeHeart(int finalHeart);
    static void UpdateNoticeStore();
    static void ClaimChestIdleNow();
    static void ShowTutorialUnlockNewMode(bool active);
    static void UpdateHandTutorial();
    static void UpdateWeaponAvatar(int weapon);
    static void SwapMainCharacter(int skin, int weapon);
    static void SceneOutFromHome(engine::Vector2 pos);

    /// Removes every handler of every event (tests, and a fresh start of the engine).
    static void ClearEvents();

private:
    static void StartWeaponTrial(int weapon);
};

}  // namespace game
