/*
 * Handles the touch and the death of the moving body, while the motion and the thread belong to
 * the component on its parent. Damage and the dead flag are read from that parent. Dead runs once,
 * and the length of the "dead" animation sets both the moment of the blast and the removal of the
 * whole monster.
 */
#include "game/enemies/ObjectMonsterMoveUpDownChild.h"

#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/TrackEntry.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "game/core/GameController.h"
#include "game/core/Player.h"
#include "game/enemies/MonsterCoinText.h"
#include "game/enemies/MonsterDeathSounds.h"
#include "game/enemies/ObjectMonsterMoveUpDown.h"
#include "game/frame/GameConstant.h"

namespace game {

namespace {

constexpr float DIE_DISTANCE = 1.0f;
constexpr float EXPLODE_DISTANCE = 10.0f;
constexpr float DESTROY_AFTER_DEATH = 0.1f;
constexpr float EXPLOSION_SECONDS = 2.0f;

}  // namespace

void ObjectMonsterMoveUpDownChild::Fields(engine::FieldVisitor& v) {
    ObjectBase::Fields(v);
    v.Field("m_body", m_body);
    v.Field("m_effectDead", m_effectDead);
}

void ObjectMonsterMoveUpDownChild::Awake() {
    ObjectBase::Awake();
    // Without this component on the parent, touches do no damage and Dead removes just this
    // object.
    if (engine::Transform* parent = transform().parent()) m_monster = parent->GetComponent<ObjectMonsterMoveUpDown>();
}

void ObjectMonsterMoveUpDownChild::OnTriggerEnter2D(engine::Collider2D& other) {
    const ObjectMonsterMoveUpDown* monster = m_monster.Get();
    if (!monster || monster->m_dead) return;
    if (!other.CompareTag(GameConstant::TAG_PLAYER) || !other.GetComponent<Player>()) return;
    GameController::UpdateHealth(-monster->m_healthReduce, name(), "");
}

void ObjectMonsterMoveUpDownChild::Dead() {
    // A repeated call would give the coins again and start a second blast. The flag is set before
    // the base call, so a call coming back from there is stopped too.
    if (m_deathRun) return;
    m_deathRun = true;
    ObjectBase::Dead();
    MonsterDeathSounds::PlayDie(DIE_DISTANCE, transform().position());
    ObjectMonsterMoveUpDown* monster = m_monster.Get();
    // The parent handed over lies above the object destroyed below, so it outlasts the monster.
    MonsterCoinText::Give(*this, monster ? monster->transform().parent() : transform().parent());
    if (monster) {
        if (auto* collider = monster->GetComponent<engine::Collider2D>()) collider->SetEnabled(false);
    }
    if (auto* own = GetComponent<engine::Collider2D>()) own->SetEnabled(false);
    if (engine::GameObject* part = m_body.Get()) part->SetActive(false);
    // Sets the parent's dead flag, which OnTriggerEnter2D checks before it takes health.
    if (monster) monster->Dead();
    // Stays 0 without a skeleton or track: the blast then comes with no wait for an animation, and
    // removal after 0.1 seconds.
    float length = 0.0f;
    if (engine::AnimationState* state = spine ? spine->state() : nullptr) {
        if (engine::TrackEntry* dead = state->SetAnimation(0, "dead", false)) length = dead->duration();
    }
    StartCoroutine(IBlastAfter(length));
    engine::GameObject& whole = monster ? monster->gameObject() : gameObject();
    // With a "dead" of 1.2 seconds the blast is due at 1.2 and the removal at 1.3. The margin lets
    // IBlastAfter run before its own object goes.
    engine::Destroy(&whole, length + DESTROY_AFTER_DEATH);
}

// When "dead" ends: the blast sound, the explosion at the body and a camera shake.
engine::Routine ObjectMonsterMoveUpDownChild::IBlastAfter(float delay) {
    co_await engine::WaitSeconds(delay);
    MonsterDeathSounds::PlayExplode(EXPLODE_DISTANCE, transform().position());
    if (const engine::GameObject* effect = m_effectDead.Get()) {
        if (engine::GameObject* blast = engine::Instantiate(*effect, transform().parent(), false)) {
            blast->transform().SetPosition(center ? center->position() : transform().position());
            blast->SetActive(true);
            engine::Destroy(blast, EXPLOSION_SECONDS);
        }
    }
    GameController::ShakeCameraCustomLoop(1.0f, 0.2f);
}

}  // namespace game
