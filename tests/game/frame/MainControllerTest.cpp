/*
 * Calls the static commands of MainController and compares the events they raise, as text, with
 * the expected lines. A listener on the hub events turns each raise into its name and arguments.
 * When a state probe is set, it adds what the model and the store hold at that moment, so one line
 * shows whether the change was made before the announcement. Recording SDK objects take the place
 * of the analytics services, and their events are read once the tracking queues have drained.
 */
#include <cstdlib>
#include <functional>
#include <sstream>

#include "FrameFixture.h"
#include "GameComponents.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/audio/AudioModule.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "game/analytics_kit/QELTTracking.h"
#include "game/frame/GameConstant.h"
#include "game/frame/MainController.h"
#include "game/frame/MainModel.h"
#include "game/frame/RemoteConfig.h"
#include "game/services/GameServices.h"
#include "game/services/TrackingManager.h"
#include "sdk/attribution/RecordingAppsFlyerSdk.h"
#include "sdk/firebase/RecordingFirebaseAnalytics.h"

using namespace game;
using engine::SettingsStore;
using engine::Vector3;
using MC = MainController;

namespace {

// These overloads must stay above DescribeAll. For built-in and standard library types, a template
// finds only the functions declared before it, so an overload added below would not be considered.
std::string Describe(int value) { return std::to_string(value); }
std::string Describe(bool value) { return value ? "true" : "false"; }
// The quotes keep text apart from numbers in the expected lines. Pass a std::string and not a
// literal: a literal would convert to bool and choose the overload above.
std::string Describe(const std::string& value) { return "'" + value + "'"; }
// Popups are printed by number, so the expected lines depend on the order of the PopupType values.
std::string Describe(PopupType type) { return "popup" + std::to_string(static_cast<int>(type)); }
// Only an int payload is shown with its value; a payload of another type is printed as "data?".
std::string Describe(const std::any& data) {
    if (!data.has_value()) return "none";
    if (const int* n = std::any_cast<int>(&data)) return "data" + std::to_string(*n);
    return "data?";
}
// A stream prints 120 as "120", where std::to_string would give "120.000000" and make the expected
// lines hard to read.
std::string Describe(engine::Vector2 v) {
    std::ostringstream out;
    out << "(" << v.x << "," << v.y << ")";
    return out.str();
}
std::string Describe(const std::optional<Vector3>& position) {
    if (!position) return "none";
    std::ostringstream out;
    out << "(" << position->x << "," << position->y << "," << position->z << ")";
    return out.str();
}
// Shows only the coin field, so differences in the rest of a LevelResult do not appear in the
// lines.
std::string Describe(const std::optional<LevelResult>& result) {
    return result ? "result(coin=" + std::to_string(result->coin) + ")" : "none";
}

// Joins the descriptions with commas, so (5, 9) gives "5,9" and an event without arguments gives
// empty text. The comma depends on the text so far being non-empty, which holds because no
// overload returns an empty string.
template <class... A>
std::string DescribeAll(const A&... args) {
    std::string text;
    ((text += (text.empty() ? "" : ",") + Describe(args)), ...);
    return text;
}

/// Records every hub event as "name(args)", followed by " | " and what `state` says at that
/// moment when a state probe is set.
class MainControllerTest : public game_tests::FrameFixture {
protected:
    void SetUp() override {
        FrameFixture::SetUp();
        game::GameServices::ConnectFrame();
        LoadShippedConfig();
        TrackingManager::ResetStatics();
        sdk::FirebaseAnalytics::Set(firebase);
        sdk::AppsFlyerSdk::Set(appsFlyer);
        m_owner = &engine::GameObject::Create("listener");
        // Listening starts last, so whatever the setup steps above raise is not recorded.
        ListenToAll();
    }

    void TearDown() override {
        // The hub events are static while the callbacks capture this fixture, so they have to go
        // before the fixture does.
        MC::ClearEvents();
        FrameFixture::TearDown();
    }

    template <class... A>
    void Listen(engine::Event<A...>& event, std::string name) {
        // The probe is read when the event is raised, not when the callback is added, so a test
        // can set or replace state at a later point.
        event.AddCallback(m_owner, std::function<void(A...)>([this, name](A... args) {
                              std::string line = name + "(" + DescribeAll(args...) + ")";
                              if (state) line += " | " + state();
                              events.push_back(line);
                          }));
    }

    // Only events listed here are recorded. A new hub event needs its own line, or a test
    // expecting no events would pass without noticing it.
    void ListenToAll() {
        Listen(MC::openPopupEvent, "openPopup");
        Listen(MC::closePopupEvent, "closePopup");
        Listen(MC::showMainUIEvent, "showMainUI");
        Listen(MC::updateCoinEvent, "updateCoin");
        Listen(MC::updateCoinFakeEvent, "updateCoinFake");
        Listen(MC::updateHeartEvent, "updateHeart");
        Listen(MC::updateHeartFakeEvent, "updateHeartFake");
        Listen(MC::updateStoreSkinEvent, "updateStoreSkin");
        Listen(MC::changeSkinEvent, "changeSkin");
        Listen(MC::updateStoreWeaponEvent, "updateStoreWeapon");
        Listen(MC::changeWeaponEvent, "changeWeapon");
        Listen(MC::updateLevelResultEvent, "updateLevelResult");
        Listen(MC::claimX2DailyRewardEvent, "claimX2DailyReward");
        Listen(MC::noticeEvent, "notice");
        Listen(MC::fadeableNoticeEvent, "fadeableNotice");
        Listen(MC::bonusHeartEvent, "bonusHeart");
        Listen(MC::bonusCoinEvent, "bonusCoin");
        Listen(MC::bonusSkinEvent, "bonusSkin");
        Listen(MC::bonusWeaponEvent, "bonusWeapon");
        Listen(MC::resetUiEvent, "resetUi");
        Listen(MC::activeLoadingEvent, "activeLoading");
        Listen(MC::trySkinUIEvent, "trySkinUI");
        Listen(MC::updateSpinEvent, "updateSpin");
        Listen(MC::doLuckySpinEvent, "doLuckySpin");
        Listen(MC::updateKeyTreasureEvent, "updateKeyTreasure");
        Listen(MC::editThemeEvent, "editTheme");
        Listen(MC::unlockThemeEvent, "unlockTheme");
        Listen(MC::updatePetSkillEvent, "updatePetSkill");
        Listen(MC::updatePetSkinEvent, "updatePetSkin");
        Listen(MC::claimChestEvent, "claimChest");
        Listen(MC::onNotiStoreEvent, "onNotiStore");
        Listen(MC::onClaimChestIdleNowEvent, "onClaimChestIdleNow");
        Listen(MC::onTutorialNewModeEvent, "onTutorialNewMode");
        Listen(MC::updateShardEvent, "updateShard");
        Listen(MC::updateTeamEvent, "updateTeam");
        Listen(MC::changeCharacterEvent, "changeCharacter");
        Listen(MC::swapComboEvent, "swapCombo");
        Listen(MC::swapMainCharacterEvent, "swapMainCharacter");
        Listen(MC::tryTeamEvent, "tryTeam");
        Listen(MC::updateHandTutorialEvent, "updateHandTutorial");
        Listen(MC::updateWeaponAvatarEvent, "updateWeaponAvatar");
        Listen(MC::sceneOutFromHomeEvent, "sceneOutFromHome");
    }

    /// A first start: empty store, shipped configuration.
    static void FreshStart() {
        // The store is emptied before the configuration is loaded, so that nothing saved by an
        // earlier case finds its way back into the models.
        SettingsStore::DeleteAll();
        ResetModels();
        LoadShippedConfig();
    }

    /// The Firebase events the catalogue has sent after the queues drained.
    std::vector<std::string> SentEvents() {
        // Tracking events wait in queues first, and these frames let them reach the recorder.
        m_harness->Frames(3);
        std::vector<std::string> names;
        for (const auto& event : firebase->events) {
            std::string text = event.name;
            for (const auto& p : event.parameters) {
                // Only integer parameters are written out, as in "UNLOCK_SKIN skin=5"; parameters
                // of other types are left out of the text without a trace.
                if (const auto* n = std::get_if<int64_t>(&p.value)) text += " " + p.name + "=" + std::to_string(*n);
            }
            names.push_back(text);
        }
        return names;
    }

    // Shows the model next to the store, with -1 for a key that was not saved, so a command that
    // changes only one of the two is caught.
    static std::string Coins() {
        return "coin=" + std::to_string(MainModel::totalCoin) +
               " stored=" + std::to_string(SettingsStore::GetInt("user-coin", -1));
    }
    static std::string Hearts() {
        return "heart=" + std::to_string(MainModel::totalHeart) +
               " stored=" + std::to_string(SettingsStore::GetInt("user-heart", -1));
    }

    std::vector<std::string> events;
    std::function<std::string()> state;
    // Shared with the SDK entry point in SetUp: the code under test writes to the recorder and the
    // test reads the same object.
    std::shared_ptr<sdk::RecordingFirebaseAnalytics> firebase = std::make_shared<sdk::RecordingFirebaseAnalytics>();
    std::shared_ptr<sdk::RecordingAppsFlyerSdk> appsFlyer = std::make_shared<sdk::RecordingAppsFlyerSdk>();
    engine::GameObject* m_owner = nullptr;
};

using Strings = std::vector<std::string>;

TEST_F(MainControllerTest, CurrencyCommandsChangeTheModelBeforeTheirEvents) {
    struct Case {
        const char* name;
        std::function<void()> command;
        std::function<std::string()> state;
        Strings expected;
    };
    const Vector3 at{1, 2, 0};
    // A fresh start has 3 hearts, so UpdateHeart(2) announces the new total 5, while BonusHeart(1)
    // announces the amount 1 and leaves a total of 4. Taking 5 spins from an empty stock ends at 0
    // and not below. BonusPuzzle(7, 4) stores "7:4" and announces only the 4.
    const std::vector<Case> cases = {
        {"UpdateCoin", [] { MC::UpdateCoin(150); }, Coins, {"updateCoin(150) | coin=150 stored=150"}},
        {"UpdateCoin 0", [] { MC::UpdateCoin(0); }, Coins, {"updateCoin(0) | coin=0 stored=0"}},
        {"BonusCoin", [at] { MC::BonusCoin(40, at); }, Coins, {"bonusCoin(40,(1,2,0)) | coin=40 stored=40"}},
        {"UpdateHeart", [at] { MC::UpdateHeart(2, at); }, Hearts, {"updateHeart(5,(1,2,0)) | heart=5 stored=5"}},
        {"UpdateHeart 0", [] { MC::UpdateHeart(0); }, Hearts, {"updateHeart(3,none) | heart=3 stored=3"}},
        {"BonusHeart", [] { MC::BonusHeart(1); }, Hearts, {"bonusHeart(1) | heart=4 stored=4"}},
        {"UpdateSpin",
         [] { MC::UpdateSpin(-5); },
         [] { return "spin=" + std::to_string(SettingsStore::GetInt("spin-quantity", -1)); },
         {"updateSpin() | spin=0"}},
        {"UpdateKeyTreasure",
         [] { MC::UpdateKeyTreasure(3); },
         [] { return "keys=" + std::to_string(SettingsStore::GetInt("key-quantity", -1)); },
         {"updateKeyTreasure() | keys=3"}},
        {"UpdateShard",
         [at] { MC::UpdateShard(2, at); },
         [] {
             // The shard count is checked in the model only; the second part shows that nothing
             // was saved under this key.
             return "shards=" + std::to_string(MainModel::shards) +
                    " stored=" + Describe(SettingsStore::HasKey("shards"));
         },
         {"updateShard((1,2,0)) | shards=2 stored=false"}},
        {"BonusPuzzle",
         [] { MC::BonusPuzzle(7, 4); },
         [] { return "pieces=" + SettingsStore::GetString("collection-piece-skin", "?"); },
         {"bonusWeapon(4) | pieces=7:4"}},
    };
    for (const Case& c : cases) {
        FreshStart();
        // Cleared after the fresh start and before the command, so the list holds only what the
        // command raised.
        events.clear();
        state = c.state;
        c.command();
        EXPECT_EQ(events, c.expected) << c.name;
    }
}

TEST_F(MainControllerTest, UpdateUiPushesTheWholeStateInOrder) {
    MainModel::m_currentSkin = 4;
    MainModel::totalHeart = 6;
    MainController::UpdateUI();
    // The whole sequence is compared, so a reordered, added or missing event fails here. The
    // previous skin is given as 0 because a refresh replaces no earlier choice.
    EXPECT_EQ(events, (Strings{"changeSkin(0,4)", "updateLevelResult(none)", "updateHeart(6,none)", "updateSpin()",
                               "updateKeyTreasure()", "updatePetSkin()"}));
    events.clear();
    // A running trial takes precedence over the selected skin 4, so 9 is announced.
    MainModel::m_trySkin = 9;
    MainModel::levelResult = LevelResult{};
    MainModel::levelResult->coin = 12;
    MainController::UpdateUI();
    EXPECT_EQ(events.front(), "changeSkin(0,9)") << "the skin in use, trial included";
    EXPECT_EQ(events[1], "updateLevelResult(result(coin=12))");
}

TEST_F(MainControllerTest, BuyingNeedsTheCoinsAndReportsTheUnlockLast) {
    struct Case {
        const char* name;
        bool weapon;
        int coins, price, id;
        Strings expected;
        std::string stored;
        Strings sent;
    };
    // In each event line queued=0 shows that the unlock has not been reported yet, while the coins
    // are already paid and the item is owned and stored. A price equal to the balance is accepted,
    // as with 500 of 500; 299 against 300 is not. A negative price is refused and would otherwise
    // add coins.
    const std::vector<Case> cases = {
        {"skin",
         false,
         500,
         300,
         5,
         {"updateCoin(200) | owned stored=1,5 queued=0", "updateStoreSkin(5) | owned stored=1,5 queued=0"},
         "1,5",
         {"UNLOCK_SKIN skin=5"}},
        {"weapon",
         true,
         500,
         500,
         8,
         {"updateCoin(0) | owned stored=1,8 queued=0", "updateStoreWeapon(8) | owned stored=1,8 queued=0"},
         "1,8",
         {"UNLOCK_WEAPON skin=8"}},
        {"free skin",
         false,
         0,
         0,
         6,
         {"updateCoin(0) | owned stored=1,6 queued=0", "updateStoreSkin(6) | owned stored=1,6 queued=0"},
         "1,6",
         {"UNLOCK_SKIN skin=6"}},
        {"too dear", false, 299, 300, 5, {}, "1", {}},
        {"negative price", true, 10, -50, 8, {}, "1", {}},
        // Owned already: nothing is listed twice, no coins go and no unlock is reported.
        {"owned skin", false, 500, 0, 1, {}, "1", {}},
        {"owned weapon", true, 500, 300, 1, {}, "1", {}},
    };
    for (const Case& c : cases) {
        FreshStart();
        // Empties the tracking state, so the queue size seen by the probe belongs to this purchase
        // alone.
        TrackingManager::ResetStatics();
        firebase->events.clear();
        events.clear();
        // Credits the model directly, which raises no hub event; the refused purchases rely on
        // that when they expect an empty list.
        MainModel::UpdateTotalCoin(c.coins);
        const char* key = c.weapon ? "unlock-weapons" : "unlock-skins";
        // A reference and not a copy, so the probe sees the list as it stands while the event is
        // being raised.
        const std::vector<int>& owned = c.weapon ? MainModel::unlockWeapons : MainModel::unlockSkins;
        state = [&] {
            const bool has = std::find(owned.begin(), owned.end(), c.id) != owned.end();
            return std::string(has ? "owned" : "not owned") + " stored=" + SettingsStore::GetString(key, "?") +
                   " queued=" + std::to_string(TrackingManager::FirebaseQueueSize());
        };
        if (c.weapon) {
            MC::BuyCoinWeapon(c.price, c.id, true);
        } else {
            MC::BuyCoinSkin(c.price, c.id, true);
        }
        // The probe refers to variables of this loop pass, so it must be dropped before they go
        // out of scope.
        state = nullptr;
        EXPECT_EQ(events, c.expected) << c.name;
        EXPECT_EQ(SettingsStore::GetString(key, "?"), c.stored) << c.name;
        // Read last, because draining the queue runs frames. A refused purchase must leave it
        // empty.
        EXPECT_EQ(SentEvents(), c.sent) << c.name;
    }
}

TEST_F(MainControllerTest, SelectionsAndTrialsAnnounceThePreviousChoice) {
    state = [] {
        return "skin=" + std::to_string(MainModel::currentSkin()) +
               " weapon=" + std::to_string(MainModel::currentWeapon());
    };
    // Each choice raises two events: first the change with the previous and the new id, then the
    // store update with the new id alone.
    MC::TrySkin(7);
    MC::SelectSkin(3);  // during the trial: the trial skin is the previous one
    MC::TryWeapon(12);
    EXPECT_EQ(SettingsStore::GetInt("try-weapon-skin", 0), 12) << "the trial start was saved";
    MC::SelectWeapon(2);
    // In every line the model already holds the new choice, so a listener that reads it back gets
    // the same id it was given.
    EXPECT_EQ(events, (Strings{"changeSkin(1,7) | skin=7 weapon=1", "updateStoreSkin(7) | skin=7 weapon=1",
                               "changeSkin(7,3) | skin=3 weapon=1", "updateStoreSkin(3) | skin=3 weapon=1",
                               "changeWeapon(1,12) | skin=3 weapon=12", "updateStoreWeapon(12) | skin=3 weapon=12",
                               "changeWeapon(12,2) | skin=3 weapon=2", "updateStoreWeapon(2) | skin=3 weapon=2"}));
    EXPECT_EQ(MainModel::m_trySkin, -1);
    // The remaining trial time keeps its full value after the selection; it is the trial weapon,
    // reset to -1, that marks the trial as over.
    EXPECT_EQ(SettingsStore::GetInt("try-weapon-time", 0), RemoteConfig::timeTryWeaponMax);
    // The selections are stored at once; selecting ends the weapon trial.
    EXPECT_EQ(SettingsStore::GetInt("current-skin", 0), 3);
    EXPECT_EQ(SettingsStore::GetInt("current-weapon", 0), 2);
    EXPECT_EQ(SettingsStore::GetInt("try-weapon-skin", 0), -1);
}

TEST_F(MainControllerTest, TeamCommands) {
    state = [] {
        return "team=" + std::to_string(MainModel::currentTeam()) +
               " owned=" + SettingsStore::GetString("unlock-teams", "?") +
               " stored=" + std::to_string(SettingsStore::GetInt("current-team", -1));
    };
    // Buying adds the team to the owned list but does not select it, so the first line still shows
    // team 1.
    MC::BuyTeam(2);
    MC::SelectTeam(2);
    // A trial changes the team in use while the stored choice stays at 2, and the team is not
    // added to the owned list.
    MC::TryTeam(3);
    EXPECT_EQ(events, (Strings{"updateTeam(2) | team=1 owned=1,2 stored=1", "updateTeam(2) | team=2 owned=1,2 stored=2",
                               "tryTeam(3) | team=3 owned=1,2 stored=2", "updateTeam(3) | team=3 owned=1,2 stored=2"}));
    MC::BuyTeam(2);
    EXPECT_EQ(SettingsStore::GetString("unlock-teams", "?"), "1,2") << "an owned team is listed once";
}

TEST_F(MainControllerTest, SwapsReDressThePlayingCharacter) {
    state = [] {
        return "default=" + std::to_string(MainModel::defaultSkin) + "/" + std::to_string(MainModel::defaultWeapon) +
               " try=" + std::to_string(MainModel::m_trySkin) + "/" + std::to_string(MainModel::m_tryWeapon) + "/" +
               std::to_string(MainModel::m_tryWeaponChallenge);
    };
    // The avatar event comes between the two halves of the change: the trial weapon is already 9
    // while the trial skin is still -1. By the time of swapCombo both are set.
    MC::SwapCombo(5, 9);
    // A single swap keeps the other half: the weapon swap announces skin 5 again, and the skin
    // swap announces weapon 4. The skin swap raises no avatar event because the weapon stays the
    // same.
    MC::SwapWeapon(4);
    MC::SwapSkin(6);
    // Sets only the default pair to 2/3; the trial values 6/4 from the swaps before it remain.
    MC::ChangeCharacter(2, 3);
    EXPECT_EQ(events,
              (Strings{"updateWeaponAvatar(9) | default=5/9 try=-1/9/-1", "swapCombo(5,9) | default=5/9 try=5/9/-1",
                       "updateWeaponAvatar(4) | default=5/4 try=5/4/-1", "swapCombo(5,4) | default=5/4 try=5/4/-1",
                       "swapCombo(6,4) | default=6/4 try=6/4/-1", "changeCharacter(2,3) | default=2/3 try=6/4/-1"}));

    events.clear();
    MainModel::modePlaying = ModeType::Challenge;
    // A challenge trial is running, so weapon 11 goes to the challenge slot and the ordinary trial
    // weapon stays at 4. The trial skin has no such second slot in this output and changes from 6
    // to 5.
    MainModel::timeTryWeaponChallenge = 30;
    MC::SwapCombo(5, 11);
    EXPECT_EQ(events, (Strings{"updateWeaponAvatar(11) | default=5/11 try=6/4/11",
                               "swapCombo(5,11) | default=5/11 try=5/4/11"}))
        << "in challenge mode the challenge trial is used";
    EXPECT_EQ(SettingsStore::GetInt("try-weapon-skin-challenge", 0), 11);
}

TEST_F(MainControllerTest, RewardCommandsGrantThenAnnounce) {
    state = Coins;
    // Called without a level result first, to show that it neither pays coins nor raises an event.
    MC::X2LevelReward();
    EXPECT_TRUE(events.empty()) << "no level result: nothing to double";
    EXPECT_EQ(MainModel::totalCoin, 0);

    MainModel::UpdateTotalCoin(60);  // the level's own five-fold credit of 12 coins
    MainModel::levelResult = LevelResult{};
    MainModel::levelResult->coin = 12;
    // Pays the five-fold credit a second time: 12 x 5 = 60 on top of the 60 already there makes
    // 120. The interface reset follows the bonus.
    MC::X2LevelReward();
    MC::ClaimChestReward(3);
    EXPECT_EQ(events,
              (Strings{"bonusCoin(60,none) | coin=120 stored=120", "resetUi() | coin=120 stored=120",
                       "bonusCoin(3000,none) | coin=3120 stored=3120", "claimChest() | coin=3120 stored=3120"}));

    events.clear();
    // The reward is read when the chest is claimed, so the new value counts at once: 3120 + 250 =
    // 3370.
    RemoteConfig::chestReward = 250;
    MC::ClaimChestReward(1);
    EXPECT_EQ(events.front(), "bonusCoin(250,none) | coin=3370 stored=3370");
}

TEST_F(MainControllerTest, PetCommands) {
    MainModel::petInfo.total_coin = 40;
    MainModel::petInfo.step_time = 60;
    // 600 seconds at 60 a step make ten steps, which add 10 coins to the 40 in the bank. The claim
    // therefore pays 50 and leaves the bank at 0.
    MainModel::petInfo.start_time = game_tests::START_UNIX_S - 600;  // ten steps mined
    state = [] { return Coins() + " bank=" + std::to_string(MainModel::petInfo.total_coin); };
    MC::ClaimPetCoin();
    EXPECT_EQ(events, Strings{"bonusCoin(50,none) | coin=50 stored=50 bank=0"});
    EXPECT_EQ(MainModel::petInfo.start_time, game_tests::START_UNIX_S) << "mining restarts now";

    events.clear();
    state = [] { return "pet=" + std::to_string(SettingsStore::GetInt("current-pet-skin", -1)); };
    // The stored pet stays at 1 through the skill commands and through unlocking skin 2; only
    // ChangePetSkin(2) moves it.
    MC::UnlockPetSkill(1);
    MC::SelectPetSkill(1);
    MC::UnlockPetSkin(2);
    MC::ChangePetSkin(2);
    EXPECT_EQ(events, (Strings{"updatePetSkill() | pet=1", "updatePetSkill() | pet=1", "updatePetSkin() | pet=1",
                               "updatePetSkin() | pet=2"}));
}

TEST_F(MainControllerTest, SkipLevelCountsTheDueLevelAsFinished) {
    // The stored value is the last finished level, so 4 means level 5 is due. Skipping stores 5
    // and makes 6 due, without raising an event.
    SettingsStore::SetInt("map-level", 4);
    EXPECT_EQ(MainModel::GetMapLevel(), 5);
    MC::SkipLevel();
    EXPECT_EQ(SettingsStore::GetInt("map-level", -1), 5);
    EXPECT_EQ(MainModel::GetMapLevel(), 6);
    EXPECT_TRUE(events.empty());
}

TEST_F(MainControllerTest, PlainRaisersPassTheirArguments) {
    struct Case {
        std::function<void()> command;
        std::string expected;
    };
    // These commands only pass their arguments on, so no probe is set and the lines carry no
    // state. A popup opened without data arrives with an empty payload, shown as "none".
    const std::vector<Case> cases = {
        {[] { MC::OpenPopup(PopupType::Chest, std::any(7)); }, "openPopup(popup12,data7)"},
        {[] { MC::OpenPopup(PopupType::Store); }, "openPopup(popup0,none)"},
        {[] { MC::ClosePopup(PopupType::ResultAutoFire); }, "closePopup(popup21)"},
        {[] { MC::ShowMainUI(); }, "showMainUI()"},
        {[] { MC::ClaimX2DailyReward(); }, "claimX2DailyReward()"},
        {[] { MC::ShowNotice(GameConstant::MESSAGE_NO_ADS); }, "notice('No Video ads are available at the moment')"},
        {[] { MC::ShowFadeableNotice("hi"); }, "fadeableNotice('hi')"},
        {[] { MC::ActiveLoading(true); }, "activeLoading(true)"},
        {[] { MC::TrySkinUI(4); }, "trySkinUI(4)"},
        {[] { MC::DoLuckySpin(); }, "doLuckySpin()"},
        {[] { MC::EditTheme(false); }, "editTheme(false)"},
        {[] { MC::UnlockTheme(); }, "unlockTheme()"},
        {[] { MC::UpdateFakeCoin(90); }, "updateCoinFake(90)"},
        {[] { MC::UpdateFakeHeart(4); }, "updateHeartFake(4)"},
        {[] { MC::UpdateNoticeStore(); }, "onNotiStore()"},
        {[] { MC::ClaimChestIdleNow(); }, "onClaimChestIdleNow()"},
        {[] { MC::ShowTutorialUnlockNewMode(true); }, "onTutorialNewMode(true)"},
        {[] { MC::UpdateHandTutorial(); }, "updateHandTutorial()"},
        {[] { MC::UpdateWeaponAvatar(3); }, "updateWeaponAvatar(3)"},
        {[] { MC::SwapMainCharacter(4, -1); }, "swapMainCharacter(4,-1)"},
        {[] {
             MC::SceneOutFromHome({120, 340});
         },
         "sceneOutFromHome((120,340))"},
    };
    for (const Case& c : cases) {
        events.clear();
        c.command();
        // Compared with a list of one, so a command that raised a second event would fail as well.
        EXPECT_EQ(events, Strings{c.expected});
    }
    EXPECT_EQ(SettingsStore::SaveCount(), 0) << "no raiser flushes the store";
    MC::ClearEvents();
    MC::ShowMainUI();  // no handler: nothing happens
}

TEST_F(MainControllerTest, ConfigLoadedSendsAnUnloadedStartToTheLoadingScene) {
    const char* root = std::getenv("GAME_SOURCE_DIR");
    ASSERT_NE(root, nullptr);
    ASSERT_TRUE(engine::AssetCatalog::Main().Load(std::string(root) + "/content/catalog.json"));
    game_tests::RegisterGameComponents();
    // Loads at once, so there is an active scene to stay in or to leave when ConfigLoaded is
    // asked.
    engine::Engine::LoadSceneNow("Level");

    EXPECT_TRUE(MC::ConfigLoaded()) << "loaded by the fixture";
    m_harness->Frames(1);
    EXPECT_EQ(engine::Engine::ActiveScene().name(), "Level");

    // Only the flag is cleared; the models keep their values. That is enough for ConfigLoaded to
    // return false and send the game to the loading scene, which is active one frame later.
    MainModel::configLoaded = false;
    EXPECT_FALSE(MC::ConfigLoaded());
    m_harness->Frames(1);
    EXPECT_EQ(engine::Engine::ActiveScene().name(), "Loading");

    // With the store emptied, a current skin of 1 can only be there because LoadConfig wrote the
    // model back.
    SettingsStore::DeleteAll();
    MC::LoadConfig(game_tests::ContentText("store.json"), game_tests::ContentText("pets.json"));
    EXPECT_TRUE(MC::ConfigLoaded());
    EXPECT_EQ(SettingsStore::GetInt("current-skin", -1), 1) << "the loaded model was written back";
    EXPECT_FALSE(MainModel::storeConfig.coin_skins.empty());
    // The main catalog is shared by the whole test program, so the shipped entries are removed
    // again at the end.
    engine::AssetCatalog::Main().Clear();
}

}  // namespace
