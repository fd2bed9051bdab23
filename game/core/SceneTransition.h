#pragma once

#include <string>

#include "engine/anim/Tween.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "game/core/GameController.h"
#include "game/frame/GameplayTypes.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
}  // namespace engine

namespace game {

/// Draws the screen transitions of the level scene: an iris that opens or closes around a
/// point, a top and a bottom bar that grow together to close the screen and shrink to open it,
/// and a full-screen fade for the transfer portal. It answers the gameplay hub (level opened,
/// level closed, iris target, teleport), the challenge hub (transfer portal) and the cutscene
/// hub (cinematic bars). Closing a level requests the next scene at once and tells the hub
/// (SceneReady) when the screen is shut. Every tween runs in unscaled time.
///
/// Layout: the component sits on the object that holds the bars and the input lock, which the
/// bar transitions switch off at their end; the iris object (m_maskObject, with its "fade"
/// child) and the portal image lie outside it, so the iris stays visible on its own. The iris
/// hole is anchored at the centre of its parent, which covers the canvas.
class SceneTransition : public engine::Behaviour {
    ENGINE_COMPONENT(SceneTransition)

public:
    /// Iris hole diameters: shut, a small opening, wider than any screen.
    static constexpr float MASK_CLOSED = 0.0f;
    static constexpr float MASK_SMALL = 400.0f;
    static constexpr float MASK_OPEN = 6270.0f;
    /// Iris timing: to the small opening, held, then the rest of the way.
    static constexpr float IRIS_FIRST = 0.8f;
    static constexpr float IRIS_HOLD = 0.5f;
    static constexpr float IRIS_LAST = 0.5f;
    /// Level bars: delay, then the move.
    static constexpr float BAR_DELAY = 0.4f;
    static constexpr float BAR_TIME = 0.5f;
    /// Height of the cinematic bars, the share of a cutscene duration per bar step, the delay
    /// before a step and the move of the cutscene's final opening.
    static constexpr float CUTSCENE_BAR = 120.0f;
    static constexpr float CUTSCENE_STEP_RATIO = 0.25f;
    static constexpr float CUTSCENE_STEP_DELAY = 0.1f;
    static constexpr float CUTSCENE_FINISH_TIME = 0.5f;
    /// Length of the transfer-portal fade.
    static constexpr float PORTAL_FADE = 1.0f;
    /// The music a level starts once it has opened.
    static constexpr const char* LEVEL_MUSIC = "music-game-1";
    /// Name of the iris object's child that transitions hide and show.
    static constexpr const char* FADE_CHILD = "fade";

    /// The canvas rectangle; its height sizes the bars.
    engine::Ref<engine::RectTransform> m_canvas;
    /// The iris object, with its "fade" child.
    engine::Ref<engine::GameObject> m_maskObject;
    /// The iris hole: anchored position = centre in canvas units, size = diameter.
    engine::Ref<engine::RectTransform> m_mask;
    /// The top bar; its height is its size's y.
    engine::Ref<engine::RectTransform> m_topMask;
    /// The bottom bar; its height is its size's y.
    engine::Ref<engine::RectTransform> m_botMask;
    /// The full-screen image of the transfer-portal fade.
    engine::Ref<engine::Image> m_maskTransferPort;
    /// Swallows touches while it is a touch target.
    engine::Ref<engine::Image> m_lockInput;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    /// A level is ready: the iris opens around `position` on the first level from home (or since
    /// start-up), the bars open otherwise; then the level music starts and `callback` runs.
    void OnMaskSceneIn(engine::Vector2 position, const std::string& featureName, GameController::GameCallback callback);
    /// A level ends: the next scene loads while the iris (home) or the bars (a level) close.
    void OnMaskSceneOut(QuitGameReason reason, const std::string& featureName);
    /// Centres the iris on a world point while the iris shows, or always with `force`.
    void OnUpdateTargetMask(engine::Vector2 position, bool force);
    /// Bars close over `duration`, hold as long while the player moves, then open as long.
    void OnMaskTeleportMask(engine::Vector3 destination, float duration);
    /// The portal image fades in (true, the player stops) or out (false, the player resumes).
    void OnMaskTransferPort(bool active);
    /// A cinematic bar step of a cutscene; answers CutSceneController::NextCutSceneAction.
    void OnCutSceneTransition(bool isFull, float duration, bool finish);
    /// The cutscene ended: the bars open from wherever they are.
    void OnCutSceneFinish();

    /// Shows (or hides) both bars, the input lock and this object.
    void ActiveTopBotMask(bool active);

    /// The cinematic bars are fully closed.
    bool isClose() const { return m_isClose; }
    /// Half the canvas height: the bar height at which the bars meet.
    float HalfHeight() const;

private:
    engine::Routine IMaskIn(engine::Vector2 position, std::string featureName, GameController::GameCallback callback);
    engine::Routine IFinishClosedCutScene();
    void OpenIris(engine::Vector2 position, const std::string& featureName, GameController::GameCallback callback);
    void OpenBars(const std::string& featureName, GameController::GameCallback callback);
    void CloseIris(QuitGameReason reason, const std::string& featureName);
    void CloseBars(QuitGameReason reason, const std::string& featureName);
    void LetterboxStep(float step);
    /// The end of every opening: analytics and the level music.
    void LevelOpened(const std::string& featureName);

    /// Tweens both bars to `height` over `duration` after `delay`; `done` runs when they arrive.
    void TweenBars(float height, float duration, float delay, engine::Tween::Callback done);
    void KillBars();
    void SetBars(float height);
    engine::Tween& TweenMask(float size, float duration, engine::Ease ease);
    void SetMaskSize(float size);
    void CentreMaskOn(engine::Vector2 world);
    void SetMaskActive(bool active);
    void SetMaskObjectActive(bool active);
    void SetFade(bool shown);
    /// Wraps `action` so that it does nothing once this component is gone.
    engine::Tween::Callback Guarded(engine::Tween::Callback action);

    bool m_isClose = true;
};

}  // namespace game
