#include "game/bosses/ObjectBossChallenge6.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/anim/Easing.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/TrackEntry.h"
#include "engine/anim/TransformTweens.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/Wait.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/bosses/BossGuns.h"
#include "game/bosses/BossShockWave.h"
#include "game/bosses/ObjectBoss6.h"
#include "game/core/CharacterController2D.h"
#include "game/core/GameController.h"
#include "game/core/Player.h"
#include "game/frame/GameConstant.h"
#include "game/frame/SoundManager.h"

namespace game {

namespace {

engine::Vector2 Flat(engine::Vector3 v) { return {v.x, v.y}; }

}  // namespace

void ObjectBossChallenge6::Fields(engine::FieldVisitor& v) {
    ObjectBossChallenge::Fields(v);
    v.Field("m_timeMoveNormal", m_timeMoveNormal);
    v.Field("m_timeMoveAngry", m_timeMoveAngry);
    v.Field("m_timeBoom", m_timeBoom);
    v.Field("m_timeBoomIdle", m_timeBoomIdle);
    v.Field("m_maxBoom", m_maxBoom);
    v.Field("m_timeStun", m_timeStun);
    v.Field("m_flyY", m_flyY);
    v.Field("m_angryHpRatio", m_angryHpRatio);
    v.Field("m_rigidbody", m_rigidbody);
    v.Field("m_collider", m_collider);
    v.Field("m_bullet", m_bullet);
    v.Field("m_effectBullet", m_effectBullet);
    v.Field("m_gunLeftTarget", m_gunLeftTarget);
    v.Field("m_gunRightTarget", m_gunRightTarget);
    v.Field("m_groundLayer", m_groundLayer);
    v.Field("m_playerLayer", m_playerLayer);
    v.Field("m_trailLeft", m_trailLeft);
    v.Field("m_trailRight", m_trailRight);
    v.Field("m_audioExplode", m_audioExplode);
    v.Field("m_audioLaser", m_audioLaser);
}

void ObjectBossChallenge6::Awake() {
    ObjectBossChallenge::Awake();
    m_baseScale = transform().localScale();
    if (const engine::Collider2D* collider = m_collider.Get()) m_restOffsetY = collider->offset().y;
    // This boss plays its own hit reaction (IHurt) through the damageable base.
    ignoreHit = false;
    m_state = State::Idle;
    m_animExtend.clear();
    m_transform = false;
    // The bombs and the trail pieces call these by name through their contact relays.
    Messages("OnBoomCollisionEnter", &ObjectBossChallenge6::OnBoomCollisionEnter);
    Messages("OnTrailTriggerEnter", &ObjectBossChallenge6::OnTrailTriggerEnter);
}

void ObjectBossChallenge6::Init() {
    HideStun();
    engine::SkeletonAnimation* skeleton = spine.Get();
    if (!skeleton) return;
    m_aimBoneLeft = skeleton->FindBoneRef(BONE_AIM_LEFT);
    m_aimBoneRight = skeleton->FindBoneRef(BONE_AIM_RIGHT);
    m_rootAimBoneLeft = skeleton->FindBoneRef(BONE_RAY_ROOT);
}

// ---- Facing, the ground, the body --------------------------------------------------------------

void ObjectBossChallenge6::Update() {
    ObjectBossChallenge::Update();
    // Stunned, it neither turns nor reads the ground.
    if (dead() || m_state == State::Stun) return;
    const engine::Vector2 at = Flat(transform().position());
    if (m_state == State::Fly) {
        const float moved = at.x - m_lastPos.x;
        if (std::abs(moved) > FACING_TOLERANCE * std::max(1.0f, std::abs(at.x))) Face(moved > 0.0f ? 1.0f : -1.0f);
    } else {
        Face(at.x > PlayerPosition().x + FACING_MARGIN ? -1.0f : 1.0f);
    }
    m_lastPos = at;
    GroundTest();
}

void ObjectBossChallenge6::Face(float sign) {
    transform().SetLocalScale({sign * m_baseScale.x, m_baseScale.y, m_baseScale.z});
}

float ObjectBossChallenge6::facing() const { return transform().localScale().x > 0.0f ? 1.0f : -1.0f; }

void ObjectBossChallenge6::GroundTest() {
    const engine::Collider2D* collider = m_collider.Get();
    if (!collider) return;
    const engine::Bounds2D box = collider->bounds();
    m_grounded = static_cast<bool>(engine::Physics2D::Raycast(box.center, {0.0f, -1.0f}, box.extents.y + GROUND_PROBE,
                                                              static_cast<uint32_t>(m_groundLayer)));
}

engine::Routine ObjectBossChallenge6::WaitGrounded() {
    const auto grounded = [this] {
        GroundTest();
        return m_grounded;
    };
    co_await WaitBounded(grounded, LANDING_LIMIT, "the landing");
}

void ObjectBossChallenge6::SetBody(bool dynamic) {
    if (engine::Rigidbody2D* body = m_rigidbody.Get())
        body->SetBodyType(dynamic ? engine::RigidbodyType2D::Dynamic : engine::RigidbodyType2D::Kinematic);
}

// The collider's place on the ground is where its template put it; in flight it rides half its
// height higher.
void ObjectBossChallenge6::ResetCollider() {
    if (engine::Collider2D* collider = m_collider.Get()) collider->SetOffset({collider->offset().x, m_restOffsetY});
}

void ObjectBossChallenge6::RaiseCollider() {
    if (engine::Collider2D* collider = m_collider.Get())
        collider->SetOffset({collider->offset().x, m_restOffsetY + collider->bounds().extents.y});
}

void ObjectBossChallenge6::PlayIdleLoop() {
    if (!dead()) PlayAnimation(0, animIdle + m_animExtend, true);
}

// ---- Flight and bombs --------------------------------------------------------------------------

engine::Routine ObjectBossChallenge6::StartBoss() {
    const engine::SkeletonAnimation* skeleton = spine.Get();
    if (!skeleton || !skeleton->state()) co_return;
    m_state = State::Idle;
    PlayIdleLoop();
    co_await engine::WaitSeconds(START_WAIT);
    StartFight(IFly());
}

std::pair<engine::Vector3, engine::Vector3> ObjectBossChallenge6::SidePoints() const {
    return ObjectBoss6::SidePointsFrom(transform().position(), m_flyY, m_groundLayer);
}

engine::Routine ObjectBossChallenge6::IFly() {
    if (dead()) co_return;
    m_state = State::Fly;
    PlayAnimation(0, ANIM_TAKE_OFF, false);
    co_await engine::WaitSeconds(AnimationLength(ANIM_TAKE_OFF));
    PlayAnimation(0, ANIM_FLY_TRANSFORM, false);
    co_await engine::WaitSeconds(AnimationLength(ANIM_FLY_TRANSFORM));
    PlayAnimation(0, ANIM_FLY, true);
    StartFight(IBoom());

    const auto [leftPoint, rightPoint] = SidePoints();
    const engine::Vector3 at = transform().position();
    const bool normal = !angry();
    const engine::Vector3 a = m_turnRight ? rightPoint : leftPoint;
    const engine::Vector3 b = m_turnRight ? leftPoint : rightPoint;
    std::vector<engine::Vector3> path{{at.x, at.y + m_flyY, at.z}, a};
    if (normal) {
        path.push_back(b);
        path.push_back(a);
    }
    SetBody(false);
    RaiseCollider();

    auto checking = std::make_shared<bool>(normal);
    engine::TransformTweens::DOPath(transform(), std::move(path), normal ? m_timeMoveNormal : m_timeMoveAngry,
                                    engine::PathType::Linear, 10)
        .SetEase(engine::Ease::Linear)
        .OnUpdate([this, checking] {
            // A flight during which the boss turns angry is cut short in front of a wall.
            if (!*checking || !angry()) return;
            const engine::Vector3 p = transform().position();
            const float f = facing();
            if (!engine::Physics2D::Raycast({p.x, p.y}, {f, 0.0f}, WALL_PROBE, static_cast<uint32_t>(m_groundLayer)))
                return;
            *checking = false;
            m_turnRight = f < 0.0f;
            engine::TransformTweens::DOKill(transform());
            SetBody(true);
            ResetCollider();
            StartFight(IFire());
        })
        .OnComplete([this] {
            if (dead()) return;
            ResetCollider();
            SetBody(true);
            StartFight(IFire());
        });
    m_turnRight = !m_turnRight;
}

engine::Routine ObjectBossChallenge6::IBoom() {
    co_await engine::WaitSeconds(BOMB_FIRST_WAIT);
    int count = 0;
    while (m_state == State::Fly && !dead()) {
        if (const engine::GameObject* prefab = m_bullet.Get()) {
            const engine::Transform* from = center.Get();
            const engine::Vector3 at = from ? from->position() : transform().position();
            if (engine::GameObject* bomb = engine::Instantiate(*prefab, at, {}, transform().parent()))
                bomb->SetActive(true);
        }
        ++count;
        if (static_cast<float>(count) > m_maxBoom) {
            count = 0;
            co_await engine::WaitSeconds(m_timeBoomIdle);
        } else {
            co_await engine::WaitSeconds(m_timeBoom);
        }
    }
}

void ObjectBossChallenge6::OnBoomCollisionEnter(const engine::Collision2D* collision) {
    if (!collision) return;
    const engine::Vector3 at = transform().position();
    SoundManager::PlaySound3D(m_audioExplode, SOUND_FAR, false, {at.x, at.y});
    // The relay reports the contact from the bomb's side: its own collider is the other one.
    engine::Collider2D* own = collision->otherCollider();
    engine::GameObject* bomb = own ? &own->gameObject() : nullptr;
    if (const engine::GameObject* effect = m_effectBullet.Get(); effect && bomb) {
        if (engine::GameObject* blast =
                engine::Instantiate(*effect, bomb->transform().position(), {}, transform().parent()))
            blast->SetActive(true);
    }
    const engine::GameObject* touched = collision->gameObject();
    if (touched && touched->tag == GameConstant::TAG_PLAYER && !dead()) HurtPlayer();
    if (bomb) engine::Destroy(bomb);
}

// ---- Landing, stomp, volley, stun --------------------------------------------------------------

engine::Routine ObjectBossChallenge6::IFire() {
    m_state = State::Fire;
    PlayAnimation(0, ANIM_LAND, false);
    co_await engine::WaitSeconds(std::max(0.0, AnimationLength(ANIM_LAND) - LAND_EARLY));
    co_await WaitGrounded();
    if (!angry()) {
        StartFight(IStun());
        co_return;
    }
    if (!m_transform) {
        m_transform = true;
        PlayAnimation(0, ANIM_OVERHEAT, false);
        co_await engine::WaitSeconds(OVERHEAT_WAIT);
    }
    co_await IStomp();
    co_await engine::WaitSeconds(STOMP_TO_VOLLEY);
    co_await IVolley();
    if (!dead()) StartFight(IStun());
}

engine::Routine ObjectBossChallenge6::IStun() {
    m_state = State::Stun;
    ShowStun(ANIM_STUN + m_animExtend);
    co_await engine::WaitSeconds(m_timeStun);
    HideStun();
    StartFight(IFly());
}

engine::Routine ObjectBossChallenge6::IStomp() {
    const engine::Vector3 at = transform().position();
    SoundManager::PlaySound3D("boss_landing", SOUND_RANGE, false, {at.x, at.y});
    GameController::ShakeCamera();
    // The trails run on as a sequence of their own; the stomp holds the landing while they light.
    StartFight(BossShockWave::Run({m_trailLeft, m_trailRight}, TRAIL_PIECES, m_audioExplode, TRAIL_HEARING));
    co_await engine::WaitSeconds(TRAIL_SECONDS);
}

void ObjectBossChallenge6::HideTrail() { BossShockWave::Hide({m_trailLeft, m_trailRight}); }

void ObjectBossChallenge6::OnTrailTriggerEnter(engine::Collider2D* collider) {
    if (!dead() && collider && collider->CompareTag(GameConstant::TAG_PLAYER)) HurtPlayer();
}

engine::Routine ObjectBossChallenge6::IVolley() {
    const engine::Vector2 root = RayRoot();
    const float f = facing();
    const engine::RaycastHit2D wall = engine::Physics2D::Raycast(root, {f, 0.0f}, engine::Physics2D::INFINITE_DISTANCE,
                                                                 static_cast<uint32_t>(m_groundLayer));
    const engine::Vector3 target = wall ? engine::Vector3{wall.point.x, wall.point.y, 0.0f}
                                        : engine::Vector3{root.x + RAY_LENGTH * f, root.y, 0.0f};
    if (engine::Transform* left = m_gunLeftTarget.Get()) left->SetPosition(target);
    if (engine::Transform* right = m_gunRightTarget.Get()) right->SetPosition(target);
    BossGuns::Aim(spine.Get(), m_aimBoneLeft, Flat(target));
    BossGuns::Aim(spine.Get(), m_aimBoneRight, Flat(target));
    const char* shots[] = {ANIM_SHOOT_LEFT, ANIM_SHOOT_RIGHT, ANIM_SHOOT_BOTH};
    for (int i = 0; i < 3; ++i) {
        if (dead()) co_return;
        const std::string shot = std::string(shots[i]) + m_animExtend;
        if (engine::TrackEntry* entry = PlayAnimation(0, shot, false))
            entry->event.Add(this, &ObjectBossChallenge6::OnFireEvent);
        co_await engine::WaitSeconds(AnimationLength(shot));
        if (i == 2) break;
        PlayIdleLoop();
        co_await engine::WaitSeconds(VOLLEY_PAUSE);
    }
}

void ObjectBossChallenge6::OnFireEvent(engine::TrackEntry&, const engine::SkeletonEvent& event) {
    if (event.name != EVENT_ATTACK || dead()) return;
    const engine::Vector3 at = transform().position();
    SoundManager::PlaySound3D(m_audioLaser, SOUND_FAR, false, {at.x, at.y});
    StartFight(IFireRay());
}

engine::Routine ObjectBossChallenge6::IFireRay() {
    const double start = engine::Time::timeAsDouble;
    while (!dead()) {
        const engine::Vector2 root = RayRoot();
        const engine::Transform* target = m_gunLeftTarget.Get();
        const float length = target ? (Flat(target->position()) - root).magnitude() : RAY_LENGTH;
        if (engine::Physics2D::Raycast(root, {facing(), 0.0f}, length, static_cast<uint32_t>(m_playerLayer))) {
            HurtPlayer();
            co_return;
        }
        if (engine::Time::timeAsDouble - start >= RAY_WINDOW) co_return;
        co_await engine::NextFrame();
    }
}

// ---- Completions, hits and contact -------------------------------------------------------------

void ObjectBossChallenge6::OnAnimStartEvent(engine::TrackEntry&, const engine::SkeletonEvent& event) {
    if (event.name != EVENT_BEGIN) return;
    const engine::Vector3 at = transform().position();
    SoundManager::PlaySound3D("boss_landing", SOUND_RANGE, false, {at.x, at.y});
    GameController::ShakeCamera();
}

void ObjectBossChallenge6::OnAnimComplete(engine::TrackEntry& entry) {
    const std::string& name = entry.animationName();
    if ((name == ANIM_LAND && m_transform) || name == ANIM_OVERHEAT) {
        // Only when the landing goes on idling there (a stun or a shot has replaced it otherwise).
        if (m_state == State::Fire) PlayIdleLoop();
    }
}

void ObjectBossChallenge6::OnHurtAlive() {
    if (angry()) m_animExtend = OVERHEATED;
}

engine::Routine ObjectBossChallenge6::IHurt() {
    hurting = true;
    PlayAnimation(1, ANIM_HIT_MIX, false);
    co_await engine::WaitSeconds(AnimationLength(ANIM_HIT_MIX));
    EndHitMix();
    if (!dead()) hurting = false;
}

void ObjectBossChallenge6::OnCollisionEnter2D(const engine::Collision2D& collision) {
    if (dead()) return;
    engine::GameObject* other = collision.gameObject();
    Player* hero = other ? other->GetComponent<Player>() : nullptr;
    if (!hero || other->tag != GameConstant::TAG_PLAYER) return;
    HurtPlayer();
    const engine::Rigidbody2D* theirs = collision.rigidbody();
    const engine::Rigidbody2D* ours = m_rigidbody.Get();
    const engine::Vector2 from = ours ? ours->position() : Flat(transform().position());
    const engine::Vector2 to = theirs ? theirs->position() : Flat(other->transform().position());
    if (CharacterController2D* controller = hero->m_controller.Get())
        controller->AddForce({to.x - from.x >= 0.0f ? PUSH_FORCE : -PUSH_FORCE, 0.0f});
}

// ---- Stop, revive, death -----------------------------------------------------------------------

void ObjectBossChallenge6::StopEverything() {
    StopFight();
    SetBody(true);
    ResetCollider();
    HideTrail();
    HideStun();
}

void ObjectBossChallenge6::OnFinish(bool) {
    if (!stateBoss || dead()) return;
    StopEverything();
    m_state = State::Idle;
    PlayIdleLoop();
}

void ObjectBossChallenge6::OnResetSavePoint(std::optional<engine::Vector2>) {
    if (!stateBoss || dead()) return;
    StopEverything();
    StartFight(StartBoss());
}

void ObjectBossChallenge6::OnDeath() {
    m_state = State::Dead;
    HideTrail();
    SetBody(true);
    ResetCollider();
}

// ---- Helpers -----------------------------------------------------------------------------------

engine::Vector2 ObjectBossChallenge6::RayRoot() const {
    return BossGuns::BonePosition(spine.Get(), m_rootAimBoneLeft, Flat(transform().position()));
}

void ObjectBossChallenge6::HurtPlayer() { GameController::UpdateHealth(-bossDamage, DAMAGE_SOURCE, name()); }

}  // namespace game
