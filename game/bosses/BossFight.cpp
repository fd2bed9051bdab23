/*
 * Starts sequences under a shared cancellation token so that one Stop ends them together, and puts
 * a time limit on waits.
 */
#include "game/bosses/BossFight.h"

#include <algorithm>

#include "engine/anim/TransformTweens.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Time.h"
#include "engine/core/Wait.h"
#include "engine/platform/Log.h"

namespace game {

engine::CoroutineHandle BossFight::Start(engine::Behaviour& host, engine::Routine routine) {
    return host.StartCoroutine(std::move(routine), m_source.Token());
}

void BossFight::Stop(engine::Transform& moved) {
    m_source.Cancel();
    // The cancelled source is replaced at once, so sequences started after this get a fresh token.
    m_source = engine::CancellationTokenSource();
    engine::TransformTweens::DOKill(moved);
}

engine::Routine BossFight::WaitBounded(std::function<bool()> done, float seconds, std::string who, std::string what) {
    const double until = engine::Time::timeAsDouble + std::max(0.0f, seconds);
    const auto endedOrOver = [done, until] { return done() || engine::Time::timeAsDouble >= until; };
    co_await engine::WaitUntil(endedOrOver);
    // The condition is asked once more, so one that came true just as time ran out logs no
    // warning.
    if (!done()) engine::Log::Warning(who + ": " + what + " did not come; the attack goes on without it");
}

}  // namespace game
