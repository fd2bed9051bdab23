#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

namespace game {

/// The revive offer after a death with no heart left. It pauses the level and counts down in
/// real seconds (so it runs on while the level is frozen); at zero the level fails. The player
/// may watch a rewarded video to revive, or decline, which fails the level at once and leaves
/// it half a second later.
/// A revive video that ends without its reward leaves the offer open with its countdown held
/// and the level running: the player may try the video again or decline.
///
/// The challenge and auto-fire modes' panel builds on this one (its own video revive, a coin
/// revive).
class PanelRivive : public engine::Behaviour {
    ENGINE_COMPONENT(PanelRivive)

    /// Real seconds between a decline and leaving the level.
    static constexpr double QUIT_DELAY = 0.5;
    /// Rewarded-video placements of the revive button.
    static constexpr const char* REVIVE_PLACEMENT = "REVIVE";
    static constexpr const char* CHALLENGE_REVIVE_PLACEMENT = "CHALLENGE_REVIVE";
    /// The fail reason reported when the offer opens.
    static constexpr const char* CONTINUE_REASON = "out_of_health";

    /// The countdown seconds.
    engine::Ref<engine::Text> m_textTime;

    /// Pauses the level and starts the countdown at `time` seconds.
    void SetTime(int time);
    /// Resumes the level, holds the countdown and offers the revive video.
    virtual void RiviveOnclick();
    /// Declines: the level fails now and is left QUIT_DELAY real seconds later.
    void CloseOnclick();

    /// Seconds the countdown shows now.
    int remaining() const { return m_time; }

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    /// (Re)starts the countdown at `time` seconds.
    void StartCountdown(int time);
    void StopCountdown();
    void Hide();

private:
    engine::Routine ICountdown();
    engine::Routine IQuitAfterDecline();

    int m_time = 0;
    engine::CoroutineHandle m_countdown;
};

}  // namespace game
