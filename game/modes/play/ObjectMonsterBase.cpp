/*
 * Carries an auto-fire monster from its creation to its death. Awake copies the stats; activation
 * lists the monster with the camera and, for kinds that loop their attack, starts the delayed
 * hook-up of the skeleton. From then on the animation drives the fight: the attack's event fires
 * the shot and its completion opens the next round. Both handlers check alive(), which turns false
 * through m_dead or through isDead(), whichever comes first.
 */
#include "game/modes/play/ObjectMonsterBase.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/TrackEntry.h"
#include "engine/anim/TransformTweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Wait.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "game/core/GameController.h"
#include "game/core/Player.h"
#include "game/enemies/MonsterDeathBlast.h"
#include "game/frame/GameConstant.h"
#include "game/frame/MainModel.h"
#include "game/modes/autofire/AutoFireController.h"
#include "game/modes/autofire/AutoFireModel.h"
#include "game/modes/play/AutoFireMonsterSteps.h"
#include "game/modes/play/MonsterStatsEvolution.h"

namespace game {

namespace {
// The path's speed while the monster reacts to a hit, and after.
constexpr float SLOWED_PATH = 0.5f;
constexpr float FULL_PATH = 1.0f;
}  // namespace

void ObjectMonsterBase::Fields(engine::FieldVisitor& v) {
    ObjectBase::Fields(v);
    v.Field("m_healthReduce", m_healthReduce);
    v.Field("m_monsterStatsEvolution", m_monsterStatsEvolution);
}

void ObjectMonsterBase::Awake() {
    // Runs before the base's creation step, so that step already finds the health taken from the
    // stats component.
    InitMonsterStats();
    ObjectBase::Awake();
}

void ObjectMonsterBase::OnEnable() {
    AutoFireController::AddMonsterToCameraTargetList(&transform());
    if (LoopsAttack()) StartCoroutine(IDelayStart());
}

void ObjectMonsterBase::OnDisable() {
    AutoFireController::RemoveMonsterFromCameraTargetList(&transform());
    m_hooks.Unsubscribe();
}

void ObjectMonsterBase::OnDestroy() {
    // The handlers hold a plain pointer to this monster, so they must not outlive it. After
    // OnDisable has removed them this second call finds zero tokens and changes nothing.
    m_hooks.Unsubscribe();
    ObjectBase::OnDestroy();
}

void ObjectMonsterBase::InitMonsterStats() {
    const MonsterStatsEvolution* stats = m_monsterStatsEvolution.Get();
    if (!stats) return;
    // Copies the numbers as they stand now; scaling the stats component afterwards does not reach
    // these fields until this runs again.
    m_healthReduce = stats->bodyDamage();
    health = stats->health();
}

MonsterStatsEvolution* ObjectMonsterBase::ScaleStats() {
    MonsterStatsEvolution* stats = m_monsterStatsEvolution.Get();
    if (stats) stats->InitStats();
    return stats;
}

void ObjectMonsterBase::Dead() {
    ObjectBase::Dead();
    const float healOnKill = AutoFireModel::GetBooster(BoosterType::HealOnKill);
    if (MainModel::IsAutoFire() && healOnKill > 0.0f) {
        // Single precision, truncated: 2.5 % of 100 heals 2, 3 % of 150 heals 4.
        const int heal = static_cast<int>(healOnKill / 100.0f * static_cast<float>(MainModel::maxHealth));
        GameController::UpdateHealth(heal, "", "");
    }
    // A dying monster leaves the camera's list here, without waiting for its deactivation;
    // OnDisable asks for the same removal later.
    AutoFireController::RemoveMonsterFromCameraTargetList(&transform());
}

void ObjectMonsterBase::OnTriggerEnter2D(engine::Collider2D& other) { HurtPlayerOnTouch(other); }

void ObjectMonsterBase::OnCollisionEnter2D(const engine::Collision2D& collision) {
    if (const engine::Collider2D* other = collision.collider()) HurtPlayerOnTouch(*other);
}

void ObjectMonsterBase::HurtPlayerOnTouch(const engine::Collider2D& other) {
    // The tag alone is not enough: the Player component must be found from the touched collider
    // too.
    if (isDead() || !other.CompareTag(GameConstant::TAG_PLAYER) || !other.GetComponent<Player>()) return;
    GameController::UpdateHealth(-m_healthReduce, DAMAGE_SOURCE, name());
}

// ---- The attack loop and the path ------------------------------------------------------------

engine::Routine ObjectMonsterBase::IDelayStart() {
    // The handlers go on before OnDelayStart, so the first attack it leads to already has its
    // event and completion heard.
    co_await engine::WaitFrames(2);
    m_hooks.Subscribe(
        spine.Get(), *this,
        [this](engine::TrackEntry& entry, const engine::SkeletonEvent& event) { OnAnimEvent(entry, event); },
        [this](engine::TrackEntry& entry) { OnAnimComplete(entry); });
    OnDelayStart();
}

engine::Routine ObjectMonsterBase::IScheduleShoot() { co_return; }

void ObjectMonsterBase::StartAttackLoop() {
    // Stopping the earlier round first keeps two rounds from overlapping and playing the attack
    // twice.
    if (m_attackLoop.valid()) StopCoroutine(m_attackLoop);
    m_attackLoop = StartCoroutine(IScheduleShoot());
}

engine::Routine ObjectMonsterBase::IWaitInPose(std::string pose, float wait) {
    // Undoes the lock that StartAttack set, so the monster reacts to hits again while it waits.
    lockHurt = false;
    AutoFireMonsterSteps::Play(spine.Get(), pose, true);
    co_await engine::WaitSeconds(wait);
}

void ObjectMonsterBase::StartAttack(const std::string& attack) {
    // The hurt reaction cannot cut the attack short.
    lockHurt = true;
    AutoFireMonsterSteps::Play(spine.Get(), attack, false);
    OnAttackStart();
}

void ObjectMonsterBase::OnAnimEvent(engine::TrackEntry& entry, const engine::SkeletonEvent& event) {
    if (alive() && AutoFireMonsterSteps::IsAttackEvent(entry, event)) Shoot();
}

void ObjectMonsterBase::OnAnimComplete(engine::TrackEntry& entry) {
    // Other animations complete here as well, such as the looping wait pose, and must not open a
    // new round.
    if (!alive() || entry.animationName() != AutoFireMonsterSteps::ANIM_ATTACK) return;
    // Runs before the next round is started, so a kind can undo what OnAttackStart did before
    // waiting again.
    OnAttackEnd();
    StartAttackLoop();
}

void ObjectMonsterBase::StartPath(const std::vector<engine::Vector3>& path, float moveTime) {
    AutoFireMonsterSteps::StartPath(m_moveTween, transform(), path, moveTime);
}

void ObjectMonsterBase::DOSlowSpeed() {
    // At half speed a pass meant to take 4 seconds takes 8. A monster without a path has no tween
    // and is left alone.
    if (engine::Tween* tween = m_moveTween.Get()) tween->timeScale = SLOWED_PATH;
}

void ObjectMonsterBase::DoResumeSpeed() {
    if (engine::Tween* tween = m_moveTween.Get()) tween->timeScale = FULL_PATH;
}

// ---- Clones and death ------------------------------------------------------------------------

void ObjectMonsterBase::InitPower(float ratio) {
    // Works on the present values, so a second call scales again. A ratio of 0.5 turns 75 health
    // into 37 and 25 touch damage into 12.
    health = static_cast<int>(static_cast<float>(health) * ratio);
    // The clone starts at its full, already scaled health.
    m_currentHp = health;
    m_healthReduce = static_cast<int>(static_cast<float>(m_healthReduce) * ratio);
}

void ObjectMonsterBase::InitSpineScale(engine::Vector3 scale) { SetBaseSpineScale(scale); }

engine::Routine ObjectMonsterBase::IInitAnimation(std::string animation, float& speed) {
    engine::SkeletonAnimation* skeleton = spine.Get();
    if (skeleton && baseSpineScale()) skeleton->transform().SetLocalScale(*baseSpineScale());
    // Must be read before the name is overwritten on the next line, or there would be nothing to
    // go back to.
    const std::string previous = skeleton ? skeleton->animationName() : std::string();
    if (skeleton) skeleton->SetAnimationName(animation);
    // `speed` is the kind's own field: the routine ends with the monster, so it outlives neither.
    const float kept = speed;
    speed = 0.0f;
    ignoreHit = true;
    co_await engine::NextFrame();
    // Play gives the animation's length in seconds, so speed and hits come back when the spawn
    // animation is over.
    co_await engine::WaitSeconds(AutoFireMonsterSteps::Play(spine.Get(), animation, false));
    ignoreHit = false;
    speed = kept;
    // A monster that died meanwhile keeps its death animation instead of being put back into its
    // loop.
    if (!isDead() && !previous.empty()) AutoFireMonsterSteps::Play(spine.Get(), previous, true);
}

void ObjectMonsterBase::StopActing() {
    // This has to come before ShowDeath, whose explosion is itself a coroutine on this monster and
    // would be stopped with the rest.
    StopAllCoroutines();
    // Makes alive() false even while hit points remain, so a late attack event no longer fires a
    // shot.
    m_dead = true;
    engine::TransformTweens::DOKill(transform());
}

float ObjectMonsterBase::ShowDeath(const engine::GameObject* effect, float effectScale,
                                   const std::string& deadAnimation, engine::Vector3 at) {
    MonsterDeathBlast::Place(*this, effect, effectScale);
    const float length = AutoFireMonsterSteps::Play(spine.Get(), deadAnimation, false);
    // A death animation of 1.5 seconds puts the explosion at 0.5 seconds; without an animation the
    // delay is 0.
    StartCoroutine(AutoFireMonsterSteps::IOnDead(length / 3.0f, at));
    return length;
}

}  // namespace game
