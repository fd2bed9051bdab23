/*
 * Puts the shared static clock back to its boot values, including the step, frame cap and time
 * scale game code may set.
 */
#include "engine/core/Time.h"

namespace engine {

void Time::Reset() {
    deltaTime = 0.0f;
    unscaledDeltaTime = 0.0f;
    time = 0.0f;
    unscaledTime = 0.0f;
    realtimeSinceStartup = 0.0f;
    fixedDeltaTime = 0.02f;
    fixedTime = 0.0f;
    maximumDeltaTime = 0.3333333f;
    timeScale = 1.0f;
    frameCount = 0;
    inFixedTimeStep = false;
    timeAsDouble = 0.0;
    unscaledTimeAsDouble = 0.0;
}

}  // namespace engine
