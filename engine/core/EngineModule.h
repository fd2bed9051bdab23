#pragma once

namespace engine {

class Scene;

/// A part of the engine that takes a turn in the frame loop (input, physics, tweens, drawing,
/// audio). Modules are called in the order they were added.
class EngineModule {
public:
    virtual ~EngineModule() = default;
    /// Start of the frame, before any game code: read input.
    virtual void BeginFrame() {}
    /// After FixedUpdate of each fixed step: step the physics and report contacts.
    virtual void FixedStep(float /*fixedDeltaTime*/) {}
    /// After Update and the timed sequences: tweens and animation.
    virtual void AfterUpdate(float /*deltaTime*/, float /*unscaledDeltaTime*/) {}
    /// After LateUpdate and destruction: draw and play.
    virtual void Render() {}
    /// A scene is about to unload; its objects still exist.
    virtual void SceneUnloading(Scene& /*scene*/) {}
    /// The engine shuts down; the module is removed afterwards.
    virtual void Shutdown() {}
};

}  // namespace engine
