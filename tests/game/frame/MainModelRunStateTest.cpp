/*
 * Exercises the state MainModel holds while a level is being played: health, counters, trials of
 * weapons, skins and teams, door keys, ammunition, the play mode and the character in use. Each
 * test sets static fields of MainModel directly, calls one of its operations and checks the fields
 * again. Where a change has to outlast the run, the test also reads SettingsStore, which shows
 * whether an operation saves at once, waits for SaveAllInfo() or is never stored. A fake character
 * stands for the player or the rider where the model asks whether a hit counts.
 */
#include "FrameFixture.h"
#include "engine/core/Engine.h"
#include "game/frame/MainModel.h"
#include "game/frame/PlayerCharacter.h"
#include "game/frame/RemoteConfig.h"

using namespace game;
using engine::SettingsStore;

namespace {

/// A playing character whose immortality the test sets.
class FakeCharacter : public PlayerCharacter {
    ENGINE_COMPONENT(FakeCharacter)
    bool Immortal() const override { return immortal; }
    // Reports itself alive at all times, so that in these tests only its immortality and its
    // presence can decide whether a hit lands.
    bool isDead() const override { return false; }
    bool immortal = false;
};

class MainModelRunStateTest : public game_tests::FrameFixture {
protected:
    void SetUp() override {
        FrameFixture::SetUp();
        LoadShippedConfig();
    }
};

TEST_F(MainModelRunStateTest, HealthStaysWithinZeroAndTheMaximum) {
    struct Case {
        int health, max, change, expected;
    };
    // The last row shows that the upper limit is maxHealth and not a fixed 100: 10 + 130 gives
    // 140, which is kept because the maximum is 150. The first row would fall to -150 and stops at
    // 0.
    const Case cases[] = {{100, 100, -250, 0}, {80, 100, 50, 100}, {40, 100, -15, 25}, {10, 150, 130, 140}};
    for (const Case& c : cases) {
        MainModel::health = c.health;
        MainModel::maxHealth = c.max;
        MainModel::UpdateHealth(c.change);
        EXPECT_EQ(MainModel::health, c.expected) << c.health << " + " << c.change;
    }
    MainModel::health = 25;
    MainModel::maxHealth = 100;
    EXPECT_FLOAT_EQ(MainModel::GetRemainHealth(), 0.25f);
    // A maximum of 0 has to yield 0 and not the result of dividing 25 by zero.
    MainModel::maxHealth = 0;
    EXPECT_EQ(MainModel::GetRemainHealth(), 0.0f);
}

TEST_F(MainModelRunStateTest, CountersAndTheirSaves) {
    MainModel::spinQuatity = 3;
    // 3 - 5 would be -2; spins stop at 0, and the floored value is the one saved.
    MainModel::UpdateSpin(-5);
    EXPECT_EQ(MainModel::spinQuatity, 0);
    EXPECT_EQ(SettingsStore::GetInt("spin-quantity", -1), 0);

    MainModel::UpdateTotalCoin(-50);  // no floor: callers check before spending
    EXPECT_EQ(MainModel::totalCoin, -50);
    EXPECT_EQ(SettingsStore::GetInt("user-coin", 0), -50);
    // Hearts start at 3, so the saved value is 2.
    MainModel::UpdateHeart(-1);
    EXPECT_EQ(SettingsStore::GetInt("user-heart", 0), 2);
    MainModel::UpdateKeyTreasure(2);
    EXPECT_EQ(SettingsStore::GetInt("key-quantity", 0), 2);

    MainModel::BuyWeapon(5);
    MainModel::BuyWeapon(5);  // buying does not test for duplicates
    EXPECT_EQ(SettingsStore::GetString("unlock-weapons"), "1,5,5");
    MainModel::UpdateSpinInGame(2);
    EXPECT_EQ(MainModel::spinQuantityIngame, 2);
}

TEST_F(MainModelRunStateTest, WeaponTrialsStartEndAndAreStored) {
    // The trial length is read from the remote configuration when the trial starts, so it has to
    // be set before TryWeapon().
    RemoteConfig::timeTryWeaponMax = 45;
    MainModel::TryWeapon(7);
    EXPECT_EQ(SettingsStore::GetInt("try-weapon-skin", 0), 7);
    EXPECT_EQ(SettingsStore::GetInt("try-weapon-time", 0), 45);
    // The tried weapon hides the selected one without replacing it, which is why weapon 1 comes
    // back once the trial ends.
    EXPECT_EQ(MainModel::currentWeapon(), 7);
    EXPECT_TRUE(MainModel::IsTryWeapon());
    EXPECT_EQ(MainModel::GetCurrentWeapon(), "gun_7");
    EXPECT_EQ(MainModel::UpdateTryWeaponLevel(), std::make_pair(true, 7));

    // Time left keeps the trial going. Reaching 0 ends it, sets the weapon on trial to -1 and
    // saves that at once.
    MainModel::UpdateTryWeaponTime(12);
    EXPECT_EQ(MainModel::m_tryWeapon, 7);
    MainModel::UpdateTryWeaponTime(0);
    EXPECT_EQ(MainModel::m_tryWeapon, -1);
    EXPECT_EQ(SettingsStore::GetInt("try-weapon-skin", 0), -1);
    EXPECT_EQ(MainModel::currentWeapon(), 1);

    MainModel::TryWeapon(9);
    // Finishing the level ends the trial whatever time is left, here the full 45, and stores both
    // the -1 and a time of 0.
    MainModel::CompleteLevelTryWeapon();
    EXPECT_EQ(SettingsStore::GetInt("try-weapon-skin", 0), -1);
    EXPECT_EQ(SettingsStore::GetInt("try-weapon-time", -1), 0);

    // Selections are not saved by themselves.
    MainModel::SelectWeapon(3);
    EXPECT_EQ(SettingsStore::GetInt("current-weapon", 0), 1);
    MainModel::SaveAllInfo();
    EXPECT_EQ(SettingsStore::GetInt("current-weapon", 0), 3);
}

TEST_F(MainModelRunStateTest, ChallengeWeaponTrialNeedsTimeLeft) {
    MainModel::timeTryWeaponChallenge = 0;
    // Without time left the request is ignored and the challenge weapon stays 1. Time therefore
    // has to be granted before the trial, as the next step does with 60.
    MainModel::TryWeaponChallenge(12);
    EXPECT_EQ(MainModel::m_tryWeaponChallenge, -1);
    EXPECT_EQ(MainModel::currentWeaponChallenge(), 1);

    MainModel::UpdateTryWeaponChallengeTime(60);
    MainModel::TryWeaponChallenge(12);
    EXPECT_EQ(MainModel::currentWeaponChallenge(), 12);
    EXPECT_EQ(SettingsStore::GetInt("try-weapon-skin-challenge", 0), 12);

    // Drops the running trial together with its remaining time; the default of -1 shows that the 0
    // was really written.
    MainModel::InitWeaponChallenge();
    EXPECT_EQ(MainModel::currentWeaponChallenge(), 1);
    EXPECT_EQ(SettingsStore::GetInt("try-weapon-time-challenge", -1), 0);
}

TEST_F(MainModelRunStateTest, SkinAndTeamTrialsAreNeverStored) {
    MainModel::TrySkin(6);
    EXPECT_EQ(MainModel::currentSkin(), 6);
    // The second value is 1 and not the skin on trial, unlike UpdateTryWeaponLevel(), which
    // returns the id of the tried weapon.
    EXPECT_EQ(MainModel::UpdateTrySkinLevel(), std::make_pair(true, 1));
    // Choosing a skin ends the trial; otherwise skin 6 would go on hiding the chosen 4.
    MainModel::SelectSkin(4);
    EXPECT_EQ(MainModel::currentSkin(), 4);
    EXPECT_EQ(MainModel::m_trySkin, -1);

    // Team 0 on trial: the current team follows it, but it does not count as a trial.
    MainModel::TryTeam(0);
    EXPECT_EQ(MainModel::currentTeam(), 0);
    EXPECT_FALSE(MainModel::IsTryTeam());
    MainModel::TryTeam(3);
    EXPECT_TRUE(MainModel::IsTryTeam());
    // Team 3 is on trial here, yet the full save writes the chosen team 1, so a restart cannot
    // turn a trial into a choice.
    MainModel::SaveAllInfo();
    EXPECT_EQ(SettingsStore::GetInt("current-team", 0), 1);
    MainModel::CompleteLevelTryTeam();
    EXPECT_EQ(MainModel::currentTeam(), 1);
    // Unlike SelectWeapon(), this saves at once.
    MainModel::ChangeTeam(2);
    EXPECT_EQ(SettingsStore::GetInt("current-team", 0), 2);
}

TEST_F(MainModelRunStateTest, DoorKeysAllowDuplicates) {
    MainModel::AddKey("key-red");
    MainModel::AddKey("key-red");
    // Removes one of the two equal keys, so a door of that colour can still be opened once more.
    MainModel::RemoveKey("key-red");
    EXPECT_TRUE(MainModel::HasKey("key-red"));
    MainModel::RemoveKey("key-red");
    EXPECT_FALSE(MainModel::HasKey("key-red"));
    MainModel::RemoveKey("key-blue");  // absent: nothing happens
}

TEST_F(MainModelRunStateTest, LevelStartResetsTheRunAndSaves) {
    // Leaves values from an earlier run in many fields, so that each check below fails if the
    // reset misses its field.
    MainModel::keyQuantity = 2;
    MainModel::levelCoin = 9;
    MainModel::health = 3;
    MainModel::maxHealth = 160;
    MainModel::AddKey("k");
    MainModel::savePoint = engine::Vector2{1, 2};
    MainModel::maxAmmoWeapon[1] = 20;
    MainModel::boosterChallenge.damageUp = 30;
    MainModel::m_tryWeaponChallenge = 12;
    MainModel::countRiviveCoin = 4;
    auto& object = engine::GameObject::Create("player");
    MainModel::currentPlayer = object.AddComponent<FakeCharacter>();
    // The store still names challenge weapon 12. It can become -1 only if the trial is cleared
    // first and the save comes after.
    SettingsStore::SetInt("try-weapon-skin-challenge", 12);

    MainModel::InitGameInfo();
    EXPECT_EQ(MainModel::levelCoin, 0);
    EXPECT_EQ(MainModel::health, 100);
    EXPECT_EQ(MainModel::maxHealth, 100);
    // The treasure keys owned are carried over as the level's starting count; they are not reset
    // with the run.
    EXPECT_EQ(MainModel::levelTreasureKeys, 2);
    EXPECT_TRUE(MainModel::keys.empty());
    EXPECT_FALSE(MainModel::savePoint);
    ASSERT_TRUE(MainModel::levelResult);
    EXPECT_EQ(MainModel::levelResult->bonusHeart, 0);
    EXPECT_TRUE(MainModel::maxAmmoWeapon.empty());
    EXPECT_EQ(MainModel::boosterChallenge.damageUp, 0.0f);
    // This counter restarts at 1, not at 0.
    EXPECT_EQ(MainModel::countRiviveCoin, 1);
    EXPECT_FALSE(MainModel::currentPlayer);
    EXPECT_EQ(SettingsStore::GetInt("try-weapon-skin-challenge", 0), -1);  // the full save ran
}

TEST_F(MainModelRunStateTest, NextAutoFireRoomKeepsHealthCoinsAndAmmunition) {
    MainModel::InitGameInfo();
    MainModel::health = 55;
    MainModel::maxHealth = 120;
    MainModel::levelCoin = 17;
    MainModel::currentAmmoWeapon[1] = 3;
    MainModel::countRiviveChallenge = 1;
    MainModel::levelResult->heartUsing = 2;
    MainModel::AddKey("k");
    // Taken after InitGameInfo(), which saves by itself, so that only saves made by the room
    // change would show.
    const int saves = SettingsStore::SaveCount();

    MainModel::InitNextLevelAutoFire();
    EXPECT_EQ(MainModel::health, 55);
    EXPECT_EQ(MainModel::maxHealth, 120);
    EXPECT_EQ(MainModel::levelCoin, 17);
    EXPECT_EQ(MainModel::currentAmmoWeapon[1], 3);
    EXPECT_EQ(MainModel::countRiviveChallenge, 1);
    // The result starts afresh for each room, and so do the door keys, while health, coins and
    // ammunition belong to the whole run.
    EXPECT_EQ(MainModel::levelResult->heartUsing, 0);
    EXPECT_TRUE(MainModel::keys.empty());
    EXPECT_EQ(SettingsStore::SaveCount(), saves);
}

TEST_F(MainModelRunStateTest, ModeComesFromTheLevelNameAfterTheTestSubstitution) {
    MakeLevelConfig({"forest-1", "forest-2", "cave-helicopter-1", "desert-Moto-1"});
    const auto modeAt = [](int mapLevel) {
        // CheckModePlaying() leaves some modes as they are, so the mode is put back to Normal
        // before each query. Saving mapLevel - 1 then makes mapLevel the level to be played.
        MainModel::modePlaying = ModeType::Normal;
        MainModel::SaveMapLevel(mapLevel - 1);
        MainModel::CheckModePlaying();
        return MainModel::modePlaying;
    };
    EXPECT_EQ(modeAt(0), ModeType::Normal);
    EXPECT_EQ(modeAt(2), ModeType::Helicopter);
    EXPECT_EQ(modeAt(3), ModeType::Moto);
    EXPECT_EQ(modeAt(7), ModeType::Moto);  // third run through the list

    // The name put in its place decides the mode: index 1 is "forest-2", which names no special
    // mode, but its substitute contains "helicopter".
    RemoteConfig::testLevels["forest-2"] = "snow-helicopter-9";
    EXPECT_EQ(modeAt(1), ModeType::Helicopter);

    // Challenge and AutoFire are chosen elsewhere and must survive the check, whatever the name of
    // the map level says.
    MainModel::modePlaying = ModeType::Challenge;
    MainModel::CheckModePlaying();
    EXPECT_EQ(MainModel::modePlaying, ModeType::Challenge);
    MainModel::modePlaying = ModeType::AutoFire;
    MainModel::CheckModePlaying();
    EXPECT_EQ(MainModel::modePlaying, ModeType::AutoFire);
}

TEST_F(MainModelRunStateTest, PlayingCharacterTakesTheChallengeWeapon) {
    MainModel::m_currentSkin = 3;
    MainModel::m_currentWeapon = 5;
    MainModel::m_tryWeapon = 8;
    // The weapon on trial wins over the selected one: 8 is used and not 5.
    MainModel::SetDefaultCharacter();
    EXPECT_EQ(MainModel::defaultSkin, 3);
    EXPECT_EQ(MainModel::defaultWeapon, 8);

    MainModel::modePlaying = ModeType::Challenge;
    MainModel::m_tryWeaponChallenge = 20;
    MainModel::SetDefaultCharacter();
    // The challenge takes over the normal weapon in use, trial included, as its own base weapon. A
    // challenge trial then goes on top: 20 while it runs, and 8 again once it is -1.
    EXPECT_EQ(MainModel::m_currentWeaponChallenge, 8);
    EXPECT_EQ(MainModel::defaultWeapon, 20);
    MainModel::m_tryWeaponChallenge = -1;
    MainModel::SetDefaultCharacter();
    EXPECT_EQ(MainModel::defaultWeapon, 8);
}

TEST_F(MainModelRunStateTest, HitsLandOnlyOnAMortalCharacterOfTheMode) {
    EXPECT_FALSE(MainModel::IsReduceHealth());  // no player yet

    auto& playerObject = engine::GameObject::Create("player");
    auto* player = playerObject.AddComponent<FakeCharacter>();
    MainModel::currentPlayer = player;
    EXPECT_TRUE(MainModel::IsReduceHealth());
    player->immortal = true;
    EXPECT_FALSE(MainModel::IsReduceHealth());

    MainModel::modePlaying = ModeType::Moto;
    EXPECT_FALSE(MainModel::IsReduceHealth());  // the rider, not the player, counts here
    auto& riderObject = engine::GameObject::Create("rider");
    // The player is still immortal at this point, so a hit can land only because the mortal rider
    // alone is asked in Moto mode.
    MainModel::currentRider = riderObject.AddComponent<FakeCharacter>();
    EXPECT_TRUE(MainModel::IsReduceHealth());

    // The model still refers to the rider. Once the object is destroyed that reference has to
    // count as no character, and the hit is refused.
    engine::DestroyImmediate(&riderObject);
    EXPECT_FALSE(MainModel::IsReduceHealth());
}

TEST_F(MainModelRunStateTest, AmmunitionChecks) {
    MainModel::defaultWeapon = 4;
    EXPECT_FALSE(MainModel::IsFullAmmo());  // not registered yet
    // Weapon 5 has a maximum but no current count. Reloading goes by the table of maximums, so it
    // gives weapon 5 its 12 rounds as well as filling weapon 4 from 2 to 30.
    MainModel::maxAmmoWeapon = {{4, 30}, {5, 12}};
    MainModel::currentAmmoWeapon = {{4, 2}};
    EXPECT_FALSE(MainModel::IsFullAmmo());
    MainModel::ReloadAllWeapon();
    EXPECT_TRUE(MainModel::IsFullAmmo());
    EXPECT_EQ(MainModel::currentAmmoWeapon[5], 12);

    MainModel::levelResult = LevelResult{};
    // The buff lowers bonusHeart by one, from 0 to -1, with no floor at zero.
    MainModel::BuffPetHeart();
    EXPECT_EQ(MainModel::levelResult->bonusHeart, -1);
    MainModel::levelResult.reset();
    MainModel::BuffPetHeart();  // no result: nothing to change
}

}  // namespace
