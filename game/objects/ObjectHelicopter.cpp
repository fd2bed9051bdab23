/*
 * Opens the helicopter when the player approaches, then moves him aboard with tweens and raises
 * the win. Opening happens once and needs m_area; the hit box follows after a delay, and the first
 * player to touch it starts IBoarding. That coroutine runs its legs strictly in sequence and
 * raises the win before the last one. The closing and starting animations hang on
 * onHelicopterWinEvent, not on the coroutine.
 */
#include "game/objects/ObjectHelicopter.h"

#include <cmath>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/TransformTweens.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Log.h"
#include "engine/render/Renderer.h"
#include "game/core/GameController.h"
#include "game/core/Player.h"
#include "game/frame/GameConstant.h"
#include "game/frame/SoundManager.h"
#include "game/objects/ObjectAnimation.h"

namespace game {

namespace {
// Counts the points walked to, without the player's own position, so a full path holds four
// entries.
constexpr size_t PATH_POINTS = 3;
constexpr float LANDED_SPEED = 0.01f;
}  // namespace

void ObjectHelicopter::Fields(engine::FieldVisitor& v) {
    v.Field("m_hitBox", m_hitBox);
    v.Field("m_pathFinishPoint", m_pathFinishPoint);
    v.Field("m_spine", m_spine);
    v.Field("m_skeletonPartRenderer", m_skeletonPartRenderer);
}

void ObjectHelicopter::Awake() {
    GameController::updatePointEvent.Add(this, &ObjectHelicopter::OnUpdatePoint);
    GameController::onHelicopterWinEvent.Add(this, &ObjectHelicopter::OnHelicopterWin);
    areaEvent.Add(this, &ObjectHelicopter::OnArea);
    // Stays off until Open has run, so nobody can board a closed helicopter.
    if (m_hitBox) m_hitBox->SetEnabled(false);
    m_stop = false;
    m_area = false;
    m_opened = false;
}

void ObjectHelicopter::OnDestroy() {
    GameController::updatePointEvent.Remove(this, &ObjectHelicopter::OnUpdatePoint);
    GameController::onHelicopterWinEvent.Remove(this, &ObjectHelicopter::OnHelicopterWin);
    areaEvent.Remove(this, &ObjectHelicopter::OnArea);
}

void ObjectHelicopter::OnUpdatePoint(int remaining, std::optional<engine::Vector3> /*itemPos*/, int /*direction*/) {
    // Having no points left is not enough by itself, because TryOpen still asks for the player in
    // the area.
    if (remaining <= 0) TryOpen();
}

void ObjectHelicopter::OnArea(bool status) {
    m_area = status;
    TryOpen();
}

void ObjectHelicopter::TryOpen() {
    // The area reports repeatedly while the player is inside; m_opened keeps the opening from
    // starting again.
    if (m_area && !m_opened) Open();
}

void ObjectHelicopter::Open() {
    SoundManager::PlaySound("helicopter_door_open");
    m_opened = true;
    ObjectAnimation::Play(m_spine.Get(), "open", false, *this, [this] {
        SoundManager::PlaySound("helicopter_take_off", true);
        ObjectAnimation::Play(m_spine.Get(), "open_idle", true, *this);
    });
    // The delay runs alongside the "open" animation, so the hit box comes on after one second
    // whatever the clip's length.
    StartCoroutine(IEnableHitBox());
}

engine::Routine ObjectHelicopter::IEnableHitBox() {
    co_await engine::WaitSeconds(HIT_BOX_DELAY);
    if (m_hitBox) m_hitBox->SetEnabled(true);
}

void ObjectHelicopter::OnTriggerEnter2D(engine::Collider2D& other) {
    if (m_stop || !other.CompareTag(GameConstant::TAG_PLAYER)) return;
    Player* player = other.GetComponent<Player>();
    if (!player) return;
    // Set only after the Player is found, so a tagged collider without one does not use up the
    // single boarding.
    m_stop = true;
    m_rider = player;
    StartCoroutine(IBoarding());
}

// The player's own ground test comes with its controller; until then a body that has stopped
// falling counts as landed.
bool ObjectHelicopter::RiderLanded() const {
    const Player* player = m_rider.Get();
    // A vanished rider counts as landed, which ends the wait in IBoarding; the check after the
    // loop then stops the boarding.
    if (!player) return true;
    const auto* body = player->GetComponent<engine::Rigidbody2D>();
    return !body || std::abs(body->velocity().y) < LANDED_SPEED;
}

// Measures in x and y only, as the depth does not affect the walk: 9 units take 9 / 4.5 = 2
// seconds.
float ObjectHelicopter::LegTime(engine::Vector3 from, engine::Vector3 to) {
    return (engine::Vector2(to.x, to.y) - engine::Vector2(from.x, from.y)).magnitude() / SPEED_MOVE;
}

engine::Routine ObjectHelicopter::ILeg(engine::Vector3 from, engine::Vector3 to) {
    Player* player = m_rider.Get();
    if (!player) co_return;
    const float duration = LegTime(from, to);
    // The linear ease keeps the speed constant, and the wait below lasts as long as the tween, so
    // the next leg starts where this one ends.
    engine::TransformTweens::DOMove(player->transform(), {to.x, to.y, 0.0f}, duration).SetEase(engine::Ease::Linear);
    co_await engine::WaitSeconds(duration);
}

engine::Routine ObjectHelicopter::IBoarding() {
    while (!RiderLanded()) co_await engine::NextFrame();
    if (!m_rider) co_return;
    GameController::StopPlayer(true);
    // Read after the landing, so the first leg starts where the player actually stands.
    std::vector<engine::Vector3> path = {m_rider->transform().position()};
    for (const auto& point : m_pathFinishPoint) {
        // Stops at four entries. Unset points are skipped and later ones move up: with the second
        // of four points unset, the first, third and fourth are used.
        if (path.size() > PATH_POINTS) break;
        if (point) path.push_back(point->position());
    }
    if (path.size() <= PATH_POINTS) {
        engine::Log::Warning("ObjectHelicopter: " + name() + " needs three boarding points");
        co_return;
    }
    co_await ILeg(path[0], path[1]);
    co_await ILeg(path[1], path[2]);
    if (m_skeletonPartRenderer) m_skeletonPartRenderer->SetSortingOrder(1);
    if (m_rider) SoundManager::PlaySound3D("ball-complete", 10.0f, false, m_rider->transform().position());
    // The player's dance comes with its animation bridge; the exit keeps the margin after it.
    co_await engine::WaitSeconds(DANCE_MARGIN);
    // Raised before the last leg, so that walk overlaps whatever the win sets off.
    GameController::HelicopterWin();
    co_await ILeg(path[2], path[3]);
}

void ObjectHelicopter::OnHelicopterWin() {
    SoundManager::PlaySound("helicopter_start_up");
    // "start" is chained to the end of "close", so the two never overlap.
    ObjectAnimation::Play(m_spine.Get(), "close", false, *this,
                          [this] { ObjectAnimation::Play(m_spine.Get(), "start", false, *this); });
}

}  // namespace game
