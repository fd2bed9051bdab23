/*
 * Runs the fight as a loop of coroutines: StartBoss picks a chain through NextChain, the chain
 * plays its animations and strikes, and StartStun pauses before it asks NextChain again. Update
 * feeds m_playerPos, whose oldest entry places the hands and whose newest entry aims the rockets.
 * Floor strikes come from fixed waits, while rockets and summons come from skeleton events.
 * m_state ties these together, and its Dead value covers a stopped boss as well as a dying one.
 */
#include "game/bosses/ObjectBoss3.h"

#include <algorithm>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/TrackEntry.h"
#include "engine/anim/TransformTweens.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/Wait.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "game/bosses/ObjectBossBulletRocket.h"
#include "game/bosses/ObjectBossSummonMonster.h"
#include "game/core/CharacterController2D.h"
#include "game/core/GameController.h"
#include "game/core/Player.h"
#include "game/frame/CoroutineHelper.h"
#include "game/frame/GameConstant.h"
#include "game/frame/SoundManager.h"

namespace game {

void ObjectBoss3::Fields(engine::FieldVisitor& v) {
    ObjectBoss::Fields(v);
    v.Field("m_angryHpRatio", m_angryHpRatio);
    v.Field("m_powerAngry", m_powerAngry);
    v.Field("m_maxFlowerBullet", m_maxFlowerBullet);
    v.Field("m_maxFlowerBulletAngry", m_maxFlowerBulletAngry);
    v.Field("m_timeWaitAttackBullet", m_timeWaitAttackBullet);
    v.Field("m_damageRocket", m_damageRocket);
    v.Field("m_groundLayer", m_groundLayer);
    v.Field("m_collider", m_collider);
    v.Field("m_body", m_body);
    v.Field("m_hand", m_hand);
    v.Field("m_rocket", m_rocket);
    v.Field("m_summonMonster", m_summonMonster);
    v.Field("m_skeletonGhost", m_skeletonGhost);
}

void ObjectBoss3::Init() {
    if (engine::GameObject* stun = effectStun.Get()) stun->SetActive(false);
    if (engine::SkeletonAnimation* skeleton = spine.Get()) {
        if (!skeleton->valid()) skeleton->Initialize();
        if (engine::AnimationState* state = skeleton->state()) {
            state->complete.Add(this, &ObjectBoss3::OnAnimComplete);
            m_subscribed = true;
        }
    }
    const engine::GameObject* hand = m_hand.Get();
    if (const auto* box = hand ? hand->GetComponent<engine::BoxCollider2D>() : nullptr) m_sizeFlower = box->size();
}

void ObjectBoss3::OnDestroy() {
    if (m_subscribed) {
        if (engine::SkeletonAnimation* skeleton = spine.Get()) {
            if (engine::AnimationState* state = skeleton->state())
                state->complete.Remove(this, &ObjectBoss3::OnAnimComplete);
        }
    }
    ObjectBoss::OnDestroy();
    engine::TransformTweens::DOKill(transform());
}

// ---- Position memory ---------------------------------------------------------------------------

void ObjectBoss3::Update() {
    ObjectBoss::Update();
    if (dead()) return;
    RememberPlayer(m_playerPos, player.Get());
}

// Expired points are dropped before the grounded test, so a player in the air adds nothing while
// the memory still ages down to its last grounded point.
void ObjectBoss3::RememberPlayer(std::vector<PlayerPos>& memory, const Player* hero) {
    if (!hero) return;
    const float now = engine::Time::time;
    // The test on expired + 1 keeps one entry however old it is. With times 0.2, 0.5 and 1.4 at
    // now = 1.6 the ages are 1.4, 1.1 and 0.2, so expired ends at 2 and the 1.4 entry stays; at
    // now = 9 it would stay as well.
    size_t expired = 0;
    while (expired + 1 < memory.size() && now - memory[expired].time > MEMORY_SECONDS) ++expired;
    memory.erase(memory.begin(), memory.begin() + static_cast<std::ptrdiff_t>(expired));
    const CharacterController2D* controller = hero->controller();
    if (hero->isDead() || !controller || !controller->isGrounded) return;
    const engine::Vector3 at = hero->transform().position();
    memory.push_back({{at.x, at.y}, now});
}

// ---- Chains ------------------------------------------------------------------------------------

engine::Routine ObjectBoss3::StartBoss() {
    m_state = State::Idle;
    PlayAnimation(0, animIdle, true);
    co_await engine::WaitSeconds(START_WAIT);
    NextChain(false);
}

// StartBoss passes false, so a gauge that is already full waits for the first stun before it is
// spent. After a stun the full gauge wins over the second phase.
void ObjectBoss3::NextChain(bool afterStun) {
    if (dead()) return;
    if (afterStun && powerFull()) {
        StartFight(IAttackAngry());
    } else if (m_isStateTransition()) {
        StartFight(IAttackComboFlowerAndRocket());
    } else {
        StartFight(IAttackFlower());
    }
}

engine::Routine ObjectBoss3::PlayToStrike(const char* animation) {
    PlayAnimation(0, animation, false);
    co_await engine::WaitSeconds(STRIKE_TIME);
}

// The clamp covers an animation shorter than its strike moment: a length of 4.0 leaves 1.5 s to
// wait, a length of 2.0 leaves 0 rather than -0.5.
engine::Routine ObjectBoss3::RestOf(const char* animation) {
    co_await engine::WaitSeconds(std::max(0.0f, AnimationLength(animation) - STRIKE_TIME));
}

void ObjectBoss3::Strike() {
    SoundManager::PlaySound("boss_landing");
    GameController::ShakeCamera();
}

// The row runs outside the fight's own sequences, so `this` is handed over as a Ref that
// IEffectFlower can test after its waits.
void ObjectBoss3::StartRow(int maxFlower) { CoroutineHelper::NewCoroutine(IEffectFlower(this, maxFlower)); }

// Two single hands, then a row, then the stun. dead() is asked again after each wait because a
// stop or a death can set State::Dead while the coroutine sleeps, and going on would play an
// attack over the idle or death animation.
engine::Routine ObjectBoss3::IAttackFlower() {
    if (dead()) co_return;
    m_state = State::Attack;
    co_await PlayToStrike(ANIM_ATTACK_1);
    if (dead()) co_return;
    Strike();
    StartFight(EffectAttack());
    co_await RestOf(ANIM_ATTACK_1);
    if (dead()) co_return;
    co_await PlayToStrike(ANIM_ATTACK_3);
    if (dead()) co_return;
    Strike();
    StartFight(EffectAttack());
    co_await RestOf(ANIM_ATTACK_3);
    if (dead()) co_return;
    co_await PlayToStrike(ANIM_ATTACK_2);
    if (dead()) co_return;
    Strike();
    StartRow(m_maxFlowerBullet);
    co_await RestOf(ANIM_ATTACK_2);
    if (dead()) co_return;
    StartFight(StartStun());
}

engine::Routine ObjectBoss3::IAttackComboFlowerAndRocket() {
    if (dead()) co_return;
    m_state = State::Attack;
    co_await PlayToStrike(ANIM_ATTACK_1);
    if (dead()) co_return;
    Strike();
    StartRow(m_maxFlowerBullet);
    co_await RestOf(ANIM_ATTACK_1);
    if (dead()) co_return;
    // The count starts again with the barrage, so that an odd number of events left from an
    // earlier one cannot shift which events drop a rocket.
    m_countRocket = 0;
    SoundManager::PlaySound("boss_monkey_charge");
    if (engine::TrackEntry* barrage = PlayAnimation(0, ANIM_ATTACK_5, false))
        barrage->event.Add(this, &ObjectBoss3::OnAttackRocket);
    co_await engine::WaitSeconds(AnimationLength(ANIM_ATTACK_5));
    if (dead()) co_return;
    co_await PlayToStrike(ANIM_ATTACK_3);
    if (dead()) co_return;
    Strike();
    StartRow(m_maxFlowerBullet);
    co_await RestOf(ANIM_ATTACK_3);
    if (dead()) co_return;
    StartFight(StartStun());
}

engine::Routine ObjectBoss3::IAttackAngry() {
    if (dead()) co_return;
    m_state = State::Angry;
    ActiveGhost(true);
    co_await ISummon();
    co_await IAttack();
    // The gauge must be empty before the stun starts: StartStun ends in NextChain(true), which
    // would pick the angry chain again while powerFull() holds.
    EmptyPower();
    ActiveGhost(false);
    StartFight(StartStun());
}

engine::Routine ObjectBoss3::ISummon() {
    if (engine::TrackEntry* summon = PlayAnimation(0, ANIM_ATTACK_4, false))
        summon->event.Add(this, &ObjectBoss3::OnSummonMonster);
    co_await engine::WaitSeconds(AnimationLength(ANIM_ATTACK_4));
}

engine::Routine ObjectBoss3::IAttack() {
    co_await PlayToStrike(ANIM_ATTACK_2);
    Strike();
    StartRow(m_maxFlowerBulletAngry);
    co_await RestOf(ANIM_ATTACK_2);
}

// The three chains meet here, and the closing NextChain(true) keeps the fight going; a boss that
// died or was stopped during timeStun gets no further chain.
engine::Routine ObjectBoss3::StartStun() {
    if (dead()) co_return;
    const engine::Vector3 at = transform().position();
    SoundManager::PlaySound3D("boss_stunned", STUN_HEARING, false, {at.x, at.y});
    m_state = State::Stun;
    if (engine::GameObject* stun = effectStun.Get()) stun->SetActive(true);
    PlayAnimation(0, ANIM_STUN, true);
    co_await engine::WaitSeconds(timeStun);
    if (dead()) co_return;
    if (engine::GameObject* stun = effectStun.Get()) stun->SetActive(false);
    NextChain(true);
}

// ---- Hands -------------------------------------------------------------------------------------

void ObjectBoss3::PlaceHand(engine::Vector2 at) {
    const engine::GameObject* prefab = m_hand.Get();
    if (!prefab) return;
    engine::GameObject* hand = engine::Instantiate(*prefab);
    if (!hand) return;
    hand->SetActive(true);
    hand->transform().SetParent(transform().parent(), false);
    hand->transform().SetPosition({at.x, at.y, 0.0f});
    // Hands destroy themselves when their closing animation ends; clearing their empty Refs here
    // keeps m_bullet from growing through a long fight.
    std::erase_if(m_bullet, [](const engine::Ref<engine::GameObject>& kept) { return !kept; });
    m_bullet.emplace_back(*hand);
}

void ObjectBoss3::DestroyHands() {
    for (const engine::Ref<engine::GameObject>& hand : m_bullet)
        if (engine::GameObject* go = hand.Get()) engine::Destroy(go);
    m_bullet.clear();
}

engine::Routine ObjectBoss3::EffectAttack() {
    if (dead()) co_return;
    co_await engine::WaitSeconds(HAND_DELAY);
    // The remembered point is a grounded position: no floor test.
    if (const PlayerPos* start = oldestPlayerPos()) PlaceHand(start->pos);
}

std::vector<engine::Vector2> ObjectBoss3::RowPoints(engine::Vector2 start, float playerX, int count) const {
    float step = m_sizeFlower.x;
    const float dir = start.x - playerX >= 0.0f ? 1.0f : -1.0f;
    const engine::Vector2 origin{start.x, start.y + ROW_RAY_LIFT};
    const engine::RaycastHit2D wall =
        engine::Physics2D::Raycast(origin, {dir, 0.0f}, M_DISTANCE_RAYCAST, static_cast<uint32_t>(m_groundLayer));
    if (wall && (engine::Vector2{wall.point.x, start.y} - origin).magnitude() < step * static_cast<float>(count))
        step = -step;
    std::vector<engine::Vector2> points;
    // The first hand stands at the remembered x itself: with start.x = 10, a step of 2 and three
    // hands, x runs 10, 12, 14.
    float x = start.x;
    for (int i = 0; i < count; ++i) {
        // Each hand asks for its own floor, from the start's height downward, so a row that
        // crosses lower ground follows it; where the ray meets nothing the hand stays at start.y.
        const engine::RaycastHit2D floor = engine::Physics2D::Raycast({x, start.y}, {0.0f, -1.0f}, M_DISTANCE_RAYCAST,
                                                                      static_cast<uint32_t>(m_groundLayer));
        points.push_back({x, floor ? floor.point.y : start.y});
        x += step;
    }
    return points;
}

// The boss may be destroyed during a wait, so the Ref is tested again before each hand. The points
// are computed once, before the first hand, and a player who moves later does not change the row.
engine::Routine ObjectBoss3::IEffectFlower(engine::Ref<ObjectBoss3> boss, int maxFlower) {
    if (!boss || boss->dead()) co_return;
    co_await engine::WaitSeconds(HAND_DELAY);
    ObjectBoss3* self = boss.Get();
    const Player* hero = self ? self->player.Get() : nullptr;
    const PlayerPos* start = self ? self->oldestPlayerPos() : nullptr;
    if (!hero || !start) co_return;
    const float wait = self->m_timeWaitAttackBullet;
    const std::vector<engine::Vector2> points = self->RowPoints(start->pos, hero->transform().position().x, maxFlower);
    for (const engine::Vector2& at : points) {
        if (!boss) co_return;
        boss->PlaceHand(at);
        co_await engine::WaitSeconds(wait);
    }
}

// ---- Rockets and summons -----------------------------------------------------------------------

void ObjectBoss3::OnAttackRocket(engine::TrackEntry& entry, const engine::SkeletonEvent& event) {
    const Player* hero = player.Get();
    if (event.name != EVENT_ATTACK || entry.animationName() != ANIM_ATTACK_5 || !hero || hero->isDead()) return;
    ++m_countRocket;
    CreateBulletRocket();
}

void ObjectBoss3::CreateBulletRocket() {
    // Two events make one rocket: counts 1 and 3 return here, counts 2 and 4 drop one.
    if (m_countRocket % 2 != 0) return;
    const engine::GameObject* prefab = m_rocket.Get();
    const PlayerPos* target = newestPlayerPos();
    if (!prefab || !target) return;
    // The rocket starts ROCKET_HEIGHT above the newest grounded point: for a player last seen at y
    // = 3 it appears at y = 23.
    const engine::Vector3 at{target->pos.x, target->pos.y + ROCKET_HEIGHT, 0.0f};
    engine::GameObject* copy =
        engine::Instantiate(*prefab, at, ObjectBossBulletRocket::DROP_ROTATION, transform().parent());
    if (!copy) return;
    copy->SetActive(true);
    if (auto* rocket = copy->GetComponent<ObjectBossBulletRocket>()) rocket->Init(m_damageRocket);
}

void ObjectBoss3::OnSummonMonster(engine::TrackEntry& entry, const engine::SkeletonEvent& event) {
    const Player* hero = player.Get();
    if (event.name != EVENT_ATTACK || entry.animationName() != ANIM_ATTACK_4 || !hero || hero->isDead()) return;
    SoundManager::PlaySound("boss_monkey_roar");
    if (ObjectBossSummonMonster* spawner = m_summonMonster.Get()) spawner->ActiveMonster();
}

void ObjectBoss3::ActiveGhost(bool active) {
    if (engine::GameObject* ghost = m_skeletonGhost.Get()) ghost->SetActive(active);
}

// ---- Hits and contact --------------------------------------------------------------------------

void ObjectBoss3::OnHurtAlive() {
    // The hit animation uses track 0, the same as the chains, and would cut an attack off along
    // with its events. State::Angry needs no test because CanBeHurt refuses the hit.
    if (m_state != State::Attack && m_state != State::Dead) PlayAnimation(0, ANIM_HIT, false);
}

void ObjectBoss3::OnAnimComplete(engine::TrackEntry& entry) {
    if (entry.animationName() == ANIM_HIT) {
        HitComplete();
    } else if (entry.animationName() == ANIM_DEAD) {
        OnDead();
    }
}

// The hit replaced the looping animation on track 0, so the loop of the current state has to be
// started again; in other states a chain or death animation owns the track.
void ObjectBoss3::HitComplete() {
    if (m_state == State::Stun) {
        PlayAnimation(0, ANIM_STUN, true);
    } else if (m_state == State::Idle) {
        PlayAnimation(0, animIdle, true);
    }
}

void ObjectBoss3::OnTriggerEnter2D(engine::Collider2D& other) {
    if (dead() || !other.CompareTag(GameConstant::TAG_PLAYER) || !other.GetComponent<Player>()) return;
    GameController::UpdateHealth(-bossDamage, DAMAGE_SOURCE, name());
}

// ---- Stop, revive, death -----------------------------------------------------------------------

void ObjectBoss3::OnFinish(bool) {
    StopFight();
    DestroyHands();
    // For a dying boss dead() is already true, and returning here keeps the idle loop from
    // replacing its death animation. State::Dead below marks a mere stop, which OnResetSavePoint
    // can undo.
    if (dead()) return;
    ActiveGhost(false);
    m_state = State::Dead;
    PlayAnimation(0, animIdle, true);
    if (engine::GameObject* stun = effectStun.Get()) stun->SetActive(false);
}

void ObjectBoss3::OnResetSavePoint(std::optional<engine::Vector2>) {
    DestroyHands();
    // This asks isDead() and not dead(): a stopped boss also has State::Dead and must still
    // restart, where StartBoss sets it back to Idle.
    if (isDead()) return;
    RestartFight();
}

void ObjectBoss3::Dead() {
    if (deathRun()) return;
    ObjectBoss::Dead();
    SoundManager::PlaySound("boss_dead");
    engine::TransformTweens::DOKill(transform());
    m_state = State::Dead;
    if (engine::Collider2D* collider = m_collider.Get()) collider->SetEnabled(false);
    if (engine::GameObject* body = m_body.Get()) body->SetActive(false);
    ActiveGhost(false);
    PlayAnimation(0, ANIM_DEAD, false);
    // A fight sequence: a stop of the player (OnFinish) ends it.
    StartFight(IDeathShake(DEAD_SHAKE_SHARE * AnimationLength(ANIM_DEAD)));
    GameController::ActiveCoin(true);
}

void ObjectBoss3::OnDead() {
    GameController::ShakeCamera();
    GameController::ActiveMagnet();
    engine::Destroy(&gameObject());
}

}  // namespace game
