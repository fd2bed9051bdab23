/*
 * Walks a monster back and forth on flat ground, turning at walls and ledges. Each physics step
 * faces it by its scale, asks BlockedAhead whether to turn, and sets its horizontal speed; death,
 * zero speed or an unset m_startBehavior holds all of that back. A spawner can tune power, scale,
 * direction and entry animation through the messages registered in Awake, then release the walker
 * with StartBehavior. TypicalDeath and BlockedAhead get what they work on as arguments, not from
 * this object's members.
 */
#include "game/enemies/ObjectMonsterMoveFlat.h"

#include <array>
#include <cmath>

#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/TrackEntry.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/core/GameController.h"
#include "game/enemies/DropCoinMonster.h"
#include "game/enemies/MonsterDeathBlast.h"
#include "game/enemies/MonsterDeathSounds.h"
#include "game/frame/GameConstant.h"

namespace game {

namespace {

constexpr float DIE_DISTANCE = 50.0f;
constexpr float EXPLODE_DISTANCE = 100.0f;
constexpr float DESTROY_AFTER_DEATH = 0.1f;
constexpr const char* ANIM_DEAD = "dead";

// A zero scale is exactly zero: the base scale was never set.
bool IsZero(engine::Vector3 v) { return v.x == 0.0f && v.y == 0.0f && v.z == 0.0f; }

bool SameExactly(engine::Vector3 a, engine::Vector3 b) { return a.x == b.x && a.y == b.y && a.z == b.z; }

// The position is passed by value, so the sound plays where the monster died.
engine::Routine IExplodeLater(engine::Vector3 at, float delay) {
    co_await engine::WaitSeconds(delay);
    MonsterDeathSounds::PlayExplode(EXPLODE_DISTANCE, at);
    GameController::ShakeCameraCustomLoop(1.0f, 0.2f);
}

}  // namespace

void ObjectMonsterMoveFlat::Fields(engine::FieldVisitor& v) {
    ObjectBase::Fields(v);
    v.Field("m_healthReduce", m_healthReduce);
    v.Field("m_speed", m_speed);
    v.Field("m_direction", m_direction);
    v.Field("m_wallLayer", m_wallLayer);
    v.Field("m_scaleEffectDead", m_scaleEffectDead);
    v.Field("m_rigidbody", m_rigidbody);
    v.Field("m_collider", m_collider);
    v.Field("m_body", m_body);
    v.Field("m_effectDead", m_effectDead);
    v.Field("m_dropCoinMonster", m_dropCoinMonster);
    v.Field("m_autoStart", m_autoStart);
}

void ObjectMonsterMoveFlat::Awake() {
    ObjectBase::Awake();
    // A scale set before Awake is kept; otherwise the object's current scale becomes the base.
    if (IsZero(m_baseScale)) m_baseScale = transform().localScale();
    m_baseSpeed = m_speed;
    m_startBehavior = m_autoStart;
    Messages("InitPower", &ObjectMonsterMoveFlat::InitPower);
    Messages("InitScale", &ObjectMonsterMoveFlat::InitScale);
    Messages("InitSpineScale", &ObjectMonsterMoveFlat::InitSpineScale);
    Messages("InitDirection", &ObjectMonsterMoveFlat::InitDirection);
    Messages("InitAnimation", &ObjectMonsterMoveFlat::InitAnimation);
    Messages("StartBehavior", &ObjectMonsterMoveFlat::StartBehavior);
    Messages("UpdateDirection", &ObjectMonsterMoveFlat::UpdateDirection);
}

void ObjectMonsterMoveFlat::FixedUpdate() {
    // IReborn relies on the zero speed test to hold the walker in place while its entry animation
    // plays.
    if (isDead() || m_speed == 0.0f || !m_startBehavior) return;
    const engine::Vector3 facing{std::abs(m_baseScale.x) * static_cast<float>(m_direction), m_baseScale.y,
                                 m_baseScale.z};
    // Written only when it differs: each write marks the walker moved, and the physics world then
    // looks again at its body and shapes before the next step.
    if (!SameExactly(transform().localScale(), facing)) transform().SetLocalScale(facing);
    // The facing was written above, so after a turn the velocity changes in this step and the
    // picture follows in the next.
    if (ShouldTurn()) m_direction = m_direction == 1 ? -1 : 1;
    if (engine::Rigidbody2D* body = m_rigidbody.Get()) {
        // The vertical speed is passed through, so falling goes on undisturbed.
        body->SetVelocity({m_speed * static_cast<float>(m_direction), body->velocity().y});
    }
}

bool ObjectMonsterMoveFlat::ShouldTurn() const { return BlockedAhead(m_collider.Get(), m_direction, m_wallLayer); }

bool ObjectMonsterMoveFlat::BlockedAhead(const engine::BoxCollider2D* box, int direction, int wallLayer) {
    // Without a box there is nothing to measure from, and the walker keeps its direction.
    if (!box) return false;
    const engine::Bounds2D bounds = box->bounds();
    const engine::Vector2 c = bounds.center;
    const engine::Vector2 e = bounds.extents;
    // Any direction other than 1 counts as left.
    const float dir = direction == 1 ? 1.0f : -1.0f;
    // Both rays in one search of the world: this runs for every walker at every step.
    const engine::Ray2D rays[] = {{{c.x, c.y - WALL_RAY_DROP}, {dir, 0.0f}, e.x + RAY_MARGIN},
                                  {{c.x + dir * e.x, c.y}, {0.0f, -1.0f}, e.y + RAY_MARGIN}};
    // For a box centred at (5, 2) with extents (0.5, 1) heading right, the first ray runs right
    // from x 5 to RAY_MARGIN past the edge at 5.5. The second starts at (5.5, 2) and runs down to
    // RAY_MARGIN below the bottom at 1. A hit on the first is a wall; a miss on the second is a
    // ledge.
    std::array<bool, 2> hit{};
    engine::Physics2D::RaycastTest(rays, hit, static_cast<uint32_t>(wallLayer));
    const bool wallAhead = hit[0], groundAhead = hit[1];
    return wallAhead || !groundAhead;
}

void ObjectMonsterMoveFlat::OnCollisionEnter2D(const engine::Collision2D& collision) {
    const engine::Collider2D* other = collision.collider();
    if (!other || isDead() || !other->gameObject().CompareTag(GameConstant::TAG_PLAYER)) return;
    GameController::UpdateHealth(-m_healthReduce, DAMAGE_SOURCE, name());
}

void ObjectMonsterMoveFlat::Dead() {
    if (m_deathRun) return;
    m_deathRun = true;
    TypicalDeath(*this, m_dropCoinMonster.Get(), m_collider.Get(), m_rigidbody.Get(), m_body.Get(), m_effectDead.Get(),
                 m_scaleEffectDead);
}

void ObjectMonsterMoveFlat::TypicalDeath(ObjectBase& monster, DropCoinMonster* coins, engine::Collider2D* collider,
                                         engine::Rigidbody2D* body, engine::GameObject* bodyPart,
                                         const engine::GameObject* effect, float effectScale) {
    // The qualified call runs the base death directly; a virtual call would lead back into the
    // monster's own Dead override.
    monster.ObjectBase::Dead();
    engine::Transform& self = monster.transform();
    MonsterDeathSounds::PlayDie(DIE_DISTANCE, self.position());
    if (coins) coins->Drop(monster.coin);
    // Collider and body go out of play now, though the object stays until its animation has ended.
    if (collider) collider->SetEnabled(false);
    if (body) body->SetSimulated(false);
    if (bodyPart) bodyPart->SetActive(false);
    MonsterDeathBlast::Place(monster, effect, effectScale);
    float length = 0.0f;
    if (engine::AnimationState* state = monster.spine ? monster.spine->state() : nullptr) {
        if (engine::TrackEntry* dead = state->SetAnimation(0, ANIM_DEAD, false)) length = dead->duration();
    }
    // The routine runs on the monster, so it has to finish before the removal below. An animation
    // of 1.5 seconds gives the explosion at 0.5 and the removal at 1.6; with no animation they
    // come at 0 and 0.1.
    monster.StartCoroutine(IExplodeLater(self.position(), length / 3.0f));
    engine::Destroy(&monster.gameObject(), length + DESTROY_AFTER_DEATH);
}

void ObjectMonsterMoveFlat::DOSlowSpeed() {
    // Half of the speed stored in Awake, so slowing twice is the same as slowing once.
    if (!isDead()) m_speed = m_baseSpeed * 0.5f;
}

void ObjectMonsterMoveFlat::DoResumeSpeed() {
    if (!isDead()) m_speed = m_baseSpeed;
}

void ObjectMonsterMoveFlat::InitPower(float ratio) {
    // Single precision, truncated toward zero: 100 at 0.29 gives 29.
    health = static_cast<int>(static_cast<float>(health) * ratio);
    // Current health is refilled to the scaled value, so this belongs before the monster takes
    // damage.
    m_currentHp = health;
    m_healthReduce = static_cast<int>(static_cast<float>(m_healthReduce) * ratio);
}

// Takes effect in FixedUpdate, which builds the facing from this base, so a waiting walker keeps
// its old size until it starts.
void ObjectMonsterMoveFlat::InitScale(engine::Vector3 scale) { m_baseScale = scale; }

void ObjectMonsterMoveFlat::InitSpineScale(engine::Vector3 scale) { SetBaseSpineScale(scale); }

// Zero counts as right, which keeps m_direction at 1 or -1.
void ObjectMonsterMoveFlat::InitDirection(int direction) { m_direction = direction < 0 ? -1 : 1; }

void ObjectMonsterMoveFlat::InitAnimation(std::string animation) { StartCoroutine(IReborn(std::move(animation))); }

void ObjectMonsterMoveFlat::StartBehavior() { m_startBehavior = true; }

void ObjectMonsterMoveFlat::UpdateDirection() {
    const engine::Vector3 s = transform().localScale();
    // Mirrors the picture against m_direction without changing it; once walking, FixedUpdate turns
    // the picture back to the direction of travel.
    transform().SetLocalScale({std::abs(s.x) * static_cast<float>(-m_direction), s.y, s.z});
}

// Plays the entry animation once while the walker stands still and ignores hits, then restores its
// speed and loops the earlier animation. The name is taken by value because the routine outlives
// the call that started it.
engine::Routine ObjectMonsterMoveFlat::IReborn(std::string animation) {
    engine::SkeletonAnimation* skeleton = spine.Get();
    if (skeleton && baseSpineScale()) skeleton->transform().SetLocalScale(*baseSpineScale());
    // Read before the name is replaced below, or the earlier animation would be lost.
    std::string previous = skeleton ? skeleton->animationName() : std::string();
    if (skeleton) skeleton->SetAnimationName(animation);
    const float speed = m_speed;
    m_speed = 0.0f;
    ignoreHit = true;
    co_await engine::NextFrame();
    float length = 0.0f;
    if (engine::AnimationState* state = spine ? spine->state() : nullptr) {
        if (engine::TrackEntry* entry = state->SetAnimation(0, animation, false)) length = entry->duration();
    }
    // Without a skeleton or a track the length stays 0, so the hold ends almost at once.
    co_await engine::WaitSeconds(length);
    ignoreHit = false;
    m_speed = speed;
    // A dead monster must keep its death animation, and an empty name leaves nothing to go back
    // to.
    if (isDead() || previous.empty()) co_return;
    if (engine::AnimationState* state = spine ? spine->state() : nullptr) state->SetAnimation(0, previous, true);
}

}  // namespace game
