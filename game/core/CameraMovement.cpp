/*
 * Drives a level's camera: it moves a follow target after the player, scrolls the background
 * layers, and handles zooms, camera blends, border areas and shakes. Awake records the base sizes
 * and subscribes to the game's events, Start waits for a player, and LateUpdate then follows until
 * a finish event sets m_stop. Zooms and blends share the tween slots, so starting one cancels the
 * other. Border changes and revival run as coroutines, which look up again after a wait what may
 * have gone in the meantime.
 */
#include "game/core/CameraMovement.h"

#include <string>

#include "engine/anim/Tweens.h"
#include "engine/core/Engine.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/Wait.h"
#include "engine/physics/Collider2D.h"
#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraBrain.h"
#include "engine/render/CameraConfiner2D.h"
#include "engine/render/ImpulseManager.h"
#include "engine/render/ImpulseShape.h"
#include "engine/render/ImpulseSource.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/VirtualCamera.h"
#include "game/core/BackgroundParallax.h"
#include "game/core/GameController.h"
#include "game/frame/GameConstant.h"
#include "game/frame/MainModel.h"
#include "game/modes/moto/MotoController.h"

namespace game {

namespace {

constexpr const char* BORDER_PREFIX = "Boder-";

// Null when the confiner has no shape or when its shape is not a Collider2D.
engine::Collider2D* BorderOf(const engine::CameraConfiner2D& confiner) {
    return dynamic_cast<engine::Collider2D*>(confiner.boundingShape());
}

}  // namespace

void CameraMovement::Fields(engine::FieldVisitor& v) {
    v.Field("m_scale", m_scale);
    v.Field("m_smoothTime", m_smoothTime);
    v.Field("m_cameraFollowTarget", m_cameraFollowTarget);
    v.Field("m_camera", m_camera);
    v.Field("m_shaker", m_shaker);
    v.Field("m_shakeLoopCurve", m_shakeLoopCurve);
    v.Field("m_parallax", m_parallax);
    v.Field("m_objectBoder", m_objectBoder);
    v.Field("borders", borders);
}

void CameraMovement::Awake() {
    m_stop = false;
    engine::VirtualCamera* camera = m_camera.Get();
    // Two sizes are kept apart. With a lens of 5 and a scale of 1.2, m_baseSize is 5 and
    // m_startSize is 6: zooms of the lens start from the scaled size, while smoothing and the
    // backdrop are measured against the base.
    m_baseSize = camera ? camera->lensOrthographicSize() : 5.0f;
    m_startSize = m_baseSize * m_scale;
    m_targetSize = m_startSize;
    m_currentParallaxSize = m_baseSize;
    if (auto* brain = GetComponent<engine::CameraBrain>()) {
        m_brain = *brain;
        brain->SetDefaultBlendStyle(engine::CameraBlendStyle::Linear);
        brain->cameraActivatedEvent.Add(this, &CameraMovement::OnVirtualCameraActive);
    }
    m_virtualLiveCamera = m_camera;
    if (camera) {
        if (auto* confiner = camera->GetComponent<engine::CameraConfiner2D>()) {
            m_playerCameraConfiner = *confiner;
            // The border the confiner starts with is the fallback in UpdateBorder when no listed
            // area holds the destination.
            if (engine::Collider2D* border = BorderOf(*confiner)) m_baseBorder = *border;
        }
    }
    // These events belong to classes rather than to an instance and outlive this component, so
    // each Add needs a Remove with the same method in OnDestroy.
    GameController::finishEvent.Add(this, &CameraMovement::OnFinish);
    MotoController::onFinishEvent.Add(this, &CameraMovement::OnFinishRide);
    GameController::updateTargetYCameraEvent.Add(this, &CameraMovement::OnUpdateTargetY);
    GameController::updateRevivalCameraEvent.Add(this, &CameraMovement::OnUpdateTarget);
    GameController::zoomCameraEvent.Add(this, &CameraMovement::OnZoom);
    GameController::updateBlendTimeEvent.Add(this, &CameraMovement::OnUpdateBlendTime);
    GameController::loadSavePointEvent.Add(this, &CameraMovement::OnLoadSavePoint);
    GameController::onMaskTeleClosedEvent.Add(this, &CameraMovement::OnMaskTeleClosed);
    GameController::updateTargetVirtualCameraEvent.Add(this, &CameraMovement::OnUpdateTargetVirtualCamera);
    GameController::shakeCameraEvent.Add(this, &CameraMovement::OnShake);
    GameController::shakeCameraWeakEvent.Add(this, &CameraMovement::OnShakeWeak);
    GameController::shakeCameraLoopEvent.Add(this, &CameraMovement::OnShakeLoop);
    GameController::shakeCameraCustomLoopEvent.Add(this, &CameraMovement::OnShakeCustomLoop);
    GameController::vibrateCameraEvent.Add(this, &CameraMovement::OnVibrate);
    GameController::vibrateCameraYEvent.Add(this, &CameraMovement::OnVibrateY);
}

void CameraMovement::OnDestroy() {
    // Hub handlers go with this component; the brain may outlive it in a test.
    if (engine::CameraBrain* brain = m_brain.Get()) {
        brain->cameraActivatedEvent.Remove(this, &CameraMovement::OnVirtualCameraActive);
    }
    GameController::finishEvent.Remove(this, &CameraMovement::OnFinish);
    MotoController::onFinishEvent.Remove(this, &CameraMovement::OnFinishRide);
    GameController::updateTargetYCameraEvent.Remove(this, &CameraMovement::OnUpdateTargetY);
    GameController::updateRevivalCameraEvent.Remove(this, &CameraMovement::OnUpdateTarget);
    GameController::zoomCameraEvent.Remove(this, &CameraMovement::OnZoom);
    GameController::updateBlendTimeEvent.Remove(this, &CameraMovement::OnUpdateBlendTime);
    GameController::loadSavePointEvent.Remove(this, &CameraMovement::OnLoadSavePoint);
    GameController::onMaskTeleClosedEvent.Remove(this, &CameraMovement::OnMaskTeleClosed);
    GameController::updateTargetVirtualCameraEvent.Remove(this, &CameraMovement::OnUpdateTargetVirtualCamera);
    GameController::shakeCameraEvent.Remove(this, &CameraMovement::OnShake);
    GameController::shakeCameraWeakEvent.Remove(this, &CameraMovement::OnShakeWeak);
    GameController::shakeCameraLoopEvent.Remove(this, &CameraMovement::OnShakeLoop);
    GameController::shakeCameraCustomLoopEvent.Remove(this, &CameraMovement::OnShakeCustomLoop);
    GameController::vibrateCameraEvent.Remove(this, &CameraMovement::OnVibrate);
    GameController::vibrateCameraYEvent.Remove(this, &CameraMovement::OnVibrateY);
    KillTweener();
}

// ---- Following -------------------------------------------------------------------------------

void CameraMovement::Start() { StartCoroutine(IStart()); }

engine::Routine CameraMovement::IStart() {
    const engine::Vector3 at = transform().position();
    float referenceHeight = -1.0f;
    for (size_t i = 0; i < m_parallax.size(); ++i) {
        BackgroundParallax* layer = m_parallax[i].Get();
        if (!layer) continue;
        // The first layer is the reference: it gets -1 and is not placed, and its height then
        // places the layers after it. Without a first layer the height stays -1 and Init places
        // none of them.
        layer->Init(i == 0 ? -1.0f : referenceHeight, at);
        if (i == 0) referenceHeight = layer->GetSizeY();
    }
    GameController::ZoomCamera(1.0f, 0.0f);
    // The player may appear some frames after the level starts, so this looks once a frame.
    // OnUpdateTargetVirtualCamera can also set m_target during the wait, which ends the loop.
    while (!m_target.Get()) {
        if (engine::GameObject* player = FindPlayer()) {
            m_target = *player;
            break;
        }
        co_await engine::WaitFrames(1);
    }
    const engine::Vector3 target = m_target->transform().position();
    m_targetY = target.y;
    if (engine::Transform* follow = m_cameraFollowTarget.Get()) {
        // Starts on the player and snaps the camera there, so the level does not open with a glide
        // from wherever the follow target stood.
        follow->SetPosition({target.x, m_targetY, 0.0f});
        if (engine::VirtualCamera* camera = m_camera.Get()) camera->SnapToTarget();
    }
}

engine::GameObject* CameraMovement::FindPlayer() const {
    // The rider of a motorbike level registers itself in the saved model, and so does the
    // player; the tag finds a player that did not.
    if (MainModel::IsMoto()) {
        // In a motorbike level there is no search by tag: until the rider is registered the result
        // is null and IStart keeps waiting.
        PlayerCharacter* rider = MainModel::currentRider.Get();
        return rider ? &rider->gameObject() : nullptr;
    }
    if (PlayerCharacter* player = MainModel::currentPlayer.Get()) return &player->gameObject();
    return engine::GameObject::FindWithTag(GameConstant::TAG_PLAYER);
}

// Runs after the frame's updates, when the player has moved. The follow target goes first, then
// the layers take their place from the main camera's position, or from this object's without a
// main camera.
void CameraMovement::LateUpdate() {
    if (m_stop) return;
    FollowStep(engine::Time::deltaTime);
    const engine::Camera* main = engine::Camera::main();
    const engine::Vector3 at = main ? main->transform().position() : transform().position();
    for (const engine::Ref<BackgroundParallax>& layer : m_parallax) {
        if (BackgroundParallax* background = layer.Get()) background->Execute(at);
    }
}

// Moves the follow target toward the player's x and the remembered height m_targetY. With
// m_targetY at 2, a fall to 1.5 is taken over at once, while a rise smaller than DEAD_ZONE leaves
// it at 2 until OnUpdateTargetY or OnUpdateTarget sets a new height. This keeps small jumps from
// shaking the view.
void CameraMovement::FollowStep(float deltaTime) {
    engine::GameObject* target = m_target.Get();
    engine::Transform* follow = m_cameraFollowTarget.Get();
    if (!target || !follow) return;
    const engine::Vector3 p = target->transform().position();
    // Vertical dead zone: down at once, up only with the ground or a big rise.
    if (p.y < m_targetY || p.y - m_targetY >= DEAD_ZONE) m_targetY = p.y;
    const engine::VirtualCamera* camera = m_camera.Get();
    const float lens = camera ? camera->lensOrthographicSize() : m_baseSize;
    // A wider view follows more slowly: with a base of 5 and a lens of 10, the smoothing time
    // doubles. A base of 0 would divide by zero and counts as a factor of 1.
    const float smoothTime = (m_baseSize > 0.0f ? lens / m_baseSize : 1.0f) * m_smoothTime;
    const engine::Vector3 current = follow->position();
    const float infinity = engine::Mathf::INFINITY_F;
    // SmoothDamp updates m_velocity, which has to persist between frames for the motion to stay
    // smooth. The infinite limit means no cap on speed.
    const engine::Vector3 next{
        engine::Mathf::SmoothDamp(current.x, p.x, m_velocity.x, smoothTime, infinity, deltaTime),
        engine::Mathf::SmoothDamp(current.y, m_targetY, m_velocity.y, smoothTime, infinity, deltaTime),
        engine::Mathf::SmoothDamp(current.z, 0.0f, m_velocity.z, smoothTime, infinity, deltaTime)};
    follow->SetPosition(next);
}

// Ends following and the layers' scrolling. Zooms and shakes do not test m_stop and can still
// play.
void CameraMovement::OnFinish(engine::Vector2, engine::Vector2) { m_stop = true; }

void CameraMovement::OnFinishRide() { m_stop = true; }

// Changes only the goal height; FollowStep glides there over the next frames.
void CameraMovement::OnUpdateTargetY(float y) { m_targetY = y; }

void CameraMovement::OnUpdateTarget(engine::Vector3 targetPos) {
    m_targetY = targetPos.y;
    StartCoroutine(DelayRevive());
}

engine::Routine CameraMovement::DelayRevive() {
    co_await engine::WaitSeconds(REVIVE_DELAY);
    // The save point is read after the delay, so one set during the wait counts. The heart buff
    // follows even without a save point.
    if (MainModel::savePoint) UpdateBorder(*MainModel::savePoint);
    GameController::BuffHeart();
}

void CameraMovement::OnUpdateTargetVirtualCamera(engine::GameObject* target) {
    // A null target keeps the present one, so the camera is never left with nothing to follow by
    // this event.
    if (target) m_target = *target;
}

// ---- Zoom and virtual cameras ----------------------------------------------------------------

void CameraMovement::KillTweener() {
    if (engine::Tween* tween = m_tweener.Get()) tween->Kill();
    if (engine::Tween* tween = m_lensTweener.Get()) tween->Kill();
}

// Zooms the lens and the backdrop from the present lens size to different ends. With a base of 5,
// a scale of 1.2 and a ratio of 2, the lens ends at 12 and the backdrop at 10.
void CameraMovement::OnZoom(float ratio, float time) {
    KillTweener();
    engine::VirtualCamera* camera = m_camera.Get();
    const float from = camera ? camera->lensOrthographicSize() : m_baseSize;
    m_targetSize = m_startSize * ratio;
    // The callbacks hold a reference they can test instead of a bare this, because a tween may
    // still run after the component is gone.
    engine::Ref<CameraMovement> self(*this);
    // A zero time sets the lens here without a tween.
    if (engine::Mathf::Approximately(time, 0.0f)) {
        if (camera) camera->SetLensOrthographicSize(m_targetSize);
        UpdateParallax(m_targetSize);
    } else {
        auto& lens = engine::Tweens::Virtual(from, m_targetSize, time, [self](float size) {
            CameraMovement* movement = self.Get();
            if (!movement) return;
            if (engine::VirtualCamera* zoomed = movement->m_camera.Get()) zoomed->SetLensOrthographicSize(size);
            movement->UpdateParallax(size);
        });
        lens.SetEase(engine::Ease::Linear).SetTarget(*this);
        m_lensTweener = lens;
    }
    // This second tween is made for a zero time too. It drives the main camera's size and the
    // reference layer's scale, leaving m_scale out.
    auto& view = engine::Tweens::Virtual(from, m_baseSize * ratio, time, [self](float size) {
        if (CameraMovement* movement = self.Get()) movement->ScaleParallax(size);
    });
    view.SetEase(engine::Ease::Linear).SetTarget(*this);
    m_tweener = view;
}

void CameraMovement::ScaleParallax(float size) {
    if (engine::Camera* main = engine::Camera::main()) main->SetOrthographicSize(size);
    if (m_parallax.empty() || !m_parallax[0].Get() || m_baseSize <= 0.0f) return;
    BackgroundParallax& reference = *m_parallax[0];
    // Stretches only the height. With size 10 and a base of 5 the y scale is 2, so a sprite 12
    // high measures 24 and the other layers are placed for a height of 12.
    reference.transform().SetLocalScale({1.0f, size / m_baseSize, 1.0f});
    const float half = reference.GetSizeY() * 0.5f;
    for (size_t i = 1; i < m_parallax.size(); ++i) {
        if (BackgroundParallax* layer = m_parallax[i].Get()) layer->UpdatePos(half);
    }
}

void CameraMovement::UpdateParallax(float size) {
    // Remembered so that the next camera blend can start from the size last applied, even when its
    // tween was cut short.
    m_currentParallaxSize = size;
    if (!m_parallax.empty() && m_parallax[0].Get()) {
        const float height = m_parallax[0]->GetSizeY();
        for (const engine::Ref<BackgroundParallax>& layer : m_parallax) {
            if (BackgroundParallax* background = layer.Get()) background->UpdatePos(height);
        }
    }
    // The confiner's cached area depends on the view size, so it has to be computed anew after a
    // change.
    if (engine::CameraConfiner2D* confiner = m_playerCameraConfiner.Get()) confiner->InvalidateCache();
}

void CameraMovement::OnUpdateBlendTime(float time) {
    if (engine::CameraBrain* brain = m_brain.Get()) brain->SetDefaultBlendTime(time);
}

// Brings the layers to the size of the camera that has just become live. The first activation is
// only noted, and a null camera falls back to the one remembered as live.
void CameraMovement::OnVirtualCameraActive(engine::VirtualCamera* to, engine::VirtualCamera*) {
    engine::CameraBrain* brain = m_brain.Get();
    if (!brain || (!to && !m_virtualLiveCamera.Get())) return;
    if (!m_firstTime) {
        m_firstTime = true;  // the level's own first camera
        return;
    }
    if (to) m_virtualLiveCamera = *to;
    KillTweener();
    engine::VirtualCamera* live = m_virtualLiveCamera.Get();
    if (!live) return;
    // Read after KillTweener, so a blend that interrupts another goes on from where the layers
    // stand instead of jumping.
    const float from = m_currentParallaxSize;
    const float to_size = live->lensOrthographicSize();
    const bool playerCamera = live == m_camera.Get();
    const engine::CameraBlend* blend = brain->activeBlend();
    // Without a blend the change is a cut, so the size applies at once. Returning to the player's
    // camera this way also puts the default blend back to 1 s, replacing what OnUpdateBlendTime
    // last set.
    if (!blend) {
        if (playerCamera) brain->SetDefaultBlendTime(1.0f);
        UpdateParallax(to_size);
        return;
    }
    engine::Ref<CameraMovement> self(*this);
    // Lasts exactly as long as the brain's blend, so layers and view change together.
    auto& tween = engine::Tweens::Virtual(from, to_size, blend->duration, [self](float size) {
        if (CameraMovement* movement = self.Get()) movement->UpdateParallax(size);
    });
    tween.SetEase(engine::Ease::Linear).SetTarget(*this);
    if (playerCamera) {
        tween.OnComplete([self, to_size] {
            CameraMovement* movement = self.Get();
            if (!movement || MainModel::cameraIsZooming) return;
            // Back on the player's camera, a zoom of 0.25 s starts if its lens differs from
            // m_targetSize. It is skipped while cameraIsZooming is set, and the test for a
            // positive size protects the division.
            if (!engine::Mathf::Approximately(movement->m_targetSize, to_size) && to_size > 0.0f) {
                movement->OnZoom(movement->m_targetSize / to_size, 0.25f);
            }
        });
    }
    m_tweener = tween;
}

// ---- Borders ---------------------------------------------------------------------------------

void CameraMovement::OnMaskTeleClosed(engine::Vector3 destination) { UpdateBorder({destination.x, destination.y}); }

// Picks the area that holds the destination. Where areas overlap, the first in the list wins, and
// outside them the starting border is used. An empty list leaves the confiner alone, and an
// unchanged shape starts no coroutine.
void CameraMovement::UpdateBorder(engine::Vector2 destination) {
    if (borders.empty()) return;
    engine::Collider2D* chosen = m_baseBorder.Get();
    for (const engine::Ref<engine::Collider2D>& border : borders) {
        engine::Collider2D* area = border.Get();
        if (area && area->bounds().Contains(destination)) {
            chosen = area;
            break;
        }
    }
    engine::CameraConfiner2D* confiner = m_playerCameraConfiner.Get();
    if (!confiner || confiner->boundingShape() == chosen) return;
    engine::Ref<engine::Collider2D> next;
    if (chosen) next = *chosen;
    StartCoroutine(IDelayActiveConfiner(next));
}

// Swaps the confiner's shape while it is disabled and enables it again a frame later. The confiner
// is fetched anew after each wait, as it may have been destroyed. With no shape it stays disabled,
// so the camera is unconfined.
engine::Routine CameraMovement::IDelayActiveConfiner(engine::Ref<engine::Collider2D> border) {
    co_await engine::WaitFrames(BORDER_SWITCH_FRAMES);
    engine::CameraConfiner2D* confiner = m_playerCameraConfiner.Get();
    if (!confiner) co_return;
    confiner->SetEnabled(false);
    confiner->SetBoundingShape(border.Get());
    co_await engine::WaitFrames(1);
    if (engine::CameraConfiner2D* again = m_playerCameraConfiner.Get(); again && again->hasShape()) {
        again->SetEnabled(true);
    }
}

// The index goes into the name alone; the collider is appended, so its place in the list depends
// on the order of calls. A copy without a collider is created but not listed.
void CameraMovement::AddBoder(int index) {
    const engine::GameObject* original = m_objectBoder.Get();
    if (!original) return;
    engine::GameObject* border = engine::Instantiate(*original, transform().parent(), false);
    if (!border) return;
    border->name = BORDER_PREFIX + std::to_string(index);
    border->SetActive(true);
    if (auto* collider = border->GetComponent<engine::Collider2D>()) borders.emplace_back(*collider);
}

// Here the index is a position in the list. The slot is not erased, so the positions of the other
// borders do not shift.
void CameraMovement::DeleteBoder(int index) {
    if (index < 0 || index >= static_cast<int>(borders.size())) return;
    if (engine::Collider2D* border = borders[index].Get()) engine::Destroy(&border->gameObject());
}

// ---- Shakes ----------------------------------------------------------------------------------

void CameraMovement::OnLoadSavePoint(std::optional<engine::Vector2>) { engine::ImpulseManager::Clear(); }

// Duration and shape are stored on the one shared source, so both are set before each impulse;
// otherwise a shake would take over the settings of the previous one.
void CameraMovement::Shake(float duration, int shape, float strength) {
    engine::ImpulseSource* shaker = m_shaker.Get();
    if (!shaker) return;
    shaker->SetImpulseDuration(duration);
    shaker->SetImpulseShape(static_cast<engine::ImpulseShape>(shape));
    shaker->GenerateImpulseWithForce(strength);
}

void CameraMovement::OnShake() { Shake(0.2f, static_cast<int>(engine::ImpulseShape::Explosion), 1.0f); }

void CameraMovement::OnShakeWeak() { Shake(0.2f, static_cast<int>(engine::ImpulseShape::Explosion), 0.3f); }

void CameraMovement::OnShakeLoop(float time) {
    // The curve must be in place before Shake, which fires the impulse immediately.
    if (engine::ImpulseSource* shaker = m_shaker.Get()) shaker->SetCustomShape(m_shakeLoopCurve);
    Shake(time, static_cast<int>(engine::ImpulseShape::Custom), 3.0f);
}

void CameraMovement::OnShakeCustomLoop(float force, float time) {
    // Force and time arrive in the opposite order to Shake's parameters. This uses the Explosion
    // shape, not the loop curve.
    Shake(time, static_cast<int>(engine::ImpulseShape::Explosion), force);
}

void CameraMovement::OnVibrate(float force) { Shake(0.1f, static_cast<int>(engine::ImpulseShape::Rumble), force); }

void CameraMovement::OnVibrateY() { Shake(0.5f, static_cast<int>(engine::ImpulseShape::Explosion), 0.5f); }

}  // namespace game
