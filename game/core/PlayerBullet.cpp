#include "game/core/PlayerBullet.h"

#include "engine/anim/TransformTweens.h"
#include "engine/anim/Tweens.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/platform/Log.h"
#include "game/core/BulletObstacles.h"
#include "game/core/GameController.h"
#include "game/core/ObjectBase.h"
#include "game/core/PlayerBulletExplosion.h"
#include "game/frame/ConfigLoader.h"
#include "game/frame/GameConstant.h"
#include "game/frame/MainModel.h"
#include "game/frame/SoundManager.h"

namespace game {

namespace {

engine::GameObject* Make(const std::string& address, engine::Transform* under) {
    if (address.empty()) return nullptr;
    std::string error;
    engine::GameObject* made = engine::AssetCatalog::Main().Instantiate(address, under, &error);
    if (!made) engine::Log::Warning("PlayerBullet: cannot make '" + address + "': " + error);
    return made;
}

}  // namespace

void PlayerBullet::Fields(engine::FieldVisitor& v) {
    v.Field("m_damage", m_damage);
    v.Field("m_throughCounter", m_throughCounter);
}

void PlayerBullet::Init(engine::Vector2 direction, const WeaponInfo& info) {
    m_throughCounter = 0;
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
    engine::GameObject* look = Make(config->GetBulletTemplate(m_info.id), &transform());
    if (!look) return;
    look->transform().SetLocalPosition(engine::Vector3::zero());
    look->transform().SetLocalRotationZ(0.0f);
    look->transform().SetLocalScale(engine::Vector3::one());
    look->SetActive(true);
    auto* shape = look->GetComponent<engine::CircleCollider2D>();
    auto* own = GetComponent<engine::CircleCollider2D>();
    if (shape && own) {
        own->SetOffset(shape->offset());
        own->SetRadius(shape->radius());
        shape->SetEnabled(false);
    }
}

float PlayerBullet::GetRatioRange() {
    if (MainModel::IsHelicopter()) return 2.0f;
    if (MainModel::IsMoto()) return 1.5f;
    return 1.0f;
}

void PlayerBullet::OnFlightComplete() {
    if (m_exploded) return;
    if (engine::Mathf::Approximately(m_info.explodeAoe, 0.0f)) {
        m_exploded = true;
        engine::Destroy(&gameObject());
        return;
    }
    Collide();
}

void PlayerBullet::OnTriggerEnter2D(engine::Collider2D& other) {
    if (m_exploded) return;
    if (ObjectBase* target = other.GetComponentInParent<ObjectBase>()) {
        if (target->isDead()) return;
        target->Hurt(m_damage);
        GameController::ShakeCameraCustomLoop(SHAKE_FORCE, SHAKE_SECONDS);
        if (m_throughCounter < m_info.passThrough) {
            ++m_throughCounter;
            return;
        }
    }
    if (BulletObstacles::BreakDoor(other, m_damage)) GameController::ShakeCameraCustomLoop(SHAKE_FORCE, SHAKE_SECONDS);
    if (BulletObstacles::IsOpenHiddenTile(other)) return;
    Collide();
    const GameConfigObject* config = ConfigLoader::Games();
    const std::string clip = config ? config->GetBulletClipExplosion(m_info.id) : std::string();
    if (!clip.empty()) {
        const engine::Vector3 at = transform().position();
        SoundManager::PlaySound3D(clip, SOUND_DISTANCE, false, engine::Vector2(at.x, at.y));
    }
}

void PlayerBullet::Collide() {
    if (m_exploded) return;
    m_exploded = true;
    const GameConfigObject* config = ConfigLoader::Games();
    if (engine::GameObject* effect =
            config ? Make(config->GetBulletEffect(m_info.id), transform().parent()) : nullptr) {
        effect->transform().SetPosition(transform().position());
        effect->transform().SetLocalScale({m_info.effectSize, m_info.effectSize, m_info.effectSize});
        effect->SetActive(true);
        if (auto* explosion = effect->GetComponent<PlayerBulletExplosion>())
            explosion->Init(m_info.explodeAoe, m_damage);
        engine::Destroy(effect, EFFECT_SECONDS);
    }
    engine::Destroy(&gameObject());
}

void PlayerBullet::OnDestroy() { engine::Tweens::Kill(transform()); }

}  // namespace game
