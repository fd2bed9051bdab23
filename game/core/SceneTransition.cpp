/*
 * Covers and uncovers the screen for level changes, teleports, the transfer portal and cutscenes,
 * in answer to events subscribed in Awake. It has three covers: a mask that grows or shrinks like
 * an iris, a top and a bottom bar that meet in the middle, and an image that fades. A handler
 * typically stops its cover's running tweens, sets the starting state and starts new ones, and the
 * game continues from the completion callback. m_isClose carries over from one cutscene step to
 * the next whether the bars count as closed.
 */
#include "game/core/SceneTransition.h"

#include <utility>

#include "engine/anim/Tweens.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Wait.h"
#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "game/core/CutSceneController.h"
#include "game/frame/GameAssetManager.h"
#include "game/frame/GameExtension.h"
#include "game/frame/MainModel.h"
#include "game/frame/SceneState.h"
#include "game/frame/SoundManager.h"
#include "game/modes/challenge/ChallengeController.h"
#include "game/services/TrackingManager.h"

namespace game {

namespace {

// A getter and setter pair in the form ToProperty takes, so that a tween can drive the height
// alone; the width is written back unchanged.
float BarHeight(const engine::RectTransform& bar) { return bar.sizeDelta().y; }
void SetBarHeight(engine::RectTransform& bar, float height) { bar.SetSizeDelta({bar.sizeDelta().x, height}); }

}  // namespace

void SceneTransition::Fields(engine::FieldVisitor& v) {
    v.Field("m_canvas", m_canvas);
    v.Field("m_maskObject", m_maskObject);
    v.Field("m_mask", m_mask);
    v.Field("m_topMask", m_topMask);
    v.Field("m_botMask", m_botMask);
    v.Field("m_maskTransferPort", m_maskTransferPort);
    v.Field("m_lockInput", m_lockInput);
}

void SceneTransition::Awake() {
    GameController::onMaskSceneInEvent.Add(this, &SceneTransition::OnMaskSceneIn);
    GameController::onMaskSceneOutEvent.Add(this, &SceneTransition::OnMaskSceneOut);
    GameController::updatePosMaskEvent.Add(this, &SceneTransition::OnUpdateTargetMask);
    GameController::onMaskTransitionTeleportEvent.Add(this, &SceneTransition::OnMaskTeleportMask);
    ChallengeController::onActiveTransferPortEvent.Add(this, &SceneTransition::OnMaskTransferPort);
    CutSceneController::transitionEvent.Add(this, &SceneTransition::OnCutSceneTransition);
    CutSceneController::finishEvent.Add(this, &SceneTransition::OnCutSceneFinish);
    // Starting as closed makes a first full cutscene step skip the closing movement and go
    // straight to LetterboxStep.
    m_isClose = true;
}

void SceneTransition::Start() {
    // The bars are hidden directly, not through ActiveTopBotMask, which would also deactivate this
    // object.
    if (auto* top = m_topMask.Get()) top->gameObject().SetActive(false);
    if (auto* bot = m_botMask.Get()) bot->gameObject().SetActive(false);
}

void SceneTransition::OnDestroy() {
    // Mirrors the subscriptions in Awake one for one; an event added there needs its removal here.
    GameController::onMaskSceneInEvent.Remove(this, &SceneTransition::OnMaskSceneIn);
    GameController::onMaskSceneOutEvent.Remove(this, &SceneTransition::OnMaskSceneOut);
    GameController::updatePosMaskEvent.Remove(this, &SceneTransition::OnUpdateTargetMask);
    GameController::onMaskTransitionTeleportEvent.Remove(this, &SceneTransition::OnMaskTeleportMask);
    ChallengeController::onActiveTransferPortEvent.Remove(this, &SceneTransition::OnMaskTransferPort);
    CutSceneController::transitionEvent.Remove(this, &SceneTransition::OnCutSceneTransition);
    CutSceneController::finishEvent.Remove(this, &SceneTransition::OnCutSceneFinish);
    // The iris sequence is registered on this component while its steps work on the mask, so both
    // are killed.
    if (auto* mask = m_mask.Get()) engine::Tweens::Kill(*mask);
    engine::Tweens::Kill(*this);
    // The bars and the portal outlive this component only by a frame, but their tweens call
    // back into it.
    KillBars();
    if (auto* port = m_maskTransferPort.Get()) engine::Tweens::Kill(*port);
}

// ---- Opening and closing a level -------------------------------------------------------------

void SceneTransition::OnMaskSceneIn(engine::Vector2 position, const std::string& featureName,
                                    GameController::GameCallback callback) {
    // The iris is used only on the way in from home; other openings use the bars. The flag is
    // consumed below, so the next opening falls back to the bars unless it is set again.
    if (!MainModel::fromHome) {
        OpenBars(featureName, std::move(callback));
        return;
    }
    MainModel::fromHome = false;
    if (gameObject().activeInHierarchy()) {
        StartCoroutine(IMaskIn(position, featureName, std::move(callback)));
    } else {
        // No sequence can run on a hidden object: open without waiting for the end of the frame.
        SetMaskActive(false);
        OpenIris(position, featureName, std::move(callback));
    }
}

engine::Routine SceneTransition::IMaskIn(engine::Vector2 position, std::string featureName,
                                         GameController::GameCallback callback) {
    // The arguments are taken by value because they have to outlive the wait below, after the
    // event's own references may have ended.
    SetMaskActive(false);
    co_await engine::WaitEndOfFrame();
    OpenIris(position, featureName, std::move(callback));
}

void SceneTransition::OpenIris(engine::Vector2 position, const std::string& featureName,
                               GameController::GameCallback callback) {
    SetMaskActive(true);
    SetFade(false);
    // Position and closed size are set before the tween starts, so the iris opens from a point at
    // the given world position and not from its last state.
    CentreMaskOn(position);
    SetMaskSize(MASK_CLOSED);
    if (!m_mask) return;
    engine::Tweens::Kill(*this);
    // Opens in two stages: to MASK_SMALL, a pause of IRIS_HOLD, then to MASK_OPEN. Targeting the
    // sequence at this component is what lets Kill(*this) find it.
    engine::Tweens::NewSequence()
        .Append(TweenMask(MASK_SMALL, IRIS_FIRST, engine::Ease::InQuart))
        .AppendInterval(IRIS_HOLD)
        .Append(TweenMask(MASK_OPEN, IRIS_LAST, engine::Ease::InQuart))
        .SetUpdate(true)
        .SetTarget(*this)
        .OnComplete(Guarded([this, featureName, callback] {
            LevelOpened(featureName);
            SetMaskObjectActive(false);
            if (callback) callback();
        }));
}

void SceneTransition::OpenBars(const std::string& featureName, GameController::GameCallback callback) {
    ActiveTopBotMask(true);
    SetFade(false);
    KillBars();
    // Begins fully covered, each bar at half the canvas height, and shrinks both to nothing after
    // BAR_DELAY.
    SetBars(HalfHeight());
    TweenBars(0.0f, BAR_TIME, BAR_DELAY, [this, featureName, callback] {
        LevelOpened(featureName);
        // This also deactivates the component's own object. The remaining lines still run, since
        // they are plain calls and need no coroutine.
        ActiveTopBotMask(false);
        SetMaskObjectActive(false);
        if (callback) callback();
        SetFade(true);
    });
}

// Shared end of both openings, called before the caller's callback so that the music is already
// requested when play continues.
void SceneTransition::LevelOpened(const std::string& featureName) {
    TrackingManager::MaskOpen(featureName);
    SoundManager::PlaySound(LEVEL_MUSIC, true, true);
}

void SceneTransition::OnMaskSceneOut(QuitGameReason reason, const std::string& featureName) {
    if (GameAssetManager* manager = GameAssetManager::api.Get()) {
        // The load is requested before the cover starts to move, while SceneReady is reported only
        // when the cover has closed. Without a manager the cover still closes.
        manager->LoadScene(SceneRoute::StateFor(reason));
    } else {
        engine::Log::Error("SceneTransition: no asset manager to load the next scene");
    }
    if (SceneRoute::ClosesWithIris(reason)) {
        CloseIris(reason, featureName);
    } else {
        CloseBars(reason, featureName);
    }
}

void SceneTransition::CloseIris(QuitGameReason reason, const std::string& featureName) {
    // Closing always centres on the mask's anchor, whereas opening centres on a position in the
    // world.
    if (auto* mask = m_mask.Get()) mask->SetAnchoredPosition({0.0f, 0.0f});
    SetMaskSize(MASK_OPEN);
    SetMaskObjectActive(true);
    SetFade(false);
    // Captures copies and not this, so it can run directly or as a tween callback. SceneReady
    // comes last, after the trial skin and weapon have been updated.
    auto finish = [featureName, reason] {
        TrackingManager::MaskClose(featureName);
        GameController::UpdateTrySkin();
        GameController::UpdateTryWeapon();
        GameController::SceneReady(MainModel::modePlaying, reason);
    };
    if (!m_mask) {
        finish();  // Without an iris the level still has to be left.
        return;
    }
    engine::Tweens::Kill(*this);
    // The opening played backwards: down to MASK_SMALL, the same pause, then to MASK_CLOSED,
    // easing out instead of in.
    engine::Tweens::NewSequence()
        .Append(TweenMask(MASK_SMALL, IRIS_FIRST, engine::Ease::OutQuart))
        .AppendInterval(IRIS_HOLD)
        .Append(TweenMask(MASK_CLOSED, IRIS_LAST, engine::Ease::OutQuart))
        .SetUpdate(true)
        .SetTarget(*this)
        .OnComplete(Guarded(finish));
}

void SceneTransition::CloseBars(QuitGameReason reason, const std::string& featureName) {
    ActiveTopBotMask(true);
    SetFade(false);
    SetMaskActive(false);
    KillBars();
    SetBars(0.0f);
    // Grows both bars from nothing to half the height each, so they meet in the middle. Unlike the
    // iris, this way out does not update the trial skin and weapon.
    TweenBars(HalfHeight(), BAR_TIME, BAR_DELAY, [this, featureName, reason] {
        TrackingManager::MaskClose(featureName);
        GameController::SceneReady(MainModel::modePlaying, reason);
        SetMaskActive(true);
        SetFade(false);
    });
}

void SceneTransition::OnUpdateTargetMask(engine::Vector2 position, bool force) {
    engine::GameObject* maskObject = m_maskObject.Get();
    // A hidden mask object is left where it is unless the caller forces the move.
    if (force || (maskObject && maskObject->activeSelf())) CentreMaskOn(position);
}

// ---- Teleport and transfer portal ------------------------------------------------------------

void SceneTransition::OnMaskTeleportMask(engine::Vector3 destination, float duration) {
    ActiveTopBotMask(true);
    SetMaskActive(false);
    SetFade(false);
    KillBars();
    SetBars(0.0f);
    // The given duration is used three times: to close, as a pause while closed, and to open. With
    // 0.5 seconds the whole passage takes 1.5, and the player is moved at 0.5, just as the bars
    // meet.
    TweenBars(HalfHeight(), duration, 0.0f, [this, destination, duration] {
        GameController::MaskTeleClosed(destination);
        TweenBars(0.0f, duration, duration, [this] {
            ActiveTopBotMask(false);
            SetFade(true);
            SetMaskActive(true);
        });
    });
}

void SceneTransition::OnMaskTransferPort(bool active) {
    SetMaskActive(false);
    SetFade(false);
    engine::Image* port = m_maskTransferPort.Get();
    if (port) {
        port->gameObject().SetActive(true);
        // The image catches input from the start of either fade. After fading in it goes on doing
        // so, until a later fade out has finished.
        port->SetRaycastTarget(true);
        // The fade starts from the opposite end of its goal, so a call that interrupts another
        // fade still runs the full range.
        GameExtension::SetImageAlpha(*port, active ? 0.0f : 1.0f);
        engine::Tweens::Kill(*port);
    }
    // The player stops or resumes as the fade begins, not when it ends.
    if (active) {
        GameController::StopPlayer(false);
    } else {
        GameController::ResumePlayer();
    }
    engine::Tween::Callback done = Guarded([this, active] {
        if (!active) {
            if (engine::Image* image = m_maskTransferPort.Get()) {
                image->SetRaycastTarget(false);
                image->gameObject().SetActive(false);
            }
        }
        SetMaskActive(true);
        SetFade(true);
    });
    // Without an image there is nothing to fade, but the mask and fade child still have to reach
    // their final state.
    if (!port) {
        done();
        return;
    }
    GameExtension::DOFade(*port, active ? 1.0f : 0.0f, PORTAL_FADE).SetUpdate(true).OnComplete(std::move(done));
}

// ---- Cutscene bars ---------------------------------------------------------------------------

void SceneTransition::OnCutSceneTransition(bool isFull, float duration, bool finish) {
    ActiveTopBotMask(true);
    // Must follow ActiveTopBotMask, which has just switched the input lock on; cutscene bars leave
    // input free.
    if (auto* lock = m_lockInput.Get()) lock->SetRaycastTarget(false);
    KillBars();
    SetBars(0.0f);
    const float step = duration * CUTSCENE_STEP_RATIO;
    SetMaskActive(false);
    SetFade(false);
    // Stops an IFinishClosedCutScene still waiting from the previous step, which would otherwise
    // advance the cutscene a second time. It has to come before the StartCoroutine further down.
    StopAllCoroutines();

    if (!finish) {
        if (!isFull) {
            // A step that is not full only brings in the narrow bars and advances the cutscene
            // when they are in place.
            TweenBars(CUTSCENE_BAR, step, 0.0f, [this] {
                CutSceneController::NextCutSceneAction();
                m_isClose = false;
            });
        } else if (m_isClose) {
            // Already closed, so there is no closing movement: the cutscene advances at once and
            // the bars then settle at the narrow height.
            LetterboxStep(step);
            m_isClose = false;
        } else {
            // Closes completely first, so the cutscene's next action happens behind the bars.
            // m_isClose is already false here and stays so, because the step ends with narrow
            // bars.
            TweenBars(HalfHeight(), step, 0.0f, [this, step] { LetterboxStep(step); });
        }
        return;
    }
    if (!isFull) {
        // A finishing step that is not full has nothing to animate and advances immediately.
        CutSceneController::NextCutSceneAction();
    } else if (m_isClose) {
        StartCoroutine(IFinishClosedCutScene());
    } else {
        // Ends with the bars closed and remembers it, so the next full step takes the closed
        // branch.
        TweenBars(HalfHeight(), step, CUTSCENE_STEP_DELAY, [this] {
            CutSceneController::NextCutSceneAction();
            m_isClose = true;
        });
    }
}

engine::Routine SceneTransition::IFinishClosedCutScene() {
    co_await engine::WaitSeconds(CUTSCENE_STEP_DELAY);
    CutSceneController::NextCutSceneAction();
    // Comes last because it deactivates the object this routine runs on.
    ActiveTopBotMask(false);
}

// Advances the cutscene first and moves the bars only after CUTSCENE_STEP_DELAY, which gives the
// new picture that long before it is revealed.
void SceneTransition::LetterboxStep(float step) {
    CutSceneController::NextCutSceneAction();
    TweenBars(CUTSCENE_BAR, step, CUTSCENE_STEP_DELAY, [this] { ActiveTopBotMask(false); });
}

void SceneTransition::OnCutSceneFinish() {
    ActiveTopBotMask(true);
    KillBars();
    // No SetBars comes first, unlike in the other handlers: the bars shrink from whatever height
    // the last step left them at.
    TweenBars(0.0f, CUTSCENE_FINISH_TIME, CUTSCENE_STEP_DELAY, [this] {
        CutSceneController::NextCutSceneAction();
        m_isClose = false;
        ActiveTopBotMask(false);
        // Puts back the mask and fade child that OnCutSceneTransition switched off.
        SetMaskActive(true);
        SetFade(true);
    });
}

// ---- Helpers ---------------------------------------------------------------------------------

void SceneTransition::ActiveTopBotMask(bool active) {
    if (auto* top = m_topMask.Get()) top->gameObject().SetActive(active);
    if (auto* bot = m_botMask.Get()) bot->gameObject().SetActive(active);
    if (auto* lock = m_lockInput.Get()) lock->SetRaycastTarget(active);
    // This switches the component's own object as well. Code that starts a coroutine must
    // therefore have called this with true beforehand, as OnCutSceneTransition does.
    gameObject().SetActive(active);
}

// Height at which two equal bars meet: 540 each on a canvas 1080 high. Without a canvas it is 0
// and the bars stay invisible.
float SceneTransition::HalfHeight() const {
    const engine::RectTransform* canvas = m_canvas.Get();
    return canvas ? canvas->rect().height * 0.5f : 0.0f;
}

void SceneTransition::TweenBars(float height, float duration, float delay, engine::Tween::Callback done) {
    engine::RectTransform* top = m_topMask.Get();
    engine::RectTransform* bot = m_botMask.Get();
    engine::Tween::Callback guarded = Guarded(std::move(done));
    if (!top || !bot) {
        engine::Log::Error("SceneTransition: bars are not set");
        // The callback carries the rest of the transition, such as SceneReady or the next cutscene
        // action, so it runs at once when there are no bars to move.
        guarded();
        return;
    }
    for (engine::RectTransform* bar : {top, bot}) {
        auto& tween = engine::Tweens::ToProperty(*bar, &BarHeight, &SetBarHeight, height, duration)
                          .SetDelay(delay)
                          .SetEase(engine::Ease::Linear)
                          .SetUpdate(true);
        // Both bars share height, duration and delay, so they end together. Only one carries the
        // callback, which keeps it to a single call.
        if (bar == bot) tween.OnComplete(guarded);
    }
}

void SceneTransition::KillBars() {
    if (auto* top = m_topMask.Get()) engine::Tweens::Kill(*top);
    if (auto* bot = m_botMask.Get()) engine::Tweens::Kill(*bot);
}

void SceneTransition::SetBars(float height) {
    if (auto* top = m_topMask.Get()) SetBarHeight(*top, height);
    if (auto* bot = m_botMask.Get()) SetBarHeight(*bot, height);
}

// Requires m_mask to be set, as it is used unchecked; OpenIris and CloseIris return before getting
// here when it is missing.
engine::Tween& SceneTransition::TweenMask(float size, float duration, engine::Ease ease) {
    return engine::Tweens::ToProperty(*m_mask.Get(), &engine::RectTransform::sizeDelta,
                                      &engine::RectTransform::SetSizeDelta, engine::Vector2{size, size}, duration)
        .SetEase(ease);
}

void SceneTransition::SetMaskSize(float size) {
    if (auto* mask = m_mask.Get()) mask->SetSizeDelta({size, size});
}

void SceneTransition::CentreMaskOn(engine::Vector2 world) {
    engine::RectTransform* mask = m_mask.Get();
    if (!mask) return;
    engine::RectTransform* area = mask->parentRectTransform();
    // The anchored position is relative to the parent, so the parent's rectangle is the one to
    // convert into. The canvas stands in when the mask has no such parent.
    if (!area) area = m_canvas.Get();
    if (!area) return;
    const engine::Camera* uiCamera = nullptr;
    if (engine::Canvas* canvas = engine::RectTransformUtility::CanvasOf(*area)) uiCamera = canvas->eventCamera();
    // Two cameras take part: the main camera turns the world position into a screen point, and the
    // canvas's own camera, null if it has none, turns that into a point inside the area.
    const engine::Vector2 screen =
        engine::RectTransformUtility::WorldToScreenPoint(engine::Camera::main(), {world.x, world.y, 0.0f});
    engine::Vector2 local;
    engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*area, screen, uiCamera, local);
    mask->SetAnchoredPosition(local);
}

void SceneTransition::SetMaskActive(bool active) {
    if (auto* mask = m_mask.Get()) mask->gameObject().SetActive(active);
}

void SceneTransition::SetMaskObjectActive(bool active) {
    if (auto* maskObject = m_maskObject.Get()) maskObject->SetActive(active);
}

void SceneTransition::SetFade(bool shown) {
    engine::GameObject* maskObject = m_maskObject.Get();
    if (!maskObject) return;
    // The fade child is looked up by name on each call, so renaming it in the scene makes this do
    // nothing without an error.
    if (engine::Transform* fade = maskObject->transform().Find(FADE_CHILD)) fade->gameObject().SetActive(shown);
}

// Wraps a callback so that it does nothing once this component is destroyed. The actions capture a
// bare this, and the Ref tested here is what keeps them from using it too late. An empty action is
// accepted as well.
engine::Tween::Callback SceneTransition::Guarded(engine::Tween::Callback action) {
    engine::Ref<SceneTransition> self(*this);
    return [self, action = std::move(action)] {
        if (self.Get() && action) action();
    };
}

}  // namespace game
