/*
 * Ties the static input state to the engine's frame loop; at shutdown the replay is ended first,
 * then everything held or queued is forgotten.
 */
#include "engine/input/InputModule.h"

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/input/InputReplay.h"

namespace engine {

InputModule& InputModule::Instance() {
    static InputModule instance;
    return instance;
}

InputModule& InputModule::Install() {
    InputModule& module = Instance();
    Engine::AddModule(module);
    return module;
}

void InputModule::BeginFrame() { Input::BeginFrame(); }

void InputModule::Shutdown() {
    InputReplay::Stop();
    Input::Reset();
}

}  // namespace engine
