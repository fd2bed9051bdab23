/*
 * Keeps pauses as bits and slow motions as a list, and after each change rebuilds one scale from
 * both and writes it to the engine's clock. Since the scale comes from the holds still in place,
 * they may end in any order.
 */
#include "game/frame/TimeScaleArbiter.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/Time.h"

namespace game {

namespace {

uint8_t g_pauses = 0;
std::vector<std::pair<TimeScaleArbiter::SlowMotionId, float>> g_slowMotions;
TimeScaleArbiter::SlowMotionId g_lastId = 0;

// Each reason owns the bit at its enum position: Menu is 1, Panel 2, Offline 4, so Menu and
// Offline together give 5. The byte has room for eight reasons.
uint8_t Bit(TimeScaleArbiter::Pause reason) { return static_cast<uint8_t>(1u << static_cast<uint8_t>(reason)); }

}  // namespace

void TimeScaleArbiter::SetPause(Pause reason, bool paused) {
    if (paused) {
        g_pauses |= Bit(reason);
    } else {
        g_pauses &= static_cast<uint8_t>(~Bit(reason));
    }
    Apply();
}

bool TimeScaleArbiter::IsPaused() { return g_pauses != 0; }

bool TimeScaleArbiter::IsPausedBy(Pause reason) { return (g_pauses & Bit(reason)) != 0; }

TimeScaleArbiter::SlowMotionId TimeScaleArbiter::BeginSlowMotion(float scale) {
    if (++g_lastId == 0) ++g_lastId;  // 0 stays "none" after a wrap
    // A scale that is no number holds the game still rather than running it wild.
    g_slowMotions.emplace_back(g_lastId, scale >= 0.0f ? std::min(scale, 1.0f) : 0.0f);
    Apply();
    return g_lastId;
}

void TimeScaleArbiter::EndSlowMotion(SlowMotionId id) {
    std::erase_if(g_slowMotions, [id](const auto& hold) { return hold.first == id; });
    Apply();
}

bool TimeScaleArbiter::IsSlowMotion(SlowMotionId id) {
    return std::any_of(g_slowMotions.begin(), g_slowMotions.end(), [id](const auto& hold) { return hold.first == id; });
}

float TimeScaleArbiter::Scale() {
    if (IsPaused()) return 0.0f;
    float scale = 1.0f;
    // Holds of 0.5 and 0.2 give 0.2, not their product; ending the second brings back 0.5.
    for (const auto& hold : g_slowMotions) scale = std::min(scale, hold.second);
    return scale;
}

void TimeScaleArbiter::Reset() {
    g_pauses = 0;
    // g_lastId is not rewound, so a late EndSlowMotion with an id from before the reset does not
    // end a newer hold.
    g_slowMotions.clear();
    Apply();
}

void TimeScaleArbiter::Apply() { engine::Time::timeScale = Scale(); }

}  // namespace game
