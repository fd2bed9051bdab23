/*
 * Moves a monster's bullet in fixed steps and ends it at its first relevant contact. Init supplies
 * the look, collider size, speed and damage and then lets FixedUpdate move it. Trigger and
 * collision callbacks both lead to OnContact, which picks the outcome by tag, and Collide plays
 * the effect and destroys the flying object. m_collided is shared by all of these and is never
 * lowered again.
 */
#include "game/modes/play/MonsterBullet.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/core/GameController.h"
#include "game/core/PlayerBulletExplosion.h"
#include "game/frame/GameConstant.h"

namespace game {

namespace {

// The effect's area explosion: radius 1, no damage.
constexpr float EFFECT_RADIUS = 1.0f;

}  // namespace

void MonsterBullet::Fields(engine::FieldVisitor& v) {
    v.Field("m_rigidbody", m_rigidbody);
    v.Field("m_effect", m_effect);
    v.Field("m_completeInit", m_completeInit);
    v.Field("m_bulletSpeed", m_bulletSpeed);
    v.Field("m_parent", m_parent);
    v.Field("m_damage", m_damage);
}

void MonsterBullet::Init(const engine::GameObject* bullet, engine::GameObject* effect, engine::Transform* parent,
                         int damage, float bulletSpeed) {
    m_effect = effect;
    m_parent = parent;
    m_damage = damage;
    m_bulletSpeed = bulletSpeed;
    // Without a template only the picture is skipped: the bullet still flies, with the circle it
    // already has.
    if (bullet) {
        if (engine::GameObject* look = engine::Instantiate(*bullet, &transform(), false)) {
            look->SetActive(true);
            look->transform().SetLocalPosition(engine::Vector3::zero());
            look->transform().SetLocalRotationZ(0.0f);
            look->transform().SetLocalScale(engine::Vector3::one());
            auto* shape = look->GetComponent<engine::CircleCollider2D>();
            auto* own = GetComponent<engine::CircleCollider2D>();
            if (shape && own) {
                // The copy sits at zero offset, no turn and scale one, so its circle's offset and
                // radius mean the same on the bullet. Its own circle is then switched off, leaving
                // the bullet's circle to meet the world.
                own->SetOffset(shape->offset());
                own->SetRadius(shape->radius());
                shape->SetEnabled(false);
            }
        }
    }
    m_completeInit = true;
}

void MonsterBullet::FixedUpdate() {
    if (!m_completeInit || m_collided) return;
    engine::Vector3 right = transform().right();
    // Flattening before normalizing keeps the full speed in the plane. At speed 10 and a fixed
    // step of 0.02 s the bullet moves 0.2 units.
    right.z = 0.0f;
    const engine::Vector3 step = right.normalized() * (m_bulletSpeed * engine::Time::fixedDeltaTime);
    transform().SetPosition(transform().position() + step);
}

void MonsterBullet::OnTriggerEnter2D(engine::Collider2D& other) { OnContact(other); }

void MonsterBullet::OnCollisionEnter2D(const engine::Collision2D& collision) {
    if (const engine::Collider2D* other = collision.collider()) OnContact(*other);
}

void MonsterBullet::OnContact(const engine::Collider2D& other) {
    // One bullet may touch several colliders, or get both kinds of callback; only the first tagged
    // contact counts.
    if (m_collided) return;
    if (other.CompareTag(GameConstant::TAG_PLAYER)) {
        // The bullet is marked as spent before the health changes, so nothing that change sets off
        // can make it hit again. Damage 15 is sent as -15.
        Collide();
        GameController::UpdateHealth(-m_damage, DAMAGE_SOURCE, gameObject().name);
    } else if (other.CompareTag(GameConstant::TAG_GROUND) || other.CompareTag(GameConstant::TAG_WALL) ||
               other.CompareTag(GameConstant::TAG_OBJECT_BOX)) {
        Collide();
    }
}

void MonsterBullet::Collide() {
    if (m_collided) return;
    m_collided = true;
    if (engine::Rigidbody2D* body = m_rigidbody.Get()) body->Sleep();
    // Without a parent from Init the bullet's own object is the one that ends.
    engine::Transform* flying = m_parent ? m_parent.Get() : &transform();
    if (const engine::GameObject* sample = m_effect.Get()) {
        // The effect becomes a sibling of the flying object, not a child, so it outlives the
        // destruction below and runs for its own EFFECT_SECONDS.
        if (engine::GameObject* effect = engine::Instantiate(*sample, flying->parent(), false)) {
            effect->transform().SetPosition(transform().position());
            effect->transform().SetLocalScale(engine::Vector3::one());
            effect->SetActive(true);
            if (auto* explosion = effect->GetComponent<PlayerBulletExplosion>()) explosion->Init(EFFECT_RADIUS, 0);
            engine::Destroy(effect, EFFECT_SECONDS);
        }
    }
    engine::Destroy(&flying->gameObject());
}

}  // namespace game
