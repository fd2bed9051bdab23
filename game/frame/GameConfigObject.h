#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/frame/BulletTemplate.h"
#include "game/frame/SkinInfo.h"
#include "game/frame/TeamInfo.h"
#include "game/frame/WeaponInfo.h"

namespace game {

/// The game configuration: weapons and their bullets, avatars, teams and skins. Sprites,
/// templates and sound clips are held by name. Lookups that find nothing return none (an empty
/// name for sprites, templates and clips).
struct GameConfigObject {
    std::vector<WeaponInfo> weapons;
    std::vector<BulletTemplate> m_bulletTemplates;
    std::vector<std::string> m_playerAvatars;
    std::vector<std::string> m_bossAvatars;
    std::vector<std::string> m_bossChallengeAvatars;
    std::vector<std::string> m_weaponAvatars;
    std::vector<TeamInfo> teams;
    std::vector<SkinInfo> skins;

    /// The configured weapon with the remote stats of RemoteConfig::weaponStats merged over
    /// it: an integer stat is taken from the remote record when it is at least 1, a decimal
    /// stat when it is above 0; name and id stay. None for an unknown id.
    std::optional<WeaponInfo> GetWeapon(int weaponId) const;
    /// The bullet template of the weapon's first bullet entry.
    std::string GetBulletTemplate(int weaponId) const;
    /// Same as GetBulletTemplate.
    std::string GetBulletPrefab(int weaponId) const { return GetBulletTemplate(weaponId); }
    /// The impact effect template of the weapon's first bullet entry.
    std::string GetBulletEffect(int weaponId) const;
    /// The firing clip of the weapon's first bullet entry.
    std::string GetBulletClipFire(int weaponId) const;
    /// The impact clip of the weapon's first bullet entry.
    std::string GetBulletClipExplosion(int weaponId) const;
    /// The player avatar sprite "avatar-<skinId>".
    std::string GetPlayerAvatar(int skinId) const;
    /// The weapon avatar sprite "weapon-<weaponId>".
    std::string GetWeaponAvatar(int weaponId) const;
    /// The challenge boss avatar named like `bossName` with '_' read as '-'; for the name
    /// "boss", the first main boss avatar.
    std::string GetBossChallengeAvatar(std::string_view bossName) const;
    /// A weapon whose fire rate, bullet speed or range is not positive cannot fire (no pass of
    /// the fire animation, a bullet that never arrives, or one that never leaves): each such
    /// value is logged with the weapon's name and replaced by the WeaponInfo default.
    void CheckWeapons();
    /// Holds each stat of a weapon record (shipped or remote) to the WeaponInfo limits: a value
    /// above its limit (or not a number) becomes the limit, a negative one 0, each logged with
    /// `source` and the weapon's name. A stat of 0 stays: a remote record uses it for "keep".
    static void HoldToLimits(WeaponInfo& weapon, std::string_view source);
    /// The first team with that id, or none.
    std::optional<TeamInfo> GetTeam(int id) const;

    void Fields(engine::FieldVisitor& v) {
        v.Field("weapons", weapons);
        v.Field("m_bulletTemplates", m_bulletTemplates);
        v.Field("m_playerAvatars", m_playerAvatars);
        v.Field("m_bossAvatars", m_bossAvatars);
        v.Field("m_bossChallengeAvatars", m_bossChallengeAvatars);
        v.Field("m_weaponAvatars", m_weaponAvatars);
        v.Field("teams", teams);
        v.Field("skins", skins);
    }

private:
    const BulletTemplate* FindBullet(int weaponId) const;
};

}  // namespace game
