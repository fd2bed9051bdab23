#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/CoroutineHandle.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Canvas;
class GameObject;
class Image;
class LegacyAnimation;
class Text;
}  // namespace engine

namespace game {

/// The level scene's cutscene overlay: a skip button that appears a while after the timeline
/// starts (or resumes), and the choice board a cutscene opens, with its optional rewarded-video
/// OK and countdown. It hears and answers the cutscene hub only.
class CutSceneUI : public engine::Behaviour {
    ENGINE_COMPONENT(CutSceneUI)

public:
    static constexpr const char* PLACEMENT = "CUT_SCENE";

    /// The choice board, shown while a board asks.
    engine::Ref<engine::GameObject> m_board;
    /// The board's message line.
    engine::Ref<engine::Text> m_textMessage;
    /// The OK button's label.
    engine::Ref<engine::Text> m_textOk;
    /// The cancel button's label.
    engine::Ref<engine::Text> m_textCancel;
    /// The video icon on the OK button, shown when OK plays an ad.
    engine::Ref<engine::GameObject> m_iconAds;
    /// The countdown's fill; its parent is the countdown strip.
    engine::Ref<engine::Image> m_timeProgress;
    /// The cancel button, shown when the board has a cancel text.
    engine::Ref<engine::GameObject> m_buttonCancel;
    /// The OK button.
    engine::Ref<engine::GameObject> m_buttonOk;
    /// The box of the message, shown when the board has one.
    engine::Ref<engine::GameObject> m_messageBox;
    /// Enabled while the skip button shows.
    engine::Ref<engine::Canvas> m_skipPanelCanvas;
    /// Seconds after a cutscene starts before its skip button shows.
    float m_delayShowSkip = 1.0f;
    /// The animation under the OK button, played while OK asks for a video.
    engine::Ref<engine::LegacyAnimation> m_animOk;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;

    // Buttons.
    void SkipCutsceneOnClick();
    void OnBoardOk();
    void OnBoardCancel();

    // Hub handlers.
    void OnBoard(const std::string& message, const std::string& textOk, const std::string& textCancel, bool showAds,
                 int timeWait, bool hasToPause);
    void OnShowSkip();
    void OnPause(bool pause);
    void OnCloseCutscene();

    bool skipShown() const;
    bool boardShown() const;
    bool showAds() const { return m_showAds; }

private:
    void ArmSkip();
    void HideSkip();
    void CloseBoard(bool isOk);
    void Answer(bool isOk);
    void RebuildLayout();
    engine::Routine IShowSkip();
    engine::Routine ICountdown(int timeWait);

    bool m_showAds = false;
    engine::CoroutineHandle m_coroutine;
    bool m_lockPause = false;
};

}  // namespace game
