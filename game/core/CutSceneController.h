#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"

namespace game {

/// The cutscene hub: the cutscene trigger, the scene transition's bars and the cutscene UI talk
/// through these events. Every raiser only raises its event, except Finish, which first marks the
/// run as out of its cutscene.
class CutSceneController {
public:
    CutSceneController() = delete;

    /// Animate the cinematic bars (isFull, duration in seconds, finish), then answer NextCutSceneAction.
    static inline engine::Event<bool, float, bool> transitionEvent;
    /// A cutscene transition, or the final opening of the bars, has completed.
    static inline engine::Event<> nextActionEvent;
    /// Pause (true) or resume (false) the running cutscene.
    static inline engine::Event<bool> pauseEvent;
    /// Switch track groups on or off.
    static inline engine::Event<bool, const std::vector<std::string>&> activeGroupEvent;
    /// Show the choice board: message, OK text, cancel text, show ads, seconds to wait, has to pause.
    static inline engine::Event<const std::string&, const std::string&, const std::string&, bool, int, bool> boardEvent;
    /// The choice board was answered (true: OK).
    static inline engine::Event<bool> boardResultEvent;
    /// The cutscene begins to end (skipped, or a board chose to stop).
    static inline engine::Event<> beginFinishEvent;
    /// The cutscene has ended.
    static inline engine::Event<> finishEvent;
    /// Play the cutscene at this speed.
    static inline engine::Event<float> updateSpeedEvent;
    /// Show the skip button.
    static inline engine::Event<> showSkipCutsceneEvent;
    /// The player pressed skip.
    static inline engine::Event<> skipCutsceneEvent;

    static void DoCutSceneTransition(bool isFull, float duration, bool finish) {
        transitionEvent.Invoke(isFull, duration, finish);
    }
    static void NextCutSceneAction() { nextActionEvent.Invoke(); }
    static void PauseCutScene(bool pause) { pauseEvent.Invoke(pause); }
    static void ActiveGroups(bool active, const std::vector<std::string>& groups) {
        activeGroupEvent.Invoke(active, groups);
    }
    static void ActiveBoard(const std::string& message, const std::string& textOk, const std::string& textCancel,
                            bool showAds, int timeWait, bool hasToPause) {
        boardEvent.Invoke(message, textOk, textCancel, showAds, timeWait, hasToPause);
    }
    static void DoBoardResult(bool isOk) { boardResultEvent.Invoke(isOk); }
    static void BeginFinish() { beginFinishEvent.Invoke(); }
    /// Clears MainModel::inCutscene, then raises finishEvent.
    static void Finish();
    static void UpdateCutsceneSpeed(float value) { updateSpeedEvent.Invoke(value); }
    static void ShowSkipCutscene() { showSkipCutsceneEvent.Invoke(); }
    static void SkipCutscene() { skipCutsceneEvent.Invoke(); }
};

}  // namespace game
