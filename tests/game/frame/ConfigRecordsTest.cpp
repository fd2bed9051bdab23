/*
 * Checks how configuration records answer lookups, merge remote values and hold out-of-range
 * numbers, using small records built in the tests. A test fills a record's public lists or parses
 * a text, then queries it and compares the answer, including the answer for an id that is absent.
 * Weapon limits are applied to a record in place, while GetWeapon hands back a merged copy and
 * leaves the configured list alone. RemoteConfig::weaponStats and the MainModel members are
 * static, so a test sets the values it depends on before it queries them.
 */
#include <climits>
#include <limits>

#include "FrameFixture.h"
#include "engine/platform/LogCapture.h"
#include "game/frame/GameConfigObject.h"
#include "game/frame/MainModel.h"
#include "game/frame/PetConfig.h"
#include "game/frame/RemoteConfig.h"
#include "game/frame/StoreConfig.h"
#include "game/frame/WeaponOrderConfigObject.h"

using namespace game;
using engine::LogType;

namespace {

// Adds nothing to the fixture; the derived name gives these tests a suite of their own.
class ConfigRecordsTest : public game_tests::FrameFixture {};

// Builds a weapon whose stats lie within the limits, so a test can push one stat out of range and
// know that any warning comes from it. The name follows the id: id 4 gives "gun-4", which the log
// checks look for.
WeaponInfo Weapon(int id, int damage, float fireSpeed) {
    WeaponInfo w;
    w.name = "gun-" + std::to_string(id);
    w.id = id;
    w.damage = damage;
    w.totalAmmo = 20;
    w.fireSpeed = fireSpeed;
    w.moveSpeed = 10.0f;
    w.range = 8.0f;
    w.rays = 1;
    return w;
}

// GetWeapon finds the configured entry by id, then lays a remote stat over it where that stat is
// usable. Here fireSpeed goes from 0.3 to 0.5 and rays from 1 to 3, while damage 0 and range -1
// are passed over, leaving 12 and 8.
TEST_F(ConfigRecordsTest, RemoteStatsMergeOverTheConfiguredWeapon) {
    GameConfigObject config;
    config.weapons = {Weapon(4, 12, 0.3f), Weapon(5, 9, 2.0f)};
    EXPECT_EQ(config.GetWeapon(4)->damage, 12);
    EXPECT_FALSE(config.GetWeapon(99));

    WeaponInfo remote;
    remote.name = "renamed";
    remote.id = 4;
    remote.damage = 0;  // below 1: the configured value stays
    remote.fireSpeed = 0.5f;
    remote.rays = 3;
    remote.range = -1.0f;  // not above 0: stays
    // The overlay is keyed by weapon id, so weapon 5 is expected to come back exactly as
    // configured.
    RemoteConfig::weaponStats[4] = remote;

    const std::optional<WeaponInfo> merged = config.GetWeapon(4);
    ASSERT_TRUE(merged);
    // The name is not among the merged members, so the remote "renamed" has no effect.
    EXPECT_EQ(merged->name, "gun-4");
    EXPECT_EQ(merged->damage, 12);
    EXPECT_FLOAT_EQ(merged->fireSpeed, 0.5f);
    EXPECT_EQ(merged->rays, 3);
    EXPECT_FLOAT_EQ(merged->range, 8.0f);
    EXPECT_EQ(merged->totalAmmo, 20);
    EXPECT_FLOAT_EQ(config.weapons[0].fireSpeed, 0.3f);  // the configured entry is never changed
    EXPECT_FLOAT_EQ(config.GetWeapon(5)->fireSpeed, 2.0f);
}

// A weapon record (shipped, or sent by the server) whose numbers size the work of a volley or
// a bullet: each stat is held to what a frame can run, logged with the weapon's name.
TEST_F(ConfigRecordsTest, WeaponStatsBeyondWhatAFrameCanRunAreHeldToTheirLimits) {
    const float huge = 1e30f, inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Whole {
        const char* stat;
        // A pointer to member lets one loop write and read back a different stat for each row.
        int WeaponInfo::*field;
        int most;
    };
    const Whole wholes[] = {{"damage", &WeaponInfo::damage, WeaponInfo::MAX_DAMAGE},
                            {"totalAmmo", &WeaponInfo::totalAmmo, WeaponInfo::MAX_TOTAL_AMMO},
                            {"rays", &WeaponInfo::rays, WeaponInfo::MAX_RAYS},
                            {"passThrough", &WeaponInfo::passThrough, WeaponInfo::MAX_PASS_THROUGH}};
    for (const Whole& w : wholes) {
        // Too large a value drops to the stat's maximum and a negative one rises to 0, so -1 and
        // INT_MIN end up the same.
        for (const auto& [given, held] : {std::pair{INT_MAX, w.most}, std::pair{INT_MIN, 0}, std::pair{-1, 0}}) {
            SCOPED_TRACE(std::string(w.stat) + " " + std::to_string(given));
            WeaponInfo weapon = Weapon(4, 12, 1.0f);
            weapon.*w.field = given;
            // The capture lives for one pass, so a warning from an earlier stat or value cannot
            // satisfy the check below.
            engine::LogCapture log;
            GameConfigObject::HoldToLimits(weapon, "test");
            EXPECT_EQ(weapon.*w.field, held);
            EXPECT_TRUE(log.Contains(LogType::Warning, std::string("'gun-4' (id 4): ") + w.stat));
        }
    }
    struct Decimal {
        const char* stat;
        float WeaponInfo::*field;
        float most;
    };
    // effectSize and bulletSize share one limit, MAX_SCALE.
    const Decimal decimals[] = {{"fireSpeed", &WeaponInfo::fireSpeed, WeaponInfo::MAX_FIRE_SPEED},
                                {"moveSpeed", &WeaponInfo::moveSpeed, WeaponInfo::MAX_MOVE_SPEED},
                                {"range", &WeaponInfo::range, WeaponInfo::MAX_RANGE},
                                {"explodeAoe", &WeaponInfo::explodeAoe, WeaponInfo::MAX_EXPLODE_AOE},
                                {"angle", &WeaponInfo::angle, WeaponInfo::MAX_ANGLE},
                                {"effectSize", &WeaponInfo::effectSize, WeaponInfo::MAX_SCALE},
                                {"bulletSize", &WeaponInfo::bulletSize, WeaponInfo::MAX_SCALE}};
    for (const Decimal& d : decimals) {
        // NaN is expected at the maximum, like infinity. Every ordered comparison with NaN is
        // false, so a clamp written only as "if above, if below" would let it through. The pairs
        // must all deduce to the same type, hence 0.0f and not 0.
        for (const auto& [given, held] :
             {std::pair{huge, d.most}, std::pair{inf, d.most}, std::pair{nan, d.most}, std::pair{-huge, 0.0f}}) {
            SCOPED_TRACE(std::string(d.stat) + " " + std::to_string(given));
            WeaponInfo weapon = Weapon(4, 12, 1.0f);
            weapon.*d.field = given;
            GameConfigObject::HoldToLimits(weapon, "test");
            // Exact comparison is right for these floats, because the result is the limit or zero
            // itself and not a computed value.
            EXPECT_EQ(weapon.*d.field, held);
        }
    }
    WeaponInfo shipped = Weapon(4, 12, 1.0f);
    engine::LogCapture quiet;
    GameConfigObject::HoldToLimits(shipped, "test");
    EXPECT_EQ(quiet.Count(LogType::Warning), 0) << "values within the limits are left alone";

    // The configuration's own check applies them, and so does the remote record's parse (below).
    GameConfigObject config;
    // Both stats are out of range at once, and CheckWeapons has to correct them in the stored
    // list, not in a copy.
    config.weapons = {Weapon(4, INT_MAX, huge)};
    config.CheckWeapons();
    EXPECT_EQ(config.weapons[0].damage, WeaponInfo::MAX_DAMAGE);
    EXPECT_EQ(config.weapons[0].fireSpeed, WeaponInfo::MAX_FIRE_SPEED);
}

// Avatars are matched by the number in their name and not by position: the list holds two player
// avatars, yet number 2 finds nothing and gives an empty string.
TEST_F(ConfigRecordsTest, SpriteAndTemplateLookups) {
    GameConfigObject config;
    config.m_playerAvatars = {"avatar-1", "avatar-3"};
    config.m_weaponAvatars = {"weapon-7"};
    config.m_bossAvatars = {"avatar-boss-1", "avatar-boss-2"};
    config.m_bossChallengeAvatars = {"boss-2", "boss-3"};
    BulletTemplate first{7, "bullet-a", "impact-a", "fire-a", "boom-a"};
    // Shares id 7 with the first template on purpose: each bullet lookup below must answer from
    // the first match.
    BulletTemplate second{7, "bullet-b", "impact-b", "fire-b", "boom-b"};
    config.m_bulletTemplates = {first, second};
    TeamInfo team;
    team.id = 2;
    team.skin2 = 6;
    config.teams = {team};

    EXPECT_EQ(config.GetPlayerAvatar(3), "avatar-3");
    EXPECT_EQ(config.GetPlayerAvatar(2), "");
    EXPECT_EQ(config.GetWeaponAvatar(7), "weapon-7");
    EXPECT_EQ(config.GetBulletTemplate(7), "bullet-a");
    EXPECT_EQ(config.GetBulletPrefab(7), "bullet-a");
    EXPECT_EQ(config.GetBulletEffect(7), "impact-a");
    EXPECT_EQ(config.GetBulletClipFire(7), "fire-a");
    EXPECT_EQ(config.GetBulletClipExplosion(7), "boom-a");
    EXPECT_EQ(config.GetBulletTemplate(8), "");
    EXPECT_EQ(config.GetTeam(2)->skin2, 6);
    EXPECT_FALSE(config.GetTeam(3));

    // The underscore form "boss_3" finds the avatar "boss-3". Plain "boss" takes the first main
    // boss avatar, whereas an unknown number such as 9 gives an empty string without that
    // fallback.
    EXPECT_EQ(config.GetBossChallengeAvatar("boss_3"), "boss-3");
    EXPECT_EQ(config.GetBossChallengeAvatar("boss"), "avatar-boss-1");
    EXPECT_EQ(config.GetBossChallengeAvatar("boss-9"), "");
    config.m_bossAvatars.clear();
    EXPECT_EQ(config.GetBossChallengeAvatar("boss"), "");  // no main boss avatar to fall back on
}

// A weapon unlocks once those listed before it in its group are in unlockWeapons. With {1, 2}
// owned weapon 3 is open; with {1} it is blocked by weapon 2, which is itself open. Weapon 5 heads
// its group and needs nothing.
TEST_F(ConfigRecordsTest, WeaponOrderUnlocksInGroupOrder) {
    WeaponOrderConfigObject order;
    order.weaponOrder = {{"Pistol I, Pistol II, Pistol III", {{1, "Pistol I"}, {2, "Pistol II"}, {3, "Pistol III"}}},
                         {"Rifle I, Rifle II", {{5, "Rifle I"}, {6, "Rifle II"}}}};
    MainModel::unlockWeapons = {1, 2};
    EXPECT_TRUE(order.CanUnlock(3, "Pistol III"));
    MainModel::unlockWeapons = {1};
    EXPECT_FALSE(order.CanUnlock(3, "Pistol III"));
    EXPECT_TRUE(order.CanUnlock(2, "Pistol II"));
    EXPECT_TRUE(order.CanUnlock(5, "Rifle I"));
    EXPECT_FALSE(order.CanUnlock(5, "Pistol II"));  // not listed in the group that name finds
    EXPECT_FALSE(order.CanUnlock(6, "Shotgun"));    // no group
    EXPECT_TRUE(order.CanUnlock(1, "Shotgun"));     // weapon 1 always
    EXPECT_EQ(order.GetGroup("Rifle II")->orderInfos.size(), 2u);
}

TEST_F(ConfigRecordsTest, PetLookupsFallBackToTheFirstEntry) {
    PetConfig pets;
    pets.skins = {{1, 1, 1, 60}, {2, 5, 1, 30}};
    pets.skills = {{0, "Buddy", "", 0}, {2, "Heart", "", 5}};
    // The second number of an entry is the skin and the last one the time, so skin 5 selects the
    // entry with id 2.
    EXPECT_EQ(pets.GetSkinInfo(5).time, 30);
    EXPECT_EQ(pets.GetSkinInfo(2).time, 60);  // looked up by skin, not id
    EXPECT_EQ(pets.GetSkillConfig(2).ads, 5);
    EXPECT_EQ(pets.GetSkillConfig(7).title, "Buddy");

    // With no first entry to fall back on, the lookups return a record of zeros.
    PetConfig empty;
    EXPECT_EQ(empty.GetSkinInfo(1).time, 0);
    EXPECT_EQ(empty.GetSkillConfig(1).ads, 0);
    // The log covers the whole test: the four lookups without a match add up to two warnings.
    EXPECT_EQ(m_log.Count(LogType::Warning), 2);
}

TEST_F(ConfigRecordsTest, StoreTextIgnoresUnknownMembersAndKeepsDefaultsForAbsentOnes) {
    StoreConfig store;
    // Unknown members stand at both depths, "extra" inside an entry and "promo" at the top, and
    // neither makes the parse fail.
    ASSERT_TRUE(engine::JsonRecord::FromText(
        R"({"coin_skins":[{"id":1,"skin":4,"price":900,"extra":true}],"promo":"spring","premium_weapons_id":[3,4]})",
        store, "store"));
    ASSERT_EQ(store.coin_skins.size(), 1u);
    EXPECT_EQ(store.coin_skins[0].skin, 4);
    EXPECT_EQ(store.coin_skins[0].level, 0);
    EXPECT_TRUE(store.coin_weapons.empty());
    EXPECT_EQ(store.premium_weapons_id, (std::vector<int>{3, 4}));

    m_log.Clear();
    EXPECT_FALSE(engine::JsonRecord::FromText("not json", store, "store"));
    // A text that cannot be parsed leaves the record as it was, so the skin read earlier is still
    // there.
    EXPECT_EQ(store.coin_skins.size(), 1u);
}

TEST_F(ConfigRecordsTest, BrokenConfigTextsLeaveAnEmptyButUsableConfiguration) {
    // One text is malformed and the other is valid JSON but an array. Loading still finishes and
    // sets configLoaded.
    MainModel::LoadConfig("{broken", "[]");
    EXPECT_TRUE(MainModel::configLoaded);
    EXPECT_TRUE(MainModel::storeConfig.coin_skins.empty());
    // -1 is the answer when the store offers no coin skin.
    EXPECT_EQ(MainModel::GetUnlockCoinSkin(), -1);
    EXPECT_EQ(MainModel::petInfo.step_time, 0);  // no pet skin: no mining, no crash
    EXPECT_EQ(MainModel::totalHeart, 3);
    EXPECT_GE(m_log.Count(LogType::Error), 2);
}

TEST_F(ConfigRecordsTest, DailyRewardWeeksByNumber) {
    DailyRewardConfigObject daily;
    WeekRewardConfig week;
    week.week = 2;
    week.dayRewards.resize(7);
    daily.m_rewards = {week};
    EXPECT_EQ(daily.GetWeekRewards(2)->dayRewards.size(), 7u);
    // Weeks are matched by their number, not their position, and there is no fallback to the first
    // entry as there is for pets.
    EXPECT_FALSE(daily.GetWeekRewards(1));
}

}  // namespace
