#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

namespace game {

/// A choice inside a cutscene: when the timeline reaches it, it opens the board and turns the
/// answer into continuing, playing the chosen branch of track groups, or ending the scene.
class CutSceneBoardTrigger : public engine::Behaviour {
    ENGINE_COMPONENT(CutSceneBoardTrigger)

public:
    enum class ActionType { Continue = 0, ActiveGroup = 1, Stop = 2 };

    /// The board's message (empty: no message box).
    std::string mesage;
    /// The OK button's label.
    std::string textOk = "OK";
    /// Empty: the board shows no cancel button.
    std::string textCancel = "CANCEL";
    /// Taken on OK: continue, play the OK branch of track groups, or end the scene.
    ActionType m_okAction = ActionType::Continue;
    /// Taken on cancel and on the countdown's end.
    ActionType m_cancelAction = ActionType::Stop;
    /// The OK button shows the video icon.
    bool m_showAds = false;
    /// Seconds of the countdown (0 or less: none).
    int m_timeWaiting = -1;
    /// The cutscene pauses while the board asks (false: it plays on).
    bool m_hasToPause = true;
    /// Track groups of the OK branch, muted at start and played on OK.
    std::vector<std::string> okGroups;
    /// Track groups of the cancel branch, muted at start and played on cancel.
    std::vector<std::string> cancelGroup;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    /// Timeline marker: opens this trigger's board.
    void OnTrigger();
    /// Timeline marker at the end of a branch played without pause: back to normal speed.
    void OnFastEnd();
    void OnBoardResult(bool isOk);

    bool waiting() const { return m_trigger; }
    bool result() const { return m_result; }

private:
    engine::Routine IMuteBranches();
    const std::vector<std::string>& Branch(bool isOk) const { return isOk ? okGroups : cancelGroup; }

    bool m_trigger = false;
    bool m_result = false;
};

}  // namespace game
