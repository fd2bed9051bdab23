/*
 * Flies a bullet in a straight line by tween and ends it once, either at the end of its range or
 * at the first obstacle. Init must come first: it stores the weapon, dresses the bullet and starts
 * the tween. OnFlightEnd and OnHit both lead to Burst, and m_done keeps a second ending from
 * having any effect.
 */
#include "game/core/BulletDummy.h"

#include <string>

#include "engine/anim/TransformTweens.h"
#include "engine/anim/Tween.h"
#include "engine/anim/Tweens.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "game/core/BulletObstacles.h"
#include "game/frame/ConfigLoader.h"
#include "game/frame/GameConstant.h"
#include "game/frame/SoundManager.h"

namespace game {

void BulletDummy::Init(engine::Vector2 direction, float range, const WeaponInfo& info) {
    m_info = info;
    m_hasWeapon = true;
    const GameConfigObject* config = ConfigLoader::Games();
    const std::string look = config ? config->GetBulletTemplate(info.id) : std::string();
    if (!look.empty()) {
        if (engine::GameObject* shape = engine::AssetCatalog::Main().Instantiate(look, &transform())) {
            shape->transform().SetLocalPosition({});
            shape->transform().SetLocalRotationZ(0.0f);
            shape->transform().SetLocalScale({1.0f, 1.0f, 1.0f});
            // Takes the hit circle from the weapon's shape, because the bullet's own collider
            // would otherwise keep a size unrelated to its look.
            auto* from = shape->GetComponent<engine::CircleCollider2D>();
            auto* own = GetComponent<engine::CircleCollider2D>();
            if (from && own) {
                own->SetOffset(from->offset());
                own->SetRadius(from->radius());
            }
        }
    }
    // Scaling the bullet also scales the shape beneath it, which is why the shape itself was reset
    // to 1.
    transform().SetLocalScale({info.bulletSize, info.bulletSize, 1.0f});

    const engine::Vector2 unit = direction.normalized();
    const engine::Vector3 start = transform().position();
    const engine::Vector3 end = start + engine::Vector3{unit.x * range, unit.y * range, 0.0f};
    // A weapon without speed would divide by zero: its bullet arrives at once.
    const float duration = info.moveSpeed > 0.0f ? range / info.moveSpeed : 0.0f;
    // A range of 10 at speed 20 takes 0.5 s. The callback holds a bare this, so the tween must not
    // outlive the bullet; OnDestroy kills it.
    engine::TransformTweens::DOMove(transform(), end, duration).SetEase(engine::Ease::Linear).OnComplete([this] {
        OnFlightEnd();
    });
}

void BulletDummy::OnFlightEnd() {
    if (m_done) return;
    // A weapon without a blast radius vanishes quietly at the end of its range, with no impact
    // effect. With a radius it bursts there, but the explosion sound belongs to OnHit alone.
    if (engine::Mathf::Approximately(m_info.explodeAoe, 0.0f)) {
        m_done = true;
        engine::Destroy(&gameObject());
        return;
    }
    Burst();
}

void BulletDummy::OnTriggerEnter2D(engine::Collider2D& other) { OnHit(other); }

void BulletDummy::OnCollisionEnter2D(const engine::Collision2D& collision) {
    if (engine::Collider2D* other = collision.collider()) OnHit(*other);
}

// The hidden tiles of an open secret area let it through; anything else bursts it.
void BulletDummy::OnHit(engine::Collider2D& other) {
    // Contacts before Init are ignored, since m_info holds no weapon yet.
    if (!m_hasWeapon || m_done) return;
    if (BulletObstacles::IsOpenHiddenTile(other)) return;
    Burst();
    const GameConfigObject* config = ConfigLoader::Games();
    const std::string clip = config ? config->GetBulletClipExplosion(m_info.id) : std::string();
    if (!clip.empty()) {
        // The position is read after Burst has asked for the bullet's destruction, so this relies
        // on Destroy not removing the object at once.
        const engine::Vector3 at = transform().position();
        SoundManager::PlaySound3D(clip, HEARING_DISTANCE, false, engine::Vector2{at.x, at.y});
    }
}

void BulletDummy::Burst() {
    if (m_done) return;
    m_done = true;
    const GameConfigObject* config = ConfigLoader::Games();
    const std::string effect = config ? config->GetBulletEffect(m_info.id) : std::string();
    if (!effect.empty()) {
        // Parented beside the bullet rather than under it, so the effect survives the bullet's
        // removal and lives out its own 0.4 s.
        if (engine::GameObject* made = engine::AssetCatalog::Main().Instantiate(effect, transform().parent())) {
            made->transform().SetPosition(transform().position());
            made->transform().SetLocalScale({m_info.effectSize, m_info.effectSize, 1.0f});
            made->SetActive(true);
            engine::Destroy(made, EFFECT_LIFE);
        }
    }
    engine::Destroy(&gameObject());
}

void BulletDummy::OnDestroy() { engine::Tweens::Kill(transform()); }

}  // namespace game
