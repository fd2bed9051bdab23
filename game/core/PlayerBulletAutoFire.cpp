/*
 * Flies a bullet step by step along its own right axis, so turning the object is enough to
 * redirect it. Init reads the boosters once, and each contact then rolls for critical and
 * headshot, hurts the target and looks for a reason to keep flying: a chain to the next target, a
 * pass-through or a bounce. When none applies, Impact ends the bullet with effect and sound. A
 * life timer tied to enabling ends it otherwise, and m_exploded makes sure that it ends only once.
 */
#include "game/core/PlayerBulletAutoFire.h"

#include <cmath>

#include "engine/anim/Tweens.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "game/core/BulletObstacles.h"
#include "game/core/ChainShootTarget.h"
#include "game/core/ObjectBase.h"
#include "game/core/PlayerBulletExplosion.h"
#include "game/frame/ConfigLoader.h"
#include "game/frame/GameConstant.h"
#include "game/modes/autofire/AutoFireModel.h"

namespace game {

namespace {

// A percent chance rolled once: a chance of 0 or less never comes up.
bool Roll(int chance) { return chance > 0 && chance >= engine::Random::Range(1, 101); }

}  // namespace

void PlayerBulletAutoFire::Fields(engine::FieldVisitor& v) {
    Bullet::Fields(v);
    v.Field("m_chainShootTarget", m_chainShootTarget);
}

int PlayerBulletAutoFire::DamageOf(int weaponDamage, float damageUp, int percentDamage) {
    // Fractions are cut twice, first after the boost and then after the percentage. Weapon damage
    // 15 with a boost of 10 gives 16.5, cut to 16; at 200 percent that makes 32, where cutting
    // only once would give 33.
    const int boosted = static_cast<int>((1.0f + damageUp / 100.0f) * static_cast<float>(weaponDamage));
    return static_cast<int>(static_cast<float>(boosted * percentDamage) / 100.0f);
}

void PlayerBulletAutoFire::Init(const WeaponInfo& info, int percentDamage, ObjectBase* target) {
    m_headShotChance = static_cast<int>(AutoFireModel::GetBooster(BoosterType::HeadShot));
    m_criticalChance = static_cast<int>(AutoFireModel::GetBooster(BoosterType::Critical));
    // Needed before AttachLook, which chooses the look by this id, and before the first
    // FixedUpdate, which takes the speed from it.
    m_weaponInfo = info;
    currDirection = Right();
    damage = DamageOf(info.damage, AutoFireModel::GetBooster(BoosterType::DamageUp), percentDamage);
    m_throughCounter = 0;
    AttachLook();
    transform().SetLocalScale({info.bulletSize, info.bulletSize, info.bulletSize});
    InitBulletBooster();
    m_chainShotTimes = static_cast<int>(AutoFireModel::GetBooster(BoosterType::ChainShot));
    InitTarget(target);
}

void PlayerBulletAutoFire::AttachLook() {
    if (const GameConfigObject* config = ConfigLoader::Games())
        PlayerBulletExplosion::AttachLook(*this, config->GetBulletPrefab(m_weaponInfo.id));
}

void PlayerBulletAutoFire::OnEnable() {
    // The check keeps a second enable from starting another timer. OnDisable clears the handle, so
    // a bullet enabled again gets its full lifetime.
    if (!m_destroyCoroutine.valid()) m_destroyCoroutine = StartCoroutine(DelayDestroyBulletSelf());
}

void PlayerBulletAutoFire::OnDisable() {
    StopCoroutine(m_destroyCoroutine);
    m_destroyCoroutine = {};
}

void PlayerBulletAutoFire::OnDestroy() { engine::Tweens::Kill(transform()); }

engine::Routine PlayerBulletAutoFire::DelayDestroyBulletSelf() {
    co_await engine::WaitSeconds(LIFE_SECONDS);
    // Ends through Collide rather than Impact, so an expired bullet shows its effect without the
    // impact sound.
    Collide();
}

void PlayerBulletAutoFire::FixedUpdate() {
    if (m_exploded) return;
    Bullet::FixedUpdate();
    // Read after the base update, so a position change made there is kept. preFramePosition holds
    // the place before this step; at speed 20 and a fixed step of 0.02 seconds the bullet then
    // moves 0.4 units.
    const engine::Vector3 at = transform().position();
    preFramePosition = {at.x, at.y};
    const engine::Vector2 step = Right() * (m_weaponInfo.moveSpeed * engine::Time::fixedDeltaTime);
    transform().SetPosition({at.x + step.x, at.y + step.y, at.z});
}

// Rolled anew for each contact: a chance of 25 succeeds on draws 1 to 25 out of 100.
bool PlayerBulletAutoFire::IsCritical() const { return Roll(m_criticalChance); }

bool PlayerBulletAutoFire::IsHeadShot() const { return Roll(m_headShotChance); }

bool PlayerBulletAutoFire::CheckChainShot(engine::Collider2D& hit) {
    ChainShootTarget* chain = m_chainShootTarget.Get();
    if (m_chainShotTimes <= 0 || !chain) return false;
    // The target just hit is recorded before the search for the next one, and it stays recorded
    // even when no next target is found.
    chain->AddHurt(hit.transform());
    engine::Transform* next = chain->GetNearestTarget();
    if (!next) return false;
    currTarget = engine::Ref<engine::Transform>(next);
    const engine::Vector3 at = transform().position();
    const engine::Vector3 to = next->position();
    FaceTo(Normalized({to.x - at.x, to.y - at.y}));
    --m_chainShotTimes;
    // The integer halving lasts for the rest of the flight: 25 becomes 12, then 6. The current
    // target was already hurt with the value before the cut.
    damage /= 2;
    return true;
}

void PlayerBulletAutoFire::OnTriggerEnter2D(engine::Collider2D& other) {
    if (m_exploded) return;
    // Starts again from the base damage, so a critical hit on one target does not carry over to
    // the next.
    m_calculateDamage = damage;
    if (ObjectBase* object = other.GetComponentInParent<ObjectBase>()) {
        if (object->isDead()) return;
        if (IsCritical()) m_calculateDamage = damage * 2;
        // Rolled separately after the critical and replaces its result, so a contact that wins
        // both deals HEADSHOT_DAMAGE.
        if (IsHeadShot()) m_calculateDamage = HEADSHOT_DAMAGE;
        object->Hurt(m_calculateDamage);
        // A chain is tried before a pass-through, so a redirected bullet does not use up its
        // counter.
        if (CheckChainShot(other)) return;
        if (m_throughCounter < MAX_THROUGH) {
            ++m_throughCounter;
            return;
        }
    }
    BulletObstacles::BreakDoor(other, m_calculateDamage);
    if (other.CompareTag(GameConstant::TAG_GROUND_HIDDEN)) {
        // The open tile is tested first, so BouncyWallBullet is not called for a tile that the
        // bullet can fly through.
        if (BulletObstacles::IsOpenHiddenTile(other) || BouncyWallBullet()) return;
    } else if (other.CompareTag(GameConstant::TAG_MONSTER_MOVE_GROUND) || other.CompareTag(GameConstant::TAG_MONSTER)) {
        if (CheckChainShot(other)) return;
    } else if (BouncyWallBullet()) {
        return;
    }
    Impact();
}

void PlayerBulletAutoFire::Impact() {
    Collide();
    PlayerBulletExplosion::PlayImpactSound(m_weaponInfo.id, transform().position());
}

// The area damage is the bullet's damage now, not the last contact's.
void PlayerBulletAutoFire::Collide() {
    if (m_exploded) return;
    m_exploded = true;
    // Takes the halving of earlier chain shots into account, but no critical or headshot result,
    // as those live in m_calculateDamage.
    PlayerBulletExplosion::Spawn(m_weaponInfo, damage, transform().parent(), transform().position());
    engine::Destroy(&gameObject());
}

}  // namespace game
