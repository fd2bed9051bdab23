#pragma once

#include <functional>
#include <string>

namespace sdk {

/// The desktop stand-in's placeholder for a rewarded video: a countdown that a UI can draw
/// ("Video: 3 s left" over the game) and that ends by granting the reward or not. It is only a
/// state machine; the desktop mediation stand-in advances it in real time, and a UI may close it
/// early the way a player skips a video (no reward then).
///
/// States: Hidden -> Showing (counting down) -> Granted (reward given, shown for GRANTED_SECONDS)
/// -> Hidden. Without a reward, Showing goes straight back to Hidden when the countdown ends.
class RewardedVideoOverlay {
public:
    enum class State { Hidden, Showing, Granted };

    /// How long the "reward granted" state stays up before the overlay closes.
    static constexpr double GRANTED_SECONDS = 0.5;

    /// The overlay the desktop stand-in drives and a UI draws.
    static RewardedVideoOverlay& Shared();

    /// Starts a countdown of `seconds` under `placement`. At its end `onReward` runs when
    /// `grants` is set; `onClosed` runs when the overlay hides. A video already showing is
    /// closed first (without reward).
    void Show(std::string placement, double seconds, bool grants, std::function<void()> onReward,
              std::function<void()> onClosed);
    /// Moves the countdown on by `seconds` of real time.
    void Advance(double seconds);
    /// Closes at once, as a player skipping the video; no reward unless it was already granted.
    void Close();

    State state() const { return m_state; }
    bool IsShowing() const { return m_state != State::Hidden; }
    /// Seconds left in the countdown (0 once it ended).
    double secondsLeft() const { return m_secondsLeft; }
    /// Whole seconds to show in the countdown text (rounded up).
    int SecondsLeftText() const;
    /// True once the reward of the current showing was granted.
    bool granted() const { return m_state == State::Granted; }
    const std::string& placement() const { return m_placement; }

private:
    void Finish();

    State m_state = State::Hidden;
    std::string m_placement;
    double m_secondsLeft = 0.0;
    double m_grantedLeft = 0.0;
    bool m_grants = false;
    std::function<void()> m_onReward;
    std::function<void()> m_onClosed;
};

}  // namespace sdk
