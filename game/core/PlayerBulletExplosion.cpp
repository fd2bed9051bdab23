/*
 * Gives a player bullet its look in flight and makes the effect and sound where it ends. Spawn
 * creates the effect and hands radius and damage to Init, after which the effect's trigger hurts
 * the damageable objects it touches until its delayed destruction. AttachLook and PlayImpactSound
 * are static and need no explosion instance. Without a configuration or an address the look,
 * effect or sound is left out and the caller carries on.
 */
#include "game/core/PlayerBulletExplosion.h"

#include "engine/assets/AssetCatalog.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/platform/Log.h"
#include "game/core/ObjectBase.h"
#include "game/frame/ConfigLoader.h"
#include "game/frame/SoundManager.h"
#include "game/frame/WeaponInfo.h"

namespace game {

namespace {

engine::GameObject* Make(const std::string& address, engine::Transform* under) {
    if (address.empty()) return nullptr;
    std::string error;
    engine::GameObject* made = engine::AssetCatalog::Main().Instantiate(address, under, &error);
    if (!made) engine::Log::Warning("PlayerBulletExplosion: cannot make '" + address + "': " + error);
    return made;
}

}  // namespace

void PlayerBulletExplosion::Fields(engine::FieldVisitor& v) {
    v.Field("m_damage", m_damage);
    v.Field("m_aoe", m_aoe);
}

void PlayerBulletExplosion::Init(float aoe, int damage) {
    m_aoe = aoe;
    m_damage = damage;
    if (auto* circle = GetComponent<engine::CircleCollider2D>()) circle->SetRadius(aoe);
}

void PlayerBulletExplosion::OnTriggerEnter2D(engine::Collider2D& other) {
    if (engine::Mathf::Approximately(m_aoe, 0.0f)) return;
    // The touched collider may sit on a child of the damageable object, so the search goes up
    // through its parents.
    if (ObjectBase* target = other.GetComponentInParent<ObjectBase>()) target->Hurt(m_damage);
}

engine::GameObject* PlayerBulletExplosion::AttachLook(engine::Component& bullet, const std::string& address) {
    engine::GameObject* look = Make(address, &bullet.transform());
    if (!look) return nullptr;
    look->transform().SetLocalPosition(engine::Vector3::zero());
    look->transform().SetLocalRotationZ(0.0f);
    look->transform().SetLocalScale(engine::Vector3::one());
    auto* shape = look->GetComponent<engine::CircleCollider2D>();
    auto* own = bullet.GetComponent<engine::CircleCollider2D>();
    // The bullet's trigger takes the offset and radius of the look's circle, which is then
    // switched off so that the two circles do not both report the same target.
    if (shape && own) {
        own->SetOffset(shape->offset());
        own->SetRadius(shape->radius());
        shape->SetEnabled(false);
    }
    return look;
}

void PlayerBulletExplosion::Spawn(const WeaponInfo& weapon, int damage, engine::Transform* parent,
                                  engine::Vector3 position) {
    const GameConfigObject* config = ConfigLoader::Games();
    engine::GameObject* effect = config ? Make(config->GetBulletEffect(weapon.id), parent) : nullptr;
    if (!effect) return;
    effect->transform().SetPosition(position);
    effect->transform().SetLocalScale({weapon.effectSize, weapon.effectSize, weapon.effectSize});
    effect->SetActive(true);
    // An effect without this component is still shown and removed in time; it just gets no damage.
    if (auto* explosion = effect->GetComponent<PlayerBulletExplosion>()) explosion->Init(weapon.explodeAoe, damage);
    engine::Destroy(effect, EFFECT_SECONDS);
}

void PlayerBulletExplosion::PlayImpactSound(int weapon, engine::Vector3 position) {
    const GameConfigObject* config = ConfigLoader::Games();
    const std::string clip = config ? config->GetBulletClipExplosion(weapon) : std::string();
    if (!clip.empty()) SoundManager::PlaySound3D(clip, SOUND_DISTANCE, false, engine::Vector2(position.x, position.y));
}

}  // namespace game
