#include "game/bosses/ObjectBoss6.h"

#include <algorithm>
#include <cmath>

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
#include "game/bosses/ObjectBossSummonMonster.h"
#include "game/core/CharacterController2D.h"
#include "game/core/GameController.h"
#include "game/core/Player.h"
#include "game/frame/GameConstant.h"
#include "game/frame/SoundManager.h"

namespace game {

namespace {

engine::Vector2 Flat(engine::Vector3 v) { return {v.x, v.y}; }

}  // namespace

void ObjectBoss6::Fields(engine::FieldVisitor& v) {
    ObjectBoss::Fields(v);
    v.Field("m_timeMoveNormal", m_timeMoveNormal);
    v.Field("m_timeMoveAngry", m_timeMoveAngry);
    v.Field("m_timeBoom", m_timeBoom);
    v.Field("m_timeBoomIdle", m_timeBoomIdle);
    v.Field("m_maxBoom", m_maxBoom);
    v.Field("m_flyY", m_flyY);
    v.Field("m_angryHpRatio", m_angryHpRatio);
    v.Field("m_powerSummon", m_powerSummon);
    v.Field("m_megaChaseDistance", m_megaChaseDistance);
    v.Field("m_chaseSpeed", m_chaseSpeed);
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
    v.Field("m_ghosting", m_ghosting);
    v.Field("m_acidSpawner", m_acidSpawner);
    v.Field("m_acidShootSpawner", m_acidShootSpawner);
    v.Field("m_audioExplode", m_audioExplode);
    v.Field("m_audioLaser", m_audioLaser);
    v.Field("m_audioSpawn", m_audioSpawn);
    v.Field("m_audioShoots", m_audioShoots);
    v.Field("m_audioStomp", m_audioStomp);
}

void ObjectBoss6::Awake() {
    ObjectBoss::Awake();
    m_baseScale = transform().localScale();
    if (const engine::Collider2D* collider = m_collider.Get()) m_restOffsetY = collider->offset().y;
    // This boss plays its own hit reaction (IHurt) through the damageable base.
    ignoreHit = false;
    m_state = State::Idle;
    m_animExtend.clear();
    m_transform = false;
    Ghost(false);
    // The bombs and the trail pieces call these by name through their contact relays.
    Messages("OnBoomCollisionEnter", &ObjectBoss6::OnBoomCollisionEnter);
    Messages("OnTrailTriggerEnter", &ObjectBoss6::OnTrailTriggerEnter);
}

void ObjectBoss6::Init() {
    if (engine::GameObject* stun = effectStun.Get()) stun->SetActive(false);
    engine::SkeletonAnimation* skeleton = spine.Get();
    if (!skeleton) return;
    if (!skeleton->valid()) skeleton->Initialize();
    m_aimBoneLeft = skeleton->FindBoneRef(BONE_AIM_LEFT);
    m_aimBoneRight = skeleton->FindBoneRef(BONE_AIM_RIGHT);
    m_rootAimBoneLeft = skeleton->FindBoneRef(BONE_RAY_ROOT);
    if (engine::AnimationState* state = skeleton->state(); state && !m_subscribed) {
        state->complete.Add(this, &ObjectBoss6::OnAnimComplete);
        m_subscribed = true;
    }
}

void ObjectBoss6::OnDestroy() {
    if (m_subscribed)
        if (engine::SkeletonAnimation* skeleton = spine.Get())
            if (engine::AnimationState* state = skeleton->state())
                state->complete.Remove(this, &ObjectBoss6::OnAnimComplete);
    ObjectBoss::OnDestroy();
}

// The end of "dead" ends the boss: a last shake, the magnet, and it is gone.
void ObjectBoss6::OnAnimComplete(engine::TrackEntry& entry) {
    if (entry.animationName() != ANIM_DEAD || !deathRun()) return;
    GameController::ShakeCamera();
    EndDeath();
}

// ---- Facing, the ground and the charge ---------------------------------------------------------

void ObjectBoss6::Update() {
    ObjectBoss::Update();
    if (dead()) return;
    const engine::Vector2 at = Flat(transform().position());
    if (m_state == State::Fly) {
        const float moved = at.x - m_lastPos.x;
        if (std::abs(moved) > FACING_TOLERANCE * std::max(1.0f, std::abs(at.x))) Face(moved > 0.0f ? 1.0f : -1.0f);
    } else {
        Face(at.x > PlayerPosition().x + FACING_MARGIN ? -1.0f : 1.0f);
    }
    m_lastPos = at;
    GroundTest();
    // A hit that fills the gauge arms the mega attack.
    m_isMegaAngry = megaArmed();
}

void ObjectBoss6::FixedUpdate() {
    if (!m_chasing) return;
    if (engine::Rigidbody2D* body = m_rigidbody.Get())
        body->SetVelocity({m_chaseSpeed * static_cast<float>(m_chaseDirection), body->velocity().y});
}

void ObjectBoss6::Face(float sign) { transform().SetLocalScale({sign * m_baseScale.x, m_baseScale.y, m_baseScale.z}); }

float ObjectBoss6::facing() const { return transform().localScale().x > 0.0f ? 1.0f : -1.0f; }

void ObjectBoss6::GroundTest() {
    const engine::Collider2D* collider = m_collider.Get();
    if (!collider) return;
    const engine::Bounds2D box = collider->bounds();
    m_grounded = static_cast<bool>(engine::Physics2D::Raycast(box.center, {0.0f, -1.0f}, box.extents.y + GROUND_PROBE,
                                                              static_cast<uint32_t>(m_groundLayer)));
}

engine::Routine ObjectBoss6::WaitGrounded() {
    const auto grounded = [this] {
        GroundTest();
        return m_grounded;
    };
    co_await WaitBounded(grounded, LANDING_LIMIT, "the landing");
}

void ObjectBoss6::SetBody(bool dynamic) {
    if (engine::Rigidbody2D* body = m_rigidbody.Get())
        body->SetBodyType(dynamic ? engine::RigidbodyType2D::Dynamic : engine::RigidbodyType2D::Kinematic);
}

// The collider's place on the ground is where its template put it; in flight it rides half its
// height higher.
void ObjectBoss6::ResetCollider() {
    if (engine::Collider2D* collider = m_collider.Get()) collider->SetOffset({collider->offset().x, m_restOffsetY});
}

void ObjectBoss6::RaiseCollider() {
    if (engine::Collider2D* collider = m_collider.Get())
        collider->SetOffset({collider->offset().x, m_restOffsetY + collider->bounds().extents.y});
}

void ObjectBoss6::Ghost(bool on) {
    if (engine::GameObject* ghost = m_ghosting.Get()) ghost->SetActive(on);
}

void ObjectBoss6::PlayIdleLoop() {
    if (!dead()) PlayAnimation(0, animIdle + m_animExtend, true);
}

// ---- The order of the fight --------------------------------------------------------------------

engine::Routine ObjectBoss6::StartBoss() {
    const engine::SkeletonAnimation* skeleton = spine.Get();
    if (!skeleton || !skeleton->state()) co_return;
    m_state = State::Idle;
    PlayIdleLoop();
    co_await engine::WaitSeconds(START_WAIT);
    StartFight(IFly());
}

std::pair<engine::Vector3, engine::Vector3> ObjectBoss6::SidePoints() const {
    return SidePointsFrom(transform().position(), m_flyY, m_groundLayer);
}

std::pair<engine::Vector3, engine::Vector3> ObjectBoss6::SidePointsFrom(engine::Vector3 at, float flyY,
                                                                        int groundLayer) {
    const engine::Vector2 from{at.x, at.y + SIDE_RAY_LIFT};
    const uint32_t mask = static_cast<uint32_t>(groundLayer);
    const engine::RaycastHit2D right = engine::Physics2D::Raycast(from, {1.0f, 0.0f}, RAY_LENGTH, mask);
    const engine::RaycastHit2D left = engine::Physics2D::Raycast(from, {-1.0f, 0.0f}, RAY_LENGTH, mask);
    // A side with no wall keeps the boss's own x (never the world's origin).
    const float y = at.y + flyY;
    return {{left ? left.point.x + SIDE_MARGIN : at.x, y, 0.0f}, {right ? right.point.x - SIDE_MARGIN : at.x, y, 0.0f}};
}

engine::Routine ObjectBoss6::IFly() {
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
            if (!*checking || !angry() || megaArmed()) return;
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
        .OnComplete([this, leftPoint, rightPoint] {
            if (dead()) return;
            if (megaArmed()) {
                StartFight(IMoveToPlayer(leftPoint, rightPoint));
                return;
            }
            ResetCollider();
            SetBody(true);
            StartFight(angry() ? IFire() : ISpawnAcid());
        });
    m_turnRight = !m_turnRight;
}

engine::Routine ObjectBoss6::IBoom() {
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

void ObjectBoss6::OnBoomCollisionEnter(const engine::Collision2D* collision) {
    if (!collision) return;
    const engine::Vector3 at = transform().position();
    SoundManager::PlaySound3D(m_audioExplode, 50.0f, false, {at.x, at.y});
    // The relay reports the contact from the bomb's side: its own collider is the other one.
    engine::Collider2D* own = collision->otherCollider();
    engine::GameObject* bomb = own ? &own->gameObject() : nullptr;
    if (const engine::GameObject* effect = m_effectBullet.Get(); effect && bomb) {
        if (engine::GameObject* blast =
                engine::Instantiate(*effect, bomb->transform().position(), {}, transform().parent())) {
            blast->SetActive(true);
            // A blast is a copy of its own: left alone, one would stay on the floor per bomb.
            engine::Destroy(blast, BLAST_SECONDS);
        }
    }
    const engine::GameObject* touched = collision->gameObject();
    if (touched && touched->tag == GameConstant::TAG_PLAYER) HurtPlayer();
    if (bomb) engine::Destroy(bomb);
}

// ---- Landings ----------------------------------------------------------------------------------

engine::Routine ObjectBoss6::ISpawnAcid() {
    m_state = State::Summon;
    PlayAnimation(0, ANIM_LAND, false);
    co_await engine::WaitSeconds(AnimationLength(ANIM_LAND));
    co_await WaitGrounded();
    SummonAcid();
    PlayAnimation(0, ANIM_OVERHEAT, false);
    co_await engine::WaitSeconds(AnimationLength(ANIM_OVERHEAT));
    StartFight(IFly());
}

engine::Routine ObjectBoss6::ISpawnAcidShoot() {
    m_state = State::Summon;
    PlayAnimation(0, ANIM_OVERHEAT, false);
    co_await engine::WaitSeconds(AnimationLength(ANIM_OVERHEAT));
    co_await WaitGrounded();
    SummonAcidShoot();
}

void ObjectBoss6::SummonAcid() {
    if (ObjectBossSummonMonster* spawner = m_acidSpawner.Get()) spawner->ActiveMonster();
    const engine::Vector3 at = transform().position();
    SoundManager::PlaySound3D(m_audioSpawn, 50.0f, false, {at.x, at.y});
}

void ObjectBoss6::SummonAcidShoot() {
    if (ObjectBossSummonMonster* spawner = m_acidShootSpawner.Get()) spawner->ActiveMonster();
    const engine::Vector3 at = transform().position();
    SoundManager::PlaySound3D(m_audioSpawn, 100.0f, false, {at.x, at.y});
}

engine::Routine ObjectBoss6::IFire() {
    m_state = State::Fire;
    PlayAnimation(0, ANIM_LAND, false);
    co_await engine::WaitSeconds(std::max(0.0, AnimationLength(ANIM_LAND) - LAND_EARLY));
    co_await WaitGrounded();
    if (!m_transform) {
        m_transform = true;
        PlayAnimation(0, ANIM_OVERHEAT, false);
        co_await engine::WaitSeconds(OVERHEAT_WAIT);
    }
    PlayIdleLoop();
    co_await IStomp();
    co_await engine::WaitSeconds(STOMP_TO_VOLLEY);
    co_await IVolley(VOLLEY_PAUSE);
    // Exactly one flight goes on from here.
    if (!dead()) StartFight(IFly());
}

engine::Routine ObjectBoss6::IMoveToPlayer(engine::Vector3 leftPoint, engine::Vector3 rightPoint) {
    co_await engine::NextFrame();
    m_state = State::Mega;
    Ghost(true);
    const engine::Vector2 at = Flat(transform().position());
    const bool rightNearer = (Flat(rightPoint) - at).magnitude() < (Flat(leftPoint) - at).magnitude();
    const float x = rightNearer ? rightPoint.x - MEGA_SIDE_SHORT : leftPoint.x + MEGA_SIDE_SHORT;
    engine::TransformTweens::DOMoveX(transform(), x, static_cast<float>(MEGA_APPROACH)).OnComplete([this] {
        ResetCollider();
        SetBody(true);
    });
    PlayAnimation(0, ANIM_LAND, false);
    co_await engine::WaitSeconds(std::max(0.0, AnimationLength(ANIM_LAND) - LAND_EARLY));
    co_await WaitGrounded();

    m_chasing = true;
    PlayAnimation(0, ANIM_RUN, true);
    m_chaseDirection = PlayerPosition().x - transform().position().x > 0.0f ? 1 : -1;
    // The charge ends near the player, at a wall, or after a bounded time.
    const double end = engine::Time::timeAsDouble + CHARGE_LIMIT;
    while (std::abs(transform().position().x - PlayerPosition().x) > m_megaChaseDistance) {
        const engine::Vector3 p = transform().position();
        if (engine::Physics2D::Raycast({p.x, p.y}, {static_cast<float>(m_chaseDirection), 0.0f}, WALL_PROBE,
                                       static_cast<uint32_t>(m_groundLayer)))
            break;
        if (engine::Time::timeAsDouble >= end) break;
        co_await engine::NextFrame();
    }
    if (dead()) co_return;
    LeaveChase();
    PlayAnimation(0, ANIM_IDLE_OVERHEATED, true);
    if (!m_transform) {
        m_transform = true;
        PlayAnimation(0, ANIM_OVERHEAT, false);
        co_await engine::WaitSeconds(OVERHEAT_WAIT);
        PlayIdleLoop();
    }
    co_await IStomp();
    co_await IVolley(MEGA_VOLLEY_PAUSE);
    co_await ISpawnAcidShoot();
    m_isMegaAngry = false;
    EmptyPower();
    Ghost(false);
    if (!dead()) StartFight(IFly());
}

// ---- Stomp, trails and the laser ---------------------------------------------------------------

engine::Routine ObjectBoss6::IStomp() {
    const engine::Vector3 at = transform().position();
    SoundManager::PlaySound3D("boss_landing", 50.0f, false, {at.x, at.y});
    GameController::ShakeCamera();
    co_await IShowTrail();
}

namespace {

engine::GameObject* Piece(engine::Transform* holder, int i) {
    if (!holder || i >= holder->childCount()) return nullptr;
    return &holder->GetChild(i)->gameObject();
}

void SetPieceCollider(engine::GameObject* piece, bool enabled) {
    if (!piece) return;
    if (auto* collider = piece->GetComponent<engine::Collider2D>()) collider->SetEnabled(enabled);
}

}  // namespace

engine::Routine ObjectBoss6::IShowTrail() {
    StartFight(IHideTrail());
    for (int i = 0; i < TRAIL_PIECES; ++i) {
        engine::GameObject* left = Piece(m_trailLeft.Get(), i);
        engine::GameObject* right = Piece(m_trailRight.Get(), i);
        for (engine::GameObject* piece : {left, right}) {
            if (!piece) continue;
            const engine::Vector3 p = piece->transform().position();
            SoundManager::PlaySound3D(m_audioExplode, 20.0f, false, {p.x, p.y});
            SetPieceCollider(piece, true);
            piece->SetActive(true);
        }
        GameController::ShakeCamera();
        co_await engine::WaitSeconds(TRAIL_LIVE);
        SetPieceCollider(left, false);
        SetPieceCollider(right, false);
        co_await engine::WaitSeconds(TRAIL_LIVE);
    }
    co_await engine::WaitSeconds(TRAIL_LINGER);
    HideTrail();
}

engine::Routine ObjectBoss6::IHideTrail() {
    for (int i = 0; i < TRAIL_PIECES; ++i) {
        co_await engine::WaitSeconds(TRAIL_HIDE_STEP);
        for (engine::GameObject* piece : {Piece(m_trailLeft.Get(), i), Piece(m_trailRight.Get(), i)})
            if (piece) piece->SetActive(false);
    }
}

void ObjectBoss6::HideTrail() {
    for (engine::Transform* holder : {m_trailLeft.Get(), m_trailRight.Get()}) {
        if (!holder) continue;
        for (int i = 0; i < holder->childCount(); ++i) holder->GetChild(i)->gameObject().SetActive(false);
    }
}

void ObjectBoss6::OnTrailTriggerEnter(engine::Collider2D* collider) {
    if (collider && collider->CompareTag(GameConstant::TAG_PLAYER)) HurtPlayer();
}

engine::Routine ObjectBoss6::IVolley(double pause) {
    const engine::Vector2 root = RayRoot();
    const float f = facing();
    const engine::RaycastHit2D wall = engine::Physics2D::Raycast(root, {f, 0.0f}, engine::Physics2D::INFINITE_DISTANCE,
                                                                 static_cast<uint32_t>(m_groundLayer));
    const engine::Vector3 target = wall ? engine::Vector3{wall.point.x, wall.point.y, 0.0f}
                                        : engine::Vector3{root.x + RAY_LENGTH * f, root.y, 0.0f};
    if (engine::Transform* left = m_gunLeftTarget.Get()) left->SetPosition(target);
    if (engine::Transform* right = m_gunRightTarget.Get()) right->SetPosition(target);
    AimTarget(m_aimBoneLeft, Flat(target));
    AimTarget(m_aimBoneRight, Flat(target));
    const char* shots[] = {ANIM_SHOOT_LEFT, ANIM_SHOOT_RIGHT, ANIM_SHOOT_BOTH};
    for (int i = 0; i < 3; ++i) {
        if (dead()) co_return;
        const engine::Vector3 at = transform().position();
        SoundManager::PlaySound3D(m_audioStomp, 30.0f, false, {at.x, at.y});
        const std::string shot = std::string(shots[i]) + m_animExtend;
        if (engine::TrackEntry* entry = PlayAnimation(0, shot, false))
            entry->event.Add(this, &ObjectBoss6::OnFireEvent);
        co_await engine::WaitSeconds(AnimationLength(shot));
        if (i == 2) break;
        PlayIdleLoop();
        co_await engine::WaitSeconds(pause);
    }
}

void ObjectBoss6::OnFireEvent(engine::TrackEntry&, const engine::SkeletonEvent& event) {
    if (event.name != EVENT_ATTACK || dead()) return;
    const engine::Vector3 at = transform().position();
    if (!m_audioShoots.empty())
        SoundManager::PlaySound3D(m_audioShoots[static_cast<size_t>(m_countFireLaser) % m_audioShoots.size()], 500.0f,
                                  false, {at.x, at.y});
    SoundManager::PlaySound3D(m_audioLaser, 500.0f, false, {at.x, at.y});
    ++m_countFireLaser;
    StartFight(IFireRay());
}

engine::Routine ObjectBoss6::IFireRay() {
    const double start = engine::Time::timeAsDouble;
    while (true) {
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

void ObjectBoss6::AimTarget(const engine::BoneRef& bone, engine::Vector2 aimTargetPos) {
    BossGuns::Aim(spine.Get(), bone, aimTargetPos);
}

// ---- Hits, contact, stop, revive and death -----------------------------------------------------

bool ObjectBoss6::CanBeHurt() const {
    const engine::GameObject* ghost = m_ghosting.Get();
    return !(ghost && ghost->activeSelf());
}

void ObjectBoss6::OnHurtAlive() {
    if (angry()) m_animExtend = OVERHEATED;
}

engine::Routine ObjectBoss6::IHurt() {
    hurting = true;
    if (m_state != State::Fly) {
        PlayAnimation(1, ANIM_HIT_MIX, false);
        co_await engine::WaitSeconds(AnimationLength(ANIM_HIT_MIX));
    }
    if (engine::SkeletonAnimation* skeleton = spine.Get())
        if (engine::AnimationState* state = skeleton->state()) state->SetEmptyAnimation(1, HIT_MIX_OUT);
    if (!dead()) hurting = false;
}

void ObjectBoss6::OnCollisionEnter2D(const engine::Collision2D& collision) {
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

void ObjectBoss6::LeaveChase() {
    m_chasing = false;
    if (engine::Rigidbody2D* body = m_rigidbody.Get()) body->SetVelocity({0.0f, 0.0f});
}

void ObjectBoss6::StopEverything() {
    StopFight();
    SetBody(true);
    ResetCollider();
    HideTrail();
    // A stop or a revive leaves the chase; a full gauge stays armed for the next flight.
    LeaveChase();
    Ghost(false);
    m_isMegaAngry = megaArmed();
}

void ObjectBoss6::OnFinish(bool) {
    if (dead()) return;
    StopEverything();
}

void ObjectBoss6::OnResetSavePoint(std::optional<engine::Vector2>) {
    if (dead()) return;
    StopEverything();
    StartFight(StartBoss());
}

void ObjectBoss6::OnAnimStartEvent(engine::TrackEntry&, const engine::SkeletonEvent& event) {
    if (event.name != EVENT_BEGIN) return;
    const engine::Vector3 at = transform().position();
    SoundManager::PlaySound3D("boss_landing", 50.0f, false, {at.x, at.y});
    GameController::ShakeCamera();
}

void ObjectBoss6::Dead() {
    if (deathRun()) return;
    ObjectBoss::Dead();
    m_state = State::Dead;
    SoundManager::PlaySound("boss_dead");
    HideTrail();
    LeaveChase();
    Ghost(false);
    SetBody(true);
    ResetCollider();
    if (engine::GameObject* stun = effectStun.Get()) stun->SetActive(false);
    PlayDeath(ANIM_DEAD, DEAD_SHAKE_SHARE, [this] { EndDeath(); });
    for (ObjectBossSummonMonster* spawner : {m_acidSpawner.Get(), m_acidShootSpawner.Get()})
        if (spawner) spawner->isDead = true;
}

// ---- Helpers -----------------------------------------------------------------------------------

engine::Vector2 ObjectBoss6::RayRoot() const {
    return BossGuns::BonePosition(spine.Get(), m_rootAimBoneLeft, Flat(transform().position()));
}

engine::Vector2 ObjectBoss6::PlayerPosition() const {
    const Player* hero = player.Get();
    return Flat(hero ? hero->transform().position() : transform().position());
}

void ObjectBoss6::HurtPlayer() { GameController::UpdateHealth(-bossDamage, DAMAGE_SOURCE, name()); }

}  // namespace game
