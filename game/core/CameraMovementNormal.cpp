/*
 * Moves the camera object towards a point that depends on a state: the player's live position, or
 * a fixed point stored by an event handler. Handlers registered in Awake change the state, the
 * point and the followed height, and LateUpdate turns them into movement. It limits the target by
 * the borders around the camera, smooths the position and passes the result to the background
 * layers. Zooming runs apart from this in a tween, which changes the camera size that the next
 * LateUpdate reads.
 */
#include "game/core/CameraMovementNormal.h"

#include <algorithm>

#include "engine/anim/TransformTweens.h"
#include "engine/anim/Tweens.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/Wait.h"
#include "engine/render/Camera.h"
#include "game/core/BackgroundParallax.h"
#include "game/core/CameraBorders.h"
#include "game/core/GameController.h"
#include "game/frame/GameConstant.h"
#include "game/frame/MainModel.h"
#include "game/modes/challenge/ChallengeController.h"

namespace game {

void CameraMovementNormal::Fields(engine::FieldVisitor& v) {
    v.Field("m_borderLayerMask", m_borderLayerMask);
    v.Field("m_background", m_background);
    v.Field("smoothTime", smoothTime);
}

// Reads the starting size and depth before any zoom or movement: OnZoom ratios, the smoothing time
// and the layer scale are measured against m_baseSize, and target points take their z from
// m_zAxis. Without a camera the size falls back to 5.
void CameraMovementNormal::Awake() {
    m_state = State::Player;
    const engine::Camera* camera = GetComponent<engine::Camera>();
    if (!camera) camera = engine::Camera::main();
    m_baseSize = camera ? camera->orthographicSize() : 5.0f;
    m_zAxis = transform().position().z;
    GameController::finishEvent.Add(this, &CameraMovementNormal::OnFinish);
    GameController::updateTargetYCameraEvent.Add(this, &CameraMovementNormal::OnUpdateTargetY);
    GameController::updateRevivalCameraEvent.Add(this, &CameraMovementNormal::OnUpdateTarget);
    GameController::zoomCameraEvent.Add(this, &CameraMovementNormal::OnZoom);
    // OnShake is virtual, so a call through this member pointer reaches a subclass's override.
    GameController::shakeCameraEvent.Add(this, &CameraMovementNormal::OnShake);
    GameController::beginBossEvent.Add(this, &CameraMovementNormal::OnBeginBoss);
    GameController::readyPlayEvent.Add(this, &CameraMovementNormal::OnReadyPlay);
    GameController::activeBossEvent.Add(this, &CameraMovementNormal::OnActiveBoss);
    ChallengeController::updateCameraEvent.Add(this, &CameraMovementNormal::OnUpdateCamera);

    if (engine::GameObject* background = m_background.Get()) {
        for (BackgroundParallax* layer : background->GetComponentsInChildren<BackgroundParallax>()) {
            m_parallax.emplace_back(*layer);
        }
    }
    const engine::Vector3 at = transform().position();
    // Layer 0 is initialised with -1, having no reference yet; its height is then read and handed
    // to the later layers, so the loop must run in order.
    float referenceHeight = -1.0f;
    for (size_t i = 0; i < m_parallax.size(); ++i) {
        m_parallax[i]->Init(i == 0 ? -1.0f : referenceHeight, at);
        if (i == 0) referenceHeight = m_parallax[i]->GetSizeY();
    }
}

// Mirrors the registrations in Awake. The events are static and outlive this object, so a handler
// added there needs its removal here.
void CameraMovementNormal::OnDestroy() {
    GameController::finishEvent.Remove(this, &CameraMovementNormal::OnFinish);
    GameController::updateTargetYCameraEvent.Remove(this, &CameraMovementNormal::OnUpdateTargetY);
    GameController::updateRevivalCameraEvent.Remove(this, &CameraMovementNormal::OnUpdateTarget);
    GameController::zoomCameraEvent.Remove(this, &CameraMovementNormal::OnZoom);
    GameController::shakeCameraEvent.Remove(this, &CameraMovementNormal::OnShake);
    GameController::beginBossEvent.Remove(this, &CameraMovementNormal::OnBeginBoss);
    GameController::readyPlayEvent.Remove(this, &CameraMovementNormal::OnReadyPlay);
    GameController::activeBossEvent.Remove(this, &CameraMovementNormal::OnActiveBoss);
    ChallengeController::updateCameraEvent.Remove(this, &CameraMovementNormal::OnUpdateCamera);
    if (engine::Tween* tween = m_tweener.Get()) tween->Kill();
    engine::Tweens::Kill(transform());
}

// Looks the player up again when the stored reference is empty, first through MainModel and then
// by tag. While neither finds one, the result is null and LateUpdate leaves the camera still.
engine::GameObject* CameraMovementNormal::FindPlayer() {
    if (engine::GameObject* target = m_target.Get()) return target;
    engine::GameObject* found = nullptr;
    if (PlayerCharacter* player = MainModel::currentPlayer.Get()) {
        found = &player->gameObject();
    } else {
        found = engine::GameObject::FindWithTag(GameConstant::TAG_PLAYER);
    }
    if (found) m_target = *found;
    return found;
}

// Converts border hits into limits for the view's centre, by moving each hit inwards by half the
// view: a is the half height, w the half width. With a = 5 and a floor at y = -3, the centre may
// go no lower than 2. A side without a hit is unlimited. The rays start at the camera's present
// position, so the limits change as it moves.
void CameraMovementNormal::UpdateLimits(float a, float w) {
    const engine::Vector3 at = transform().position();
    const engine::Vector2 origin{at.x, at.y};
    const CameraBorders::Hits hits = CameraBorders::Cast(origin, static_cast<uint32_t>(m_borderLayerMask));
    m_lockMinY = hits.down ? hits.down.point.y + a : -UNLIMITED;
    m_lockMinX = hits.left ? hits.left.point.x + w : -UNLIMITED;
    m_lockMaxY = hits.up ? hits.up.point.y - a : UNLIMITED;
    m_lockMaxX = hits.right ? hits.right.point.x - w : UNLIMITED;
}

engine::Camera* CameraMovementNormal::ViewCamera() {
    engine::Camera* camera = GetComponent<engine::Camera>();
    return camera ? camera : engine::Camera::main();
}

// Outside the Player state the point is the one stored by the last handler, so the player's
// movement has no effect on the view.
bool CameraMovementNormal::TargetPoint(engine::GameObject& player, engine::Vector3& point) {
    point = m_targetPoint;
    if (m_state == State::Player) {
        const engine::Vector3 at = player.transform().position();
        point = {at.x, at.y, m_zAxis};
    }
    return true;
}

void CameraMovementNormal::LateUpdate() {
    engine::GameObject* player = FindPlayer();
    if (!player) return;
    const engine::Camera* camera = ViewCamera();
    const float a = camera ? camera->orthographicSize() : m_baseSize;
    const float w = camera ? a * camera->aspect() : a;

    engine::Vector3 p;
    if (!TargetPoint(*player, p)) return;
    ZoomStep();
    UpdateLimits(a, w);
    // The followed height drops with the target at once but rises only after a climb of DEAD_ZONE.
    // From 10, a target at 13.9 leaves it at 10, one at 14 lifts it to 14, and one at 9.5 lowers
    // it to 9.5. Small jumps therefore don't move the view.
    if (p.y < m_targetY || p.y - m_targetY >= DEAD_ZONE) m_targetY = p.y;
    float y = m_targetY + VIEW_ABOVE;
    // The limits apply to the desired point, not to the camera's position, so the camera eases
    // towards a border instead of snapping to it.
    if (y > m_lockMaxY) {
        y = m_lockMaxY;
    } else if (y < m_lockMinY) {
        y = m_lockMinY;
    }
    float x = p.x;
    if (x < m_lockMinX) {
        x = m_lockMinX;
    } else {
        x = std::min(x, m_lockMaxX);
    }
    // A larger view follows more slowly: at base size 5 and smoothing time 0.3, a size of 7.5
    // gives 0.45 seconds. The velocity field carries SmoothDamp's speed from frame to frame and
    // must not be reset in between.
    const float time = (m_baseSize > 0.0f ? a / m_baseSize : 1.0f) * FollowSmoothTime();
    const float dt = engine::Time::deltaTime;
    const float infinity = engine::Mathf::INFINITY_F;
    const engine::Vector3 current = transform().position();
    const engine::Vector3 next{engine::Mathf::SmoothDamp(current.x, x, velocity.x, time, infinity, dt),
                               engine::Mathf::SmoothDamp(current.y, y, velocity.y, time, infinity, dt),
                               engine::Mathf::SmoothDamp(current.z, p.z, velocity.z, time, infinity, dt)};
    transform().SetPosition(next);
    for (const engine::Ref<BackgroundParallax>& layer : m_parallax) {
        if (BackgroundParallax* background = layer.Get()) background->Execute(next);
    }
}

void CameraMovementNormal::OnFinish(engine::Vector2, engine::Vector2 finishPoint) {
    m_state = State::Finish;
    m_targetPoint = {finishPoint.x, finishPoint.y, m_zAxis};
}

// Ignored outside the Player state, so a height reported for the player can't disturb a view held
// on another point.
void CameraMovementNormal::OnUpdateTargetY(float y) {
    if (m_state == State::Player) m_targetY = y;
}

void CameraMovementNormal::OnUpdateTarget(engine::Vector3 targetPos) {
    if (engine::GameObject* player = FindPlayer()) {
        player->transform().SetPosition({targetPos.x, targetPos.y, transform().position().z});
    }
    // Set directly because the dead zone would otherwise keep the old height when the new position
    // is less than 4 above it.
    m_targetY = targetPos.y;
    StartCoroutine(DelayRevive());
}

engine::Routine CameraMovementNormal::DelayRevive() {
    co_await engine::WaitSeconds(REVIVE_DELAY);
    GameController::BuffHeart();
}

// The ratio refers to the base size, not the current one, so repeated calls don't add up: with
// base 5, ratio 1.5 always ends at 7.5 and ratio 1 returns to 5. A running zoom is killed first,
// since two tweens would both write the size.
void CameraMovementNormal::OnZoom(float ratio, float time) {
    if (engine::Tween* tween = m_tweener.Get()) tween->Kill();
    engine::Camera* camera = ViewCamera();
    if (!camera) return;
    engine::Ref<engine::Camera> cameraRef(*camera);
    engine::Ref<CameraMovementNormal> self(*this);
    auto& tween =
        engine::Tweens::Virtual(camera->orthographicSize(), m_baseSize * ratio, time, [cameraRef, self](float size) {
            // The tween can outlast the component or the camera, so both are held as references
            // and checked on each step.
            CameraMovementNormal* movement = self.Get();
            engine::Camera* zoomed = cameraRef.Get();
            if (!movement || !zoomed) return;
            zoomed->SetOrthographicSize(size);
            movement->ScaleParallax(size);
        });
    tween.SetTarget(*this);
    m_tweener = tween;
}

// Needs layer 0 and a positive base size, otherwise nothing is scaled. At size 7.5 and base 5,
// layer 0 is stretched by 1.5; its height is read after that, and half of it positions the other
// layers.
void CameraMovementNormal::ScaleParallax(float size) {
    if (m_parallax.empty() || !m_parallax[0].Get() || m_baseSize <= 0.0f) return;
    BackgroundParallax& reference = *m_parallax[0];
    reference.transform().SetLocalScale({1.0f, size / m_baseSize, 1.0f});
    const float half = reference.GetSizeY() * 0.5f;
    for (size_t i = 1; i < m_parallax.size(); ++i) {
        if (BackgroundParallax* layer = m_parallax[i].Get()) layer->UpdatePos(half);
    }
}

void CameraMovementNormal::OnShake() {
    // A shake still running ends first, so that the camera never keeps a tilt.
    engine::Tweens::Kill(transform(), true);
    engine::ShakeOptions options;
    options.vibrato = 30;
    options.randomness = 1.0f;
    options.fadeOut = true;
    engine::TransformTweens::DOShakeRotation(transform(), 0.2f, 1.0f, options);
}

void CameraMovementNormal::OnBeginBoss(engine::Vector3 position) {
    m_state = State::Boss;
    m_targetPoint = {position.x, position.y, m_zAxis};
    // Skips the dead zone, so a boss standing 3 above the followed height is still framed at its
    // own height.
    m_targetY = position.y;
}

void CameraMovementNormal::OnReadyPlay() { m_state = State::Player; }

// Returns the view to the player whatever the arguments are.
void CameraMovementNormal::OnActiveBoss(engine::Component*, bool) { m_state = State::Player; }

void CameraMovementNormal::OnUpdateCamera(engine::Vector3 target) {
    // Must be read before the state changes, as IResetTarget puts this value back after WAVE_HOLD
    // seconds.
    const State before = m_state;
    m_state = State::Wave;
    m_targetPoint = {target.x, target.y, m_zAxis};
    StartCoroutine(IResetTarget(before, WAVE_HOLD));
}

engine::Routine CameraMovementNormal::IResetTarget(State state, float duration) {
    co_await engine::WaitSeconds(duration);
    m_state = state;
}

}  // namespace game
