/*
 * Runs the fight as a chain in which the end of each step picks the next. Plain, it goes punch,
 * roar, slam and back to the punch; doubled, it adds two rocket volleys after the slams, and a
 * summon if the combo is armed. Animation completions and the BoundStep fallbacks lead to the same
 * "Ended" methods, which choose by the gauge, the health and the counters. Skeleton events release
 * the rockets, the wave and the minions within a step. Each link checks isStop, so death or a
 * stopped player breaks the chain.
 */
#include "game/bosses/ObjectBoss2.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/TrackEntry.h"
#include "engine/anim/TransformTweens.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Wait.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/bosses/BossGroundHand.h"
#include "game/bosses/BossShockWave.h"
#include "game/bosses/ObjectBoss2BulletRocket.h"
#include "game/bosses/ObjectBossSummonMonster.h"
#include "game/core/CharacterController2D.h"
#include "game/core/GameController.h"
#include "game/core/Player.h"
#include "game/frame/GameConstant.h"
#include "game/frame/SoundManager.h"

namespace game {

void ObjectBoss2::Fields(engine::FieldVisitor& v) {
    ObjectBoss::Fields(v);
    v.Field("m_bulletSpeed", m_bulletSpeed);
    v.Field("m_angryHpRatio", m_angryHpRatio);
    v.Field("m_powerAngry", m_powerAngry);
    v.Field("m_trailDamage", m_trailDamage);
    v.Field("m_maxQuantityDust", m_maxQuantityDust);
    v.Field("m_collider", m_collider);
    v.Field("m_hand", m_hand);
    v.Field("m_body", m_body);
    v.Field("m_bulletRocket", m_bulletRocket);
    v.Field("m_trail", m_trail);
    v.Field("m_dust", m_dust);
    v.Field("m_summonMonster", m_summonMonster);
    v.Field("m_skeletonGhost", m_skeletonGhost);
    v.Field("m_audioExplode", m_audioExplode);
    v.Field("m_colorAttack", m_colorAttack);
    v.Field("m_colorAngry", m_colorAngry);
}

void ObjectBoss2::Awake() {
    ObjectBoss::Awake();
    // The dust clouds' contact relay calls it by name.
    Messages("OnTrailTriggerEnter", &ObjectBoss2::OnTrailTriggerEnter);
}

void ObjectBoss2::Init() {
    if (engine::GameObject* stun = effectStun.Get()) stun->SetActive(false);
    if (engine::SkeletonAnimation* skeleton = spine.Get()) {
        if (!skeleton->valid()) skeleton->Initialize();
        if (engine::AnimationState* state = skeleton->state()) {
            state->complete.Add(this, &ObjectBoss2::OnAnimComplete);
            m_subscribed = true;
        }
    }
    // Until the player has stood on the ground, a hand bursts out at the boss's own height.
    m_groundY = transform().position().y;
    // Runs beside the fight and only corrects m_groundY, so the chain does not wait for it.
    if (player) StartCoroutine(WaitingPlayerGround());
    CreateDust();
}

void ObjectBoss2::OnDestroy() {
    if (m_subscribed) {
        if (engine::SkeletonAnimation* skeleton = spine.Get()) {
            if (engine::AnimationState* state = skeleton->state())
                state->complete.Remove(this, &ObjectBoss2::OnAnimComplete);
        }
    }
    ObjectBoss::OnDestroy();
    // Ends tweens that still move this transform, so that none outlives it.
    engine::TransformTweens::DOKill(transform());
}

engine::Routine ObjectBoss2::WaitingPlayerGround() {
    const auto grounded = [this] {
        const Player* hero = player.Get();
        const CharacterController2D* controller = hero ? hero->controller() : nullptr;
        // A player that is gone also ends the wait; m_groundY then keeps the boss's height.
        return !hero || (controller && controller->isGrounded);
    };
    co_await engine::WaitUntil(grounded);
    if (const Player* hero = player.Get()) m_groundY = hero->transform().position().y;
}

// The clouds lie 1 unit apart from -0.5 along the holder's x; the holder is the boss's child, so
// the wave runs the way the boss faces.
void ObjectBoss2::CreateDust() {
    engine::Transform* holder = m_trail.Get();
    const engine::GameObject* dust = m_dust.Get();
    if (!holder || !dust) return;
    // With a count of 3 the clouds lie at -0.5, -1.5 and -2.5. A copy that fails leaves no gap,
    // because x moves on only after a cloud is placed.
    float x = -0.5f;
    for (int i = 0; i < m_maxQuantityDust; ++i) {
        engine::GameObject* cloud = engine::Instantiate(*dust, holder);
        if (!cloud) continue;
        cloud->SetActive(false);
        cloud->transform().SetLocalPosition({x, 0.0f, 0.0f});
        x -= 1.0f;
    }
}

// ---- Facing ------------------------------------------------------------------------------------

void ObjectBoss2::Update() {
    ObjectBoss::Update();
    const Player* hero = player.Get();
    // Outside Idle the boss keeps its facing, so an attack does not swing round with the player.
    if (m_state != State::Idle || !hero || isDead()) return;
    // The boss looks left at scale 1: with the player at x 5 and the boss at 2 the scale becomes
    // -1.
    const float x = hero->transform().position().x > transform().position().x ? -1.0f : 1.0f;
    transform().SetLocalScale({x, 1.0f, 1.0f});
}

// ---- The chain ---------------------------------------------------------------------------------

engine::Routine ObjectBoss2::StartBoss() {
    m_state = State::Idle;
    PlayAnimation(0, animIdle, true);
    co_await engine::WaitSeconds(START_WAIT);
    // A pair of punches or slams cut short earlier must not count toward the first pair of this
    // run.
    m_countRocket = 0;
    m_countPunchDown = 0;
    m_countPunchHorizontal = 0;
    PunchHorizontal();
}

void ObjectBoss2::PunchHorizontal() {
    if (isStop()) return;
    m_state = State::Attack;
    ActiveGhost(true);
    // Only punches begun while doubled count. If the second phase begins during an uncounted
    // punch, the count is still 0 at its end and two more punches follow.
    if (doubled()) ++m_countPunchHorizontal;
    UpdateColorGhost(comboArmed() ? m_colorAngry : m_colorAttack);
    SoundManager::PlaySound("boss_monkey_charge");
    engine::TrackEntry* punch = PlayAnimation(0, ANIM_ATTACK_1, false);
    const float speed = comboArmed() ? COMBO_PUNCH_SPEED : 1.0f;
    if (punch) punch->timeScale = speed;
    // The bound shrinks with the faster clip: 3 seconds of animation at speed 1.5 last 2 seconds.
    BoundStep(ANIM_ATTACK_1, AnimationLength(ANIM_ATTACK_1) / speed, [this] { PunchHorizontalEnded(); });
}

void ObjectBoss2::OnAnimComplete(engine::TrackEntry& entry) {
    const std::string& name = entry.animationName();
    if (name == ANIM_HIT) {
        HitComplete();
    } else if (name == ANIM_ATTACK_1) {
        // Closes this punch's bound before the next step begins, since that step may set a bound
        // of its own.
        StepDone();
        PunchHorizontalEnded();
    } else if (name == ANIM_ATTACK_2) {
        StepDone();
        PunchDownEnded();
    } else if (name == ANIM_DEAD) {
        EndDeath();
    }
}

void ObjectBoss2::PunchHorizontalEnded() {
    if (isStop()) return;
    // With a full gauge the afterimage stays on through the following steps, until SummonEnded
    // hides it.
    if (!m_isAngry()) ActiveGhost(false);
    if (doubled()) {
        // The first counted punch ends with 1 and repeats; the second ends with 2 and goes on to
        // the roar.
        if (m_countPunchHorizontal < 2) {
            PunchHorizontal();
            return;
        }
        // Arms the combo only after the second punch, so its effects first show in the slams that
        // follow. From here CanBeHurt is false.
        if (m_isAngry()) m_readyPower = true;
        m_countPunchHorizontal = 0;
    }
    StartFight(WaitingPunchDown());
}

engine::Routine ObjectBoss2::WaitingPunchDown() {
    if (isStop()) co_return;
    SoundManager::PlaySound("boss_monkey_roar");
    PlayAnimation(0, ANIM_ATTACK_3, false);
    // The roar shares its clip with the summon, so OnAnimComplete has no branch for it and the
    // clip's length times the step instead.
    co_await engine::WaitSeconds(AnimationLength(ANIM_ATTACK_3));
    PunchDown();
}

void ObjectBoss2::PunchDown() {
    if (isStop()) return;
    m_state = State::Attack;
    if (doubled()) ++m_countPunchDown;
    engine::TrackEntry* slam = PlayAnimation(0, ANIM_ATTACK_2, false);
    if (slam && comboArmed()) {
        UpdateColorGhost(m_colorAngry);
        // Added to this slam's own entry, so slams outside the combo raise no wave.
        slam->event.Add(this, &ObjectBoss2::OnEffectTrail);
    }
    BoundStep(ANIM_ATTACK_2, AnimationLength(ANIM_ATTACK_2), [this] { PunchDownEnded(); });
    // The hand rises alongside the slam; the chain goes on from the slam's end, not from the
    // hand's.
    StartFight(EffectPunchDown());
}

void ObjectBoss2::PunchDownEnded() {
    if (isStop()) return;
    // Outside the doubled mode a single slam leads straight back to the punch, with no rockets.
    if (!doubled()) {
        PunchHorizontal();
    } else if (m_countPunchDown < 2) {
        PunchDown();
    } else {
        m_countPunchDown = 0;
        StartFight(FireRocket());
    }
}

engine::Routine ObjectBoss2::EffectPunchDown() {
    // Takes isStop as a callback, so the state can be asked for after the wait, and m_bullet as
    // the list from which DestroyHands later removes the hands.
    return BossGroundHand::RaiseUnderPlayer({[this] { return isStop(); }, m_hand, player, transform().parent(),
                                             m_groundY, HAND_WAIT, ANIM_ATTACK_2, ANIM_HAND_IDLE, HAND_LINGER,
                                             &m_bullet});
}

engine::Routine ObjectBoss2::FireRocket() {
    m_state = State::Idle;
    PlayAnimation(0, animIdle, true);
    if (engine::GameObject* stun = effectStun.Get()) stun->SetActive(false);
    if (isStop()) co_return;
    m_state = State::Fire;
    SoundManager::PlaySound("boss_start");
    if (engine::TrackEntry* volley = PlayAnimation(0, ANIM_ATTACK_ROCKET, false))
        volley->event.Add(this, &ObjectBoss2::OnFireEvent);
    co_await engine::WaitSeconds(AnimationLength(ANIM_ATTACK_ROCKET));
    // Counts volleys, not rockets: the first leaves 1 and starts this routine again, the second
    // leaves 2, which resets the count and moves the chain on.
    ++m_countRocketAngry;
    if (isStop()) co_return;
    if (m_countRocketAngry < 2) {
        StartFight(FireRocket());
        co_return;
    }
    m_countRocketAngry = 0;
    if (comboArmed()) {
        Summon();
    } else {
        PunchHorizontal();
    }
}

void ObjectBoss2::OnFireEvent(engine::TrackEntry&, const engine::SkeletonEvent& event) {
    if (event.name != EVENT_ATTACK || isDead()) return;
    // Each attack event fires a pair. The count rises after each rocket, so from 0 the first
    // leaves the left gun and the second the right.
    for (int i = 0; i < 2; ++i) {
        Rocket();
        ++m_countRocket;
    }
}

void ObjectBoss2::Rocket() {
    const engine::GameObject* prefab = m_bulletRocket.Get();
    const Player* hero = player.Get();
    if (!prefab || !hero) return;
    engine::GameObject* copy = engine::Instantiate(*prefab, transform().parent());
    if (!copy) return;
    copy->SetActive(true);
    const engine::Vector2 muzzle = m_countRocket % 2 != 0 ? m_gunRightHeadRocket() : m_gunLeftHeadRocket();
    const engine::Vector3 at = hero->transform().position();
    if (auto* rocket = copy->GetComponent<ObjectBoss2BulletRocket>())
        rocket->Init(bossDamage, m_bulletSpeed, muzzle, {at.x, at.y + ROCKET_AIM_HEIGHT}, true);
}

void ObjectBoss2::Summon() {
    engine::TrackEntry* summon = PlayAnimation(0, ANIM_ATTACK_3, false);
    if (summon) {
        summon->event.Add(this, &ObjectBoss2::OnSummonMonster);
        summon->complete.Add(this, &ObjectBoss2::OnCompleteSummon);
    }
    // Also covers a summon whose animation did not start: no handlers are attached then, but the
    // bound still leads to SummonEnded.
    BoundStep(ANIM_ATTACK_3, AnimationLength(ANIM_ATTACK_3), [this] { SummonEnded(); });
}

void ObjectBoss2::OnSummonMonster(engine::TrackEntry& entry, const engine::SkeletonEvent& event) {
    if (event.name != EVENT_ATTACK || entry.animationName() != ANIM_ATTACK_3) return;
    if (ObjectBossSummonMonster* spawner = m_summonMonster.Get()) spawner->ActiveMonster();
}

void ObjectBoss2::OnCompleteSummon(engine::TrackEntry& entry) {
    if (entry.animationName() != ANIM_ATTACK_3) return;
    StepDone();
    SummonEnded();
}

void ObjectBoss2::SummonEnded() {
    // The combo and the gauge must be cleared before PunchHorizontal, which reads both; otherwise
    // the next punch would still run at combo speed and colour. The boss can be hurt again from
    // here.
    m_readyPower = false;
    EmptyPower();
    ActiveGhost(false);
    PunchHorizontal();
}

// ---- The shock wave ----------------------------------------------------------------------------

void ObjectBoss2::OnEffectTrail(engine::TrackEntry& entry, const engine::SkeletonEvent& event) {
    if (event.name == EVENT_ATTACK && entry.animationName() == ANIM_ATTACK_2) StartFight(IShowTrail());
}

engine::Routine ObjectBoss2::IShowTrail() { return BossShockWave::Run({m_trail}, m_maxQuantityDust, m_audioExplode); }

void ObjectBoss2::HideTrail() { BossShockWave::Hide({m_trail}); }

void ObjectBoss2::OnTrailTriggerEnter(engine::Collider2D* other) {
    // Terrain and other objects touching the dust are ignored.
    if (!other || !other->CompareTag(GameConstant::TAG_PLAYER)) return;
    GameController::UpdateHealth(-m_trailDamage, DAMAGE_SOURCE, name());
}

// ---- Afterimage --------------------------------------------------------------------------------

void ObjectBoss2::ActiveGhost(bool active) {
    if (engine::GameObject* ghost = m_skeletonGhost.Get()) ghost->SetActive(active);
}

void ObjectBoss2::UpdateColorGhost(engine::Color color) {
    engine::GameObject* ghost = m_skeletonGhost.Get();
    if (auto* sprite = ghost ? ghost->GetComponent<engine::SpriteRenderer>() : nullptr) sprite->SetColor(color);
}

// ---- Hits and contact --------------------------------------------------------------------------

void ObjectBoss2::OnHurtAlive() {
    // The hit clip would replace the punch or slam on track 0, whose completion drives the chain.
    if (m_state != State::Attack) PlayAnimation(0, ANIM_HIT, false);
}

void ObjectBoss2::HitComplete() {
    if (isDead()) return;
    // Only the looping states need their animation back after the hit clip.
    if (m_state == State::Stun) {
        PlayAnimation(0, ANIM_STUN, true);
    } else if (m_state == State::Idle) {
        PlayAnimation(0, animIdle, true);
    }
}

void ObjectBoss2::OnTriggerEnter2D(engine::Collider2D& other) {
    if (isDead() || m_state == State::Dead) return;
    if (!other.CompareTag(GameConstant::TAG_PLAYER) || !other.GetComponent<Player>()) return;
    GameController::UpdateHealth(-bossDamage, DAMAGE_SOURCE, name());
}

// ---- Stop, revive, death -----------------------------------------------------------------------

void ObjectBoss2::DestroyHands() {
    // A hand may already be gone by itself, so each reference is checked before the list is
    // emptied.
    for (const engine::Ref<engine::GameObject>& hand : m_bullet)
        if (engine::GameObject* go = hand.Get()) engine::Destroy(go);
    m_bullet.clear();
}

// The player is stopped: the fight ends at once (no hand bursts out after it).
void ObjectBoss2::OnFinish(bool) {
    // Comes before the death check, so hands vanish even when the boss is already dead.
    DestroyHands();
    if (isDead()) return;
    StopFight();
    ActiveGhost(false);
    // Makes isStop true while isDead stays false, so a late completion or bound cannot restart the
    // chain, and touching the boss no longer hurts.
    m_state = State::Dead;
    PlayAnimation(0, animIdle, true);
    if (engine::GameObject* stun = effectStun.Get()) stun->SetActive(false);
}

void ObjectBoss2::OnResetSavePoint(std::optional<engine::Vector2>) {
    DestroyHands();
    if (isDead()) return;
    RestartFight();
}

void ObjectBoss2::Dead() {
    // Keeps a repeated call from replaying the sound, the animation and the coins.
    if (deathRun()) return;
    ObjectBoss::Dead();
    SoundManager::PlaySound("boss_dead");
    m_state = State::Dead;
    if (engine::BoxCollider2D* box = m_collider.Get()) box->SetEnabled(false);
    if (engine::GameObject* body = m_body.Get()) body->SetActive(false);
    PlayAnimation(0, ANIM_DEAD, false);
    // The shake gets half the clip's length, 1.5 seconds for a 3-second clip; EndDeath follows
    // when the clip completes.
    StartCoroutine(IDeathShake(DEAD_SHAKE_SHARE * AnimationLength(ANIM_DEAD)));
    GameController::ActiveCoin(true);
    ActiveGhost(false);
}

}  // namespace game
