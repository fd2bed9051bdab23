#pragma once

#include <functional>
#include <string>

#include "engine/core/CancellationTokenSource.h"
#include "engine/core/CoroutineHandle.h"
#include "engine/core/Routine.h"

namespace engine {
class Behaviour;
class Transform;
}  // namespace engine

namespace game {

/// The timed sequences of a boss's fight, main or challenge: each is started on the boss with
/// Start and every one of them ends at once with Stop, which also ends the tweens of the boss's
/// transform (a leap, a run, a flight), so that a restart never leaves a chain running beside the
/// new one.
class BossFight {
public:
    /// Starts `routine` on `host` as a sequence of the fight.
    engine::CoroutineHandle Start(engine::Behaviour& host, engine::Routine routine);
    /// Ends every sequence of the fight and the tweens of `moved`.
    void Stop(engine::Transform& moved);
    /// A sequence started now may still run (no Stop since).
    bool running() const { return !m_source.IsCancellationRequested(); }

    /// Waits until `done` holds, for at most `seconds` of game time; a wait that runs out logs one
    /// line (`who`: `what` did not come) and goes on as if `done` held. For the waits of a chain
    /// on the world (a rise, a landing) that content or physics could keep from ever ending.
    static engine::Routine WaitBounded(std::function<bool()> done, float seconds, std::string who, std::string what);

private:
    engine::CancellationTokenSource m_source;
};

}  // namespace game
