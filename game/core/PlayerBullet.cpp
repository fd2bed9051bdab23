/*
 * Moves a bullet with a linear tween from the gun to the end of its range and lets trigger
 * contacts end the flight earlier. Init fixes damage, look, size and path in one go, after which
 * the tween's completion and the contacts compete to finish the bullet. The shared m_exploded flag
 * lets only the first of them do so. Collide spawns the impact effect and destroys the object,
 * while a bullet without area damage that reaches its range simply disappears.
 */
#include "game/core/PlayerBullet.h"

#include "engine/anim/TransformTweens.h"
#include "engine/anim/Tweens.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/physics/Collider2D.h"
#include "game/core/BulletObstacles.h"
#include "game/core/GameController.h"
#include "game/core/ObjectBase.h"
#include "game/core/PlayerBulletExplosion.h"
#include "game/frame/ConfigLoader.h"
#include "game/frame/MainModel.h"

namespace game {

void PlayerBullet::Fields(engine::FieldVisitor& v) {
    v.Field("m_damage", m_damage);
    v.Field("m_throughCounter", m_throughCounter);
}

void PlayerBullet::Init(engine::Vector2 direction, const WeaponInfo& info) {
    m_throughCounter = 0;
    // Must be stored before AttachLook, which picks the look by m_info.id.
    m_info = info;
    m_damage = info.damage + MainModel::GetDamageUpChallenge(info.damage);
    AttachLook();
    transform().SetLocalScale({info.bulletSize, info.bulletSize, info.bulletSize});

    const engine::Vector2 unit = direction.normalized();
    const float length = info.range * GetRatioRange();
    const engine::Vector3 start = transform().position();
    const engine::Vector3 end{start.x + unit.x * length, start.y + unit.y * length, start.z};
    // The flight time leaves out the mode's range factor: longer ranges fly faster.
    const float seconds = info.moveSpeed > 0.0f ? info.range / info.moveSpeed : 0.0f;
    engine::TransformTweens::DOMove(transform(), end, seconds).SetEase(engine::Ease::Linear).OnComplete([this] {
        OnFlightComplete();
    });
}

// The weapon's look is a child; its circle, when it has one, sizes the bullet's own trigger.
void PlayerBullet::AttachLook() {
    const GameConfigObject* config = ConfigLoader::Games();
    if (!config) return;
    if (engine::GameObject* look = PlayerBulletExplosion::AttachLook(*this, config->GetBulletTemplate(m_info.id)))
        look->SetActive(true);
}

float PlayerBullet::GetRatioRange() {
    if (MainModel::IsHelicopter()) return 2.0f;
    if (MainModel::IsMoto()) return 1.5f;
    return 1.0f;
}

void PlayerBullet::OnFlightComplete() {
    if (m_exploded) return;
    if (engine::Mathf::Approximately(m_info.explodeAoe, 0.0f)) {
        // Set before Destroy, so a contact that still arrives is ignored.
        m_exploded = true;
        engine::Destroy(&gameObject());
        return;
    }
    Collide();
}

void PlayerBullet::OnTriggerEnter2D(engine::Collider2D& other) {
    if (m_exploded) return;
    if (ObjectBase* target = other.GetComponentInParent<ObjectBase>()) {
        // A dead target neither stops the bullet nor uses up a pass-through.
        if (target->isDead()) return;
        target->Hurt(m_damage);
        GameController::ShakeCameraCustomLoop(SHAKE_FORCE, SHAKE_SECONDS);
        // With passThrough 2, the first and second targets are hurt and passed, and the third is
        // hurt and ends the bullet: passThrough + 1 hits in all.
        if (m_throughCounter < m_info.passThrough) {
            ++m_throughCounter;
            return;
        }
    }
    if (BulletObstacles::BreakDoor(other, m_damage)) GameController::ShakeCameraCustomLoop(SHAKE_FORCE, SHAKE_SECONDS);
    // An opened hidden tile lets the bullet fly on; other contacts that get this far end it.
    if (BulletObstacles::IsOpenHiddenTile(other)) return;
    Collide();
    PlayerBulletExplosion::PlayImpactSound(m_info.id, transform().position());
}

void PlayerBullet::Collide() {
    if (m_exploded) return;
    m_exploded = true;
    PlayerBulletExplosion::Spawn(m_info, m_damage, transform().parent(), transform().position());
    engine::Destroy(&gameObject());
}

// The tween's callback holds a raw pointer to this bullet, so the tween must not outlive it.
void PlayerBullet::OnDestroy() { engine::Tweens::Kill(transform()); }

}  // namespace game
