#pragma once

#include "engine/core/CancellationToken.h"
#include "engine/core/Component.h"
#include "engine/core/CoroutineHandle.h"
#include "engine/core/Routine.h"
#include "engine/core/Wait.h"

namespace engine {

/// Base of the game's scripts: a component that can run timed sequences. Its sequences stop
/// when its object is deactivated or destroyed (switching the component off does not stop them).
class Behaviour : public Component {
public:
    /// Starts a sequence owned by this component and runs it to its first wait. Refused (with an
    /// error line and an empty handle) while the object is inactive.
    CoroutineHandle StartCoroutine(Routine routine);
    /// Starts a sequence that also ends, as Cancelled, once `token` is cancelled.
    CoroutineHandle StartCoroutine(Routine routine, CancellationToken token);
    void StopCoroutine(CoroutineHandle handle);
    /// Stops every sequence this component started.
    void StopAllCoroutines();
};

}  // namespace engine
