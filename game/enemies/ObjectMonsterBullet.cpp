/*
 * Carries a bullet along its aim with one linear tween instead of per-frame movement. Init aims it
 * and starts the tween from where it stands, so it must be placed first; the bullet ends either
 * when the tween completes or at its first trigger contact. Until Init sets m_active, contacts are
 * ignored.
 */
#include "game/enemies/ObjectMonsterBullet.h"

#include <cmath>

#include "engine/anim/TransformTweens.h"
#include "engine/anim/Tweens.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "game/core/GameController.h"
#include "game/frame/GameConstant.h"
#include "game/frame/SoundManager.h"

namespace game {

namespace {
constexpr float DIRECTION_EPSILON = 0.00001f;
}  // namespace

void ObjectMonsterBullet::Fields(engine::FieldVisitor& v) {
    v.Field("m_effect", m_effect);
    v.Field("m_audio", m_audio);
}

// The tween works on this transform and must not run on after the bullet is gone.
void ObjectMonsterBullet::OnDestroy() { engine::TransformTweens::DOKill(transform()); }

void ObjectMonsterBullet::Init(int damage, engine::Vector2 direction, float speed) {
    m_active = true;
    m_damage = damage;
    transform().SetRotationZ(std::atan2(direction.y, direction.x) * engine::Mathf::RAD_2_DEG);
    const float length = direction.magnitude();
    const engine::Vector2 n = length > DIRECTION_EPSILON ? direction * (1.0f / length) : engine::Vector2(0, 0);
    const engine::Vector3 from = transform().position();
    // A speed of 0 or less would never arrive: such a bullet ends at once where it is.
    const float seconds = speed > 0.0f ? RANGE / speed : 0.0f;
    engine::Ref<engine::GameObject> self(gameObject());
    // A speed of 20 takes 100 / 20 = 5 s. A direction of nearly zero length puts the target at the
    // start, so the bullet waits in place for that time.
    engine::TransformTweens::DOMove(transform(), from + engine::Vector3(n.x, n.y, 0.0f) * RANGE, seconds)
        .SetEase(engine::Ease::Linear)
        .OnComplete([self] {
            if (self) engine::Destroy(self.Get());
        });
}

void ObjectMonsterBullet::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!m_active) return;
    const engine::Vector3 at = transform().position();
    SoundManager::PlaySound3D(m_audio, 10.0f, false, at);
    // Cleared at once, so a second contact before the object is gone does nothing.
    m_active = false;
    if (const engine::GameObject* effect = m_effect.Get()) {
        // Placed under the bullet's parent, so the effect stays when the bullet is destroyed.
        if (engine::GameObject* hit = engine::Instantiate(*effect, transform().parent(), false)) {
            hit->transform().SetPosition(at);
            hit->SetActive(true);
            engine::Destroy(hit, HIT_EFFECT_SECONDS);
        }
    }
    if (other.CompareTag(GameConstant::TAG_PLAYER)) GameController::UpdateHealth(-m_damage, name(), "");
    engine::TransformTweens::DOKill(transform());
    engine::Destroy(&gameObject());
}

}  // namespace game
