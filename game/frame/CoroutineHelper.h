#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/CoroutineHandle.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
}

namespace game {

/// Hosts timed sequences that must outlive the object that starts them. All share one host
/// object of the current scene, named "corountine"; each sequence gets a component of its own
/// on it. A scene change destroys the host and its sequences.
class CoroutineHelper : public engine::Behaviour {
    ENGINE_COMPONENT(CoroutineHelper)

public:
    /// Name of the shared host object.
    static constexpr const char* HOST_NAME = "corountine";
    /// The shared host (empty until first needed, and again once its scene is gone).
    static inline engine::Ref<engine::GameObject> m_go;

    /// Runs `routine` on a fresh component of the shared host.
    static engine::CoroutineHandle NewCoroutine(engine::Routine routine);
    /// Runs `routine` on this component.
    engine::CoroutineHandle StartTimer(engine::Routine routine) { return StartCoroutine(std::move(routine)); }
};

}  // namespace game
