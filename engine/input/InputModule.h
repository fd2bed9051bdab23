#pragma once

#include "engine/core/EngineModule.h"

namespace engine {

/// Plugs Input into the frame loop: at the start of every frame the queued input events are
/// applied. Install once after Engine::Boot; shutting the engine down forgets all input state
/// and ends a running replay (a recording is left to whoever started it).
class InputModule final : public EngineModule {
public:
    /// Adds the module to the running engine (again after each Boot); returns it.
    static InputModule& Install();
    /// The one instance (installed or not).
    static InputModule& Instance();

    void BeginFrame() override;
    void Shutdown() override;
};

}  // namespace engine
