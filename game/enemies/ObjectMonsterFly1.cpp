/*
 * Takes a flyer through three stages: looping along m_path, falling, and landed. Start sets up the
 * endless tween; contact with a weapon leads through Splash to Dead, which stops the tween and
 * hands the motion to the physics body. From then on OnTriggerEnter2D looks only for ground, which
 * leads to Land, and the end of the "dead" animation leads to OnDead, which removes the object.
 * m_dead and m_landed keep Dead and Land from running twice.
 */
#include "game/enemies/ObjectMonsterFly1.h"

#include <functional>

#include "engine/anim/AnimationState.h"
#include "engine/anim/PathTweener.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/TrackEntry.h"
#include "engine/anim/TransformTweens.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/core/GameController.h"
#include "game/enemies/MonsterDeathSounds.h"
#include "game/enemies/MonsterFlyer.h"
#include "game/frame/GameConstant.h"
#include "game/frame/SoundManager.h"

namespace game {

void ObjectMonsterFly1::Fields(engine::FieldVisitor& v) {
    v.Field("m_path", m_path);
    v.Field("m_moveTime", m_moveTime);
    v.Field("m_healthReduce", m_healthReduce);
    v.Field("m_body", m_body);
    v.Field("m_spine", m_spine);
    v.Field("m_effectDead", m_effectDead);
    v.Field("m_rigidbody", m_rigidbody);
    v.Field("m_effectBlood", m_effectBlood);
}

void ObjectMonsterFly1::Start() {
    // front() needs at least one point; without a path the flyer stays where it was placed.
    if (m_path.empty()) return;
    transform().SetPosition(m_path.front());
    // Yoyo with -1 loops flies forward and back without end: at 4 seconds a pass, a round trip
    // takes 8.
    engine::TransformTweens::DOPath(transform(), m_path, m_moveTime, engine::PathType::Linear,
                                    MonsterFlyer::PATH_RESOLUTION)
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1, engine::LoopType::Yoyo);
}

// The endless tween drives this transform, so it has to end with the object.
void ObjectMonsterFly1::OnDestroy() { engine::TransformTweens::DOKill(transform()); }

void ObjectMonsterFly1::UpdatePath(engine::Vector3 value, int index) {
    // An index outside the path is ignored: with 3 points, only 0 to 2 are written.
    if (index < 0 || index >= static_cast<int>(m_path.size())) return;
    m_path[static_cast<size_t>(index)] = value;
}

void ObjectMonsterFly1::OnTriggerEnter2D(engine::Collider2D& other) {
    if (m_dead) {
        if (other.CompareTag(GameConstant::TAG_GROUND)) Land();
        return;
    }
    if (MonsterFlyer::LivePlayer(other)) {
        GameController::UpdateHealth(-m_healthReduce, name(), "");
    } else if (other.CompareTag(GameConstant::TAG_WEAPON)) {
        Splash();
        // The push leads away from the weapon: a flyer at x 3 and a weapon at x 5 give -1, towards
        // smaller x. Equal x gives 1.
        Dead(transform().position().x < other.transform().position().x ? -1 : 1);
    }
}

void ObjectMonsterFly1::Splash() {
    SoundManager::PlaySound3D("weapon_impact_success", 5.0f, false, transform().position());
    if (const engine::GameObject* blood = m_effectBlood.Get()) {
        // The copy hangs on the flyer's parent, not on the flyer, so it does not depend on how
        // long the flyer lasts.
        if (engine::GameObject* copy = engine::Instantiate(*blood, transform().parent(), false)) {
            copy->transform().SetPosition(transform().position());
            copy->SetActive(true);
            engine::Destroy(copy, BLOOD_SECONDS);
        }
    }
}

void ObjectMonsterFly1::Dead(int direction) {
    if (m_dead) return;
    MonsterDeathSounds::PlayDie(1.0f, transform().position());
    m_dead = true;
    // A running tween would keep setting the position and fight the fall, so it ends before the
    // body turns dynamic.
    engine::TransformTweens::DOKill(transform());
    if (m_body) m_body->SetActive(false);
    if (engine::Rigidbody2D* body = m_rigidbody.Get()) {
        body->SetBodyType(engine::RigidbodyType2D::Dynamic);
        body->SetGravityScale(FALL_GRAVITY);
        body->SetMass(FALL_MASS);
        // Direction -1 gives a force of (-1000, 1500), sideways and up.
        body->AddForce({static_cast<float>(direction) * KNOCK_FORCE_X, KNOCK_FORCE_Y});
    }
}

// Lands once: "dead" plays, then the flyer explodes.
void ObjectMonsterFly1::Land() {
    if (m_landed) return;
    m_landed = true;
    // Out of the simulation, the body stops falling and rests where it met the ground.
    if (engine::Rigidbody2D* body = m_rigidbody.Get()) body->SetSimulated(false);
    engine::SkeletonAnimation* skeleton = m_spine.Get();
    engine::AnimationState* state = skeleton ? skeleton->state() : nullptr;
    engine::TrackEntry* dead = state ? state->SetAnimation(0, ANIM_DEAD, false) : nullptr;
    if (!dead) {
        // Without a skeleton there is nothing to wait for.
        engine::Destroy(&gameObject());
        return;
    }
    state->complete.AddCallback(this, std::function<void(engine::TrackEntry&)>([this](engine::TrackEntry& entry) {
                                    if (entry.animationName() == ANIM_DEAD) OnDead(entry);
                                }));
}

void ObjectMonsterFly1::OnDead(engine::TrackEntry&) {
    // Dead has switched m_body off, but its transform still tells where the sound and the
    // explosion belong.
    const engine::Vector3 at = m_body ? m_body->transform().position() : transform().position();
    MonsterDeathSounds::PlayExplode(10.0f, at);
    if (const engine::GameObject* effect = m_effectDead.Get()) {
        if (engine::GameObject* copy = engine::Instantiate(*effect, transform().parent(), false)) {
            copy->transform().SetPosition(at);
            copy->SetActive(true);
            engine::Destroy(copy, 2.0f);
        }
    }
    engine::Destroy(&gameObject());
}

}  // namespace game
