// The shipped configuration records must make a playable game: every record reads without a
// problem, and every id that the game's rules name exists.

#include <algorithm>
#include <set>

#include "FrameFixture.h"
#include "game/frame/ChallengeConfigObject.h"
#include "game/frame/DailyRewardConfigObject.h"
#include "game/frame/GameConfigObject.h"
#include "game/frame/GameConstant.h"
#include "game/frame/LevelConfig.h"
#include "game/frame/LevelList.h"
#include "game/frame/PetConfig.h"
#include "game/frame/StoreConfig.h"
#include "game/frame/WeaponOrderConfigObject.h"
#include "game/modes/autofire/AutoFireConfig.h"

using namespace game;
using game_tests::ContentRecord;

namespace {

/// The feature-unlock levels of the home screen.
struct FeatureUnlock {
    struct Level {
        // The default lies below -1, the lowest level the test accepts, so a key absent from the
        // file shows up as a failure and does not pass as a real level.
        int levelUnlock = -100;
        void Fields(engine::FieldVisitor& v) { v.Field("level-unlock", levelUnlock); }
    };
    Level luckySpin, weapon, shop, chest, challenge, autoFire;
    // The keys are the hyphenated names used in the file; a key that differs from the file leaves
    // its member at -100.
    void Fields(engine::FieldVisitor& v) {
        v.Field("lucky-spin", luckySpin);
        v.Field("weapon", weapon);
        v.Field("shop", shop);
        v.Field("chest", chest);
        v.Field("challenge", challenge);
        v.Field("auto-fire", autoFire);
    }
};

// Loads the game configuration before each test, because the store, reward, challenge and
// auto-fire records refer to weapons, skins and avatars defined there.
class ContentConfigTest : public game_tests::FrameFixture {
protected:
    void SetUp() override {
        // The base set-up runs first, so the record is read inside a prepared fixture.
        FrameFixture::SetUp();
        games = ContentRecord<GameConfigObject>("game-config.json");
    }
    // Reports a missing weapon without ending the test, so one run lists all the bad ids. A
    // failure is located at this helper, which is why the message carries the id and who refers to
    // it.
    void ExpectWeapon(int id, const std::string& usedBy) const {
        EXPECT_TRUE(games.GetWeapon(id)) << "weapon " << id << " (" << usedBy << ") is not configured";
    }
    GameConfigObject games;
};

TEST_F(ContentConfigTest, EveryWeaponFiresAndHasItsBulletAndAvatar) {
    ASSERT_TRUE(games.GetWeapon(1));
    std::set<int> ids;
    for (const WeaponInfo& w : games.weapons) {
        SCOPED_TRACE(w.name);
        // insert reports false in second when the id is already in the set. Ids must be unique
        // because records elsewhere refer to a weapon by id alone.
        EXPECT_TRUE(ids.insert(w.id).second) << "duplicate id " << w.id;
        EXPECT_GT(w.damage, 0);
        EXPECT_GT(w.totalAmmo, 0);
        EXPECT_GT(w.fireSpeed, 0.0f);
        EXPECT_GT(w.moveSpeed, 0.0f);
        EXPECT_GT(w.range, 0.0f);
        EXPECT_GE(w.rays, 1);
        EXPECT_GT(w.bulletSize, 0.0f);
        EXPECT_GT(w.effectSize, 0.0f);
        // Bullets, effects, sounds and avatars are looked up with the weapon's own id, so a new
        // weapon needs a bullet template and an avatar of the same number.
        EXPECT_FALSE(games.GetBulletTemplate(w.id).empty());
        EXPECT_FALSE(games.GetBulletEffect(w.id).empty());
        EXPECT_FALSE(games.GetBulletClipFire(w.id).empty());
        EXPECT_FALSE(games.GetWeaponAvatar(w.id).empty());
    }
    for (int id : GameConstant::BONUS_WEAPON_GACHA) ExpectWeapon(id, "bonus weapon draw");
    // These prize ids are written out here, unlike the bonus draw above, which reads the game's
    // own constant; changed prizes have to be changed here too.
    for (int id : {17, 5, 11, 13, 4, 12}) ExpectWeapon(id, "lucky spin and treasure prizes");
    for (const TeamInfo& team : games.teams) {
        ExpectWeapon(team.weapon1, "team");
        ExpectWeapon(team.weapon2, "team");
        EXPECT_FALSE(games.GetPlayerAvatar(team.skin1).empty());
        EXPECT_FALSE(games.GetPlayerAvatar(team.skin2).empty());
    }
    // The loop above passes when there are no teams, so team 1 is asked for separately.
    EXPECT_TRUE(games.GetTeam(1));
    // Covers both ways to a boss avatar: by number, and the fallback to the main boss.
    EXPECT_FALSE(games.GetBossChallengeAvatar("boss_3").empty());
    EXPECT_FALSE(games.GetBossChallengeAvatar("boss").empty());
}

// Follows the references from the store into the game configuration and the weapon order. Store
// skins name a skin id, and coin weapons must exist, have a group found by their name and be
// listed in that group.
TEST_F(ContentConfigTest, StoreAndWeaponOrderAgree) {
    const auto store = ContentRecord<StoreConfig>("store.json");
    const auto order = ContentRecord<WeaponOrderConfigObject>("weapon-order.json");
    std::set<int> skins;
    for (const SkinInfo& s : games.skins) skins.insert(s.id);
    for (const auto& s : store.coin_skins) EXPECT_TRUE(skins.count(s.skin)) << "coin skin " << s.skin;
    for (const auto& s : store.premium_skins) EXPECT_TRUE(skins.count(s.skin)) << "premium skin " << s.skin;
    for (const auto& s : store.rescue_skins) EXPECT_TRUE(skins.count(s.skin)) << "rescue skin " << s.skin;
    // Guards the loop below, which would prove nothing on an empty list.
    EXPECT_FALSE(store.coin_weapons.empty());
    for (const CoinWeaponConfig& w : store.coin_weapons) {
        SCOPED_TRACE(w.name);
        ExpectWeapon(w.skin, "coin weapon");
        EXPECT_GT(w.collection, 0);
        EXPECT_EQ(w.id, w.skin);  // the weapon order is looked up by record id
        const std::optional<WeaponOrder> group = order.GetGroup(w.name);
        // Ends the test here because the next line dereferences the group.
        ASSERT_TRUE(group) << "no unlocking group for " << w.name;
        const auto& infos = group->orderInfos;
        // Finding the group by name is not enough: CanUnlock refuses a weapon whose id is not
        // listed in it.
        EXPECT_TRUE(std::any_of(infos.begin(), infos.end(), [&](const WeaponOrderInfo& i) { return i.id == w.id; }));
    }
    for (int id : store.premium_weapons_id) ExpectWeapon(id, "premium weapon");
}

TEST_F(ContentConfigTest, LevelListMarksBossHelicopterAndMotoLevels) {
    const auto list = ContentRecord<LevelList>("levels.json");
    // Has to stop the test on failure, since front() and back() on an empty vector are undefined.
    ASSERT_GE(list.levels.size(), 10u);
    EXPECT_FALSE(LevelConfig::IsBossLevel(list.levels.front()));
    int bosses = 0, helicopters = 0, motos = 0;
    for (const std::string& name : list.levels) {
        // The catalog key of a level is "level-" followed by its name in the list, so the name
        // itself must fit the key rules.
        EXPECT_TRUE(LevelConfig::IsCatalogKeyName("level-" + name)) << name;
        if (LevelConfig::IsBossLevel(name)) {
            ++bosses;
            EXPECT_NE(name.find("boss"), std::string::npos) << "boss names are found by lower-case \"boss\"";
        }
        helicopters += LevelConfig::IsHelicopterLevel(name) ? 1 : 0;
        motos += LevelConfig::IsMotoLevel(name) ? 1 : 0;
    }
    // Lower bounds, not exact counts, leave room for more levels in the list.
    EXPECT_GE(bosses, 2);
    EXPECT_GE(helicopters, 1);
    EXPECT_GE(motos, 1);
    EXPECT_TRUE(LevelConfig::IsBossLevel(list.levels.back()));  // every run through the list ends on a boss
    EXPECT_TRUE(list.loadFromCache);
}

TEST_F(ContentConfigTest, PetsDailyRewardsAndFeatureUnlocks) {
    const auto pets = ContentRecord<PetConfig>("pets.json");
    // GetSkinInfo falls back to the first entry when nothing matches, so the returned skin is
    // compared, not just the call made. The skill check below compares ids for the same reason.
    EXPECT_EQ(pets.GetSkinInfo(1).skin, 1);
    for (const PetSkinConfig& s : pets.skins) {
        EXPECT_EQ(s.id, s.skin);
        // The time must be positive; a record of zeros is what an empty configuration returns.
        EXPECT_GT(s.time, 0);
    }
    for (int skill : {0, 1, 2}) EXPECT_EQ(pets.GetSkillConfig(skill).id, skill);

    const auto daily = ContentRecord<DailyRewardConfigObject>("daily-reward.json");
    for (int week : {1, 2, 3}) {
        const auto rewards = daily.GetWeekRewards(week);
        ASSERT_TRUE(rewards) << "week " << week;
        EXPECT_EQ(rewards->dayRewards.size(), 7u);
        for (const DayRewardConfig& day : rewards->dayRewards) {
            // Only a day that gives pieces of a fixed weapon has an id to check; a random weapon
            // or a quantity of 0 is skipped.
            if (!day.weapon.isRandomWeapon && day.weapon.puzzleQuantity > 0)
                ExpectWeapon(day.weapon.idWeapon, "daily reward");
        }
    }

    const auto features = ContentRecord<FeatureUnlock>("feature-unlock.json");
    for (int level : {features.luckySpin.levelUnlock, features.weapon.levelUnlock, features.shop.levelUnlock,
                      features.chest.levelUnlock, features.challenge.levelUnlock, features.autoFire.levelUnlock}) {
        // -1 is allowed as a level, while the default of -100 fails.
        EXPECT_GE(level, -1);
    }
}

TEST_F(ContentConfigTest, ChallengeLevelsHaveEveryDifficulty) {
    const auto challenge = ContentRecord<ChallengeConfigObject>("challenge.json");
    ASSERT_FALSE(challenge.challengeLevel.empty());
    for (size_t i = 0; i < challenge.challengeLevel.size(); ++i) {
        const ChallengeLevelInfo& level = challenge.challengeLevel[i];
        // Levels are numbered from 0 as text, so the entry at index 2 must be called "2".
        EXPECT_EQ(level.level, std::to_string(i));
        // Stops the test on a wrong size, because the loop below indexes entries 0 to 2 directly.
        ASSERT_EQ(level.levelInfo.size(), 3u);
        for (int t = 0; t < 3; ++t) {
            // The position of an entry must equal the numeric value of its difficulty; reordering
            // the entries in the file breaks this.
            EXPECT_EQ(static_cast<int>(level.levelInfo[t].challengeType), t);
            EXPECT_TRUE(LevelConfig::IsCatalogKeyName("level-challenge-" + level.levelInfo[t].name));
        }
        EXPECT_FALSE(games.GetBossChallengeAvatar(level.avatarBoss).empty()) << level.avatarBoss;
    }
    for (BoosterType b : {BoosterType::DamageUp, BoosterType::HealOnKill, BoosterType::HealFull, BoosterType::Heal20,
                          BoosterType::Heal50}) {
        EXPECT_TRUE(challenge.GetBoosterChallenge(b)) << static_cast<int>(b);
    }
    for (ChallengeType t : {ChallengeType::Easy, ChallengeType::Medium, ChallengeType::Hard}) {
        EXPECT_GT(challenge.GetBonusCompleteWave(t), 0);
    }
}

// Checks that each world has rooms with usable catalog keys and refers to configured weapons, then
// that each booster has its own data.
TEST_F(ContentConfigTest, AutoFireWorldsBoostersAndSupplies) {
    const auto autoFire = ContentRecord<AutoFireConfig>("auto-fire.json");
    ASSERT_FALSE(autoFire.worlds.empty());
    for (const AutoFireWorldData& world : autoFire.worlds) {
        SCOPED_TRACE(world.name);
        EXPECT_FALSE(world.levelPaths.empty());
        for (const std::string& room : world.levelPaths)
            EXPECT_TRUE(LevelConfig::IsCatalogKeyName("level-auto-fire-" + room));
        ExpectWeapon(world.reward.pieceWeaponId, "world reward");
        // Despite its name, firstWeaponIndex is checked as a weapon id, not as a position in the
        // list.
        ExpectWeapon(world.firstWeaponIndex, "first-room trial gun");
        EXPECT_GT(world.reward.amount, 0);
    }
    // Walks the enum by number from 0 to Critical. A booster type placed after Critical would not
    // be covered until this bound is moved.
    for (int b = 0; b <= static_cast<int>(BoosterType::Critical); ++b) {
        // Comparing the type in the returned record catches a lookup that answers with some other
        // booster's data.
        EXPECT_EQ(static_cast<int>(autoFire.GetBoosterData(static_cast<BoosterType>(b)).booster), b) << "booster " << b;
    }
    EXPECT_EQ(autoFire.GetSupplyData(BoosterType::HealFull).type, BoosterType::HealFull);
    EXPECT_EQ(autoFire.GetSupplyData(BoosterType::Tanker).type, BoosterType::Tanker);
    // A set counts each type once, however many levels it has, so the size is the number of
    // different stats.
    std::set<StatsType> stats;
    for (const StatsLevel& s : autoFire.statsLevels) stats.insert(s.type);
    EXPECT_EQ(stats.size(), 3u);
}

}  // namespace
