#include "sdk/ads/RewardedVideoOverlay.h"

#include <cmath>
#include <utility>

namespace sdk {

RewardedVideoOverlay& RewardedVideoOverlay::Shared() {
    static RewardedVideoOverlay overlay;
    return overlay;
}

void RewardedVideoOverlay::Show(std::string placement, double seconds, bool grants, std::function<void()> onReward,
                                std::function<void()> onClosed) {
    if (IsShowing()) Close();
    m_state = State::Showing;
    m_placement = std::move(placement);
    m_secondsLeft = seconds > 0.0 ? seconds : 0.0;
    m_grants = grants;
    m_onReward = std::move(onReward);
    m_onClosed = std::move(onClosed);
    if (m_secondsLeft <= 0.0) Advance(0.0);
}

void RewardedVideoOverlay::Advance(double seconds) {
    if (seconds < 0.0) seconds = 0.0;
    if (m_state == State::Showing) {
        m_secondsLeft -= seconds;
        if (m_secondsLeft > 1e-9) return;
        m_secondsLeft = 0.0;
        if (!m_grants) return Finish();
        m_state = State::Granted;
        m_grantedLeft = GRANTED_SECONDS;
        if (auto reward = std::move(m_onReward)) reward();
        return;
    }
    if (m_state == State::Granted) {
        m_grantedLeft -= seconds;
        if (m_grantedLeft <= 1e-9) Finish();
    }
}

void RewardedVideoOverlay::Close() {
    if (IsShowing()) Finish();
}

int RewardedVideoOverlay::SecondsLeftText() const { return static_cast<int>(std::ceil(m_secondsLeft - 1e-9)); }

void RewardedVideoOverlay::Finish() {
    m_state = State::Hidden;
    m_secondsLeft = 0.0;
    m_onReward = nullptr;
    // The callback may show the next video, so it is taken out before it runs.
    if (auto closed = std::move(m_onClosed)) {
        m_onClosed = nullptr;
        closed();
    }
}

}  // namespace sdk
