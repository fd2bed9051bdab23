#include "game/frame/GameConfigObject.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/Log.h"
#include "game/frame/RemoteConfig.h"

namespace game {

namespace {

WeaponInfo Merge(const WeaponInfo& old, const WeaponInfo& remote) {
    auto whole = [](int fresh, int kept) { return fresh >= 1 ? fresh : kept; };
    auto decimal = [](float fresh, float kept) { return fresh > 0.0f ? fresh : kept; };
    WeaponInfo merged = old;
    merged.damage = whole(remote.damage, old.damage);
    merged.totalAmmo = whole(remote.totalAmmo, old.totalAmmo);
    merged.rays = whole(remote.rays, old.rays);
    merged.passThrough = whole(remote.passThrough, old.passThrough);
    merged.fireSpeed = decimal(remote.fireSpeed, old.fireSpeed);
    merged.moveSpeed = decimal(remote.moveSpeed, old.moveSpeed);
    merged.range = decimal(remote.range, old.range);
    merged.explodeAoe = decimal(remote.explodeAoe, old.explodeAoe);
    merged.angle = decimal(remote.angle, old.angle);
    merged.effectSize = decimal(remote.effectSize, old.effectSize);
    merged.bulletSize = decimal(remote.bulletSize, old.bulletSize);
    return merged;
}

std::string FindSprite(const std::vector<std::string>& sprites, const std::string& name) {
    auto it = std::find(sprites.begin(), sprites.end(), name);
    return it == sprites.end() ? std::string() : *it;
}

}  // namespace

void GameConfigObject::HoldToLimits(WeaponInfo& weapon, std::string_view source) {
    auto warn = [&](const char* what, const std::string& was, const std::string& used) {
        engine::Log::Warning(std::string(source) + ": weapon '" + weapon.name + "' (id " + std::to_string(weapon.id) +
                             "): " + what + " " + was + " is out of range; " + used + " is used");
    };
    auto whole = [&](const char* what, int& value, int most) {
        const int held = std::clamp(value, 0, most);
        if (held != value) warn(what, std::to_string(value), std::to_string(held));
        value = held;
    };
    auto decimal = [&](const char* what, float& value, float most) {
        const float held = std::isnan(value) ? most : std::clamp(value, 0.0f, most);
        if (!(held == value)) warn(what, std::to_string(value), std::to_string(held));
        value = held;
    };
    whole("damage", weapon.damage, WeaponInfo::MAX_DAMAGE);
    whole("totalAmmo", weapon.totalAmmo, WeaponInfo::MAX_TOTAL_AMMO);
    whole("rays", weapon.rays, WeaponInfo::MAX_RAYS);
    whole("passThrough", weapon.passThrough, WeaponInfo::MAX_PASS_THROUGH);
    decimal("fireSpeed", weapon.fireSpeed, WeaponInfo::MAX_FIRE_SPEED);
    decimal("moveSpeed", weapon.moveSpeed, WeaponInfo::MAX_MOVE_SPEED);
    decimal("range", weapon.range, WeaponInfo::MAX_RANGE);
    decimal("explodeAoe", weapon.explodeAoe, WeaponInfo::MAX_EXPLODE_AOE);
    decimal("angle", weapon.angle, WeaponInfo::MAX_ANGLE);
    decimal("effectSize", weapon.effectSize, WeaponInfo::MAX_SCALE);
    decimal("bulletSize", weapon.bulletSize, WeaponInfo::MAX_SCALE);
}

void GameConfigObject::CheckWeapons() {
    for (WeaponInfo& weapon : weapons) {
        HoldToLimits(weapon, "game configuration");
        auto check = [&weapon](const char* what, float& value, float fallback) {
            if (value > 0.0f) return;
            engine::Log::Warning("Weapon '" + weapon.name + "' (id " + std::to_string(weapon.id) + "): " + what + " " +
                                 std::to_string(value) + " rejected; " + std::to_string(fallback) + " is used");
            value = fallback;
        };
        check("fireSpeed", weapon.fireSpeed, WeaponInfo::DEFAULT_FIRE_SPEED);
        check("moveSpeed", weapon.moveSpeed, WeaponInfo::DEFAULT_MOVE_SPEED);
        check("range", weapon.range, WeaponInfo::DEFAULT_RANGE);
    }
}

std::optional<WeaponInfo> GameConfigObject::GetWeapon(int weaponId) const {
    auto it =
        std::find_if(weapons.begin(), weapons.end(), [weaponId](const WeaponInfo& w) { return w.id == weaponId; });
    if (it == weapons.end()) return std::nullopt;
    auto remote = RemoteConfig::weaponStats.find(weaponId);
    if (remote == RemoteConfig::weaponStats.end()) return *it;
    return Merge(*it, remote->second);
}

const BulletTemplate* GameConfigObject::FindBullet(int weaponId) const {
    for (const BulletTemplate& b : m_bulletTemplates) {
        if (b.id == weaponId) return &b;
    }
    return nullptr;
}

std::string GameConfigObject::GetBulletTemplate(int weaponId) const {
    const BulletTemplate* b = FindBullet(weaponId);
    return b ? b->bullet : std::string();
}

std::string GameConfigObject::GetBulletEffect(int weaponId) const {
    const BulletTemplate* b = FindBullet(weaponId);
    return b ? b->effect : std::string();
}

std::string GameConfigObject::GetBulletClipFire(int weaponId) const {
    const BulletTemplate* b = FindBullet(weaponId);
    return b ? b->clipFire : std::string();
}

std::string GameConfigObject::GetBulletClipExplosion(int weaponId) const {
    const BulletTemplate* b = FindBullet(weaponId);
    return b ? b->clipExplosion : std::string();
}

std::string GameConfigObject::GetPlayerAvatar(int skinId) const {
    return FindSprite(m_playerAvatars, "avatar-" + std::to_string(skinId));
}

std::string GameConfigObject::GetWeaponAvatar(int weaponId) const {
    return FindSprite(m_weaponAvatars, "weapon-" + std::to_string(weaponId));
}

std::string GameConfigObject::GetBossChallengeAvatar(std::string_view bossName) const {
    std::string name(bossName);
    std::replace(name.begin(), name.end(), '_', '-');
    for (const std::string& sprite : m_bossChallengeAvatars) {
        if (sprite == name) return sprite;
        if (name == "boss") return m_bossAvatars.empty() ? std::string() : m_bossAvatars.front();
    }
    return {};
}

std::optional<TeamInfo> GameConfigObject::GetTeam(int id) const {
    for (const TeamInfo& t : teams) {
        if (t.id == id) return t;
    }
    return std::nullopt;
}

}  // namespace game
