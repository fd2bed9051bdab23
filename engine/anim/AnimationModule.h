#pragma once

#include <vector>

#include "engine/core/EngineModule.h"
#include "engine/core/Object.h"

namespace engine {

/// The animation part of the frame loop. After Update and the timed sequences it advances, in
/// this order: the tweens (TweenManager), the animator state machines, the timeline players.
/// Skeletal animations and legacy clips advance in their own component's Update.
///
/// It installs itself into the running engine on first use (a tween made, an animator or
/// timeline player enabled) and forgets everything at Engine::Shutdown, so a fresh Harness
/// always starts clean. Tweens made while no engine runs (for example in OnDisable while one
/// shuts down) never run: they are dropped when the module joins the next engine.
class AnimationModule final : public EngineModule {
public:
    /// A component advanced by the module each frame.
    class Stepped {
    public:
        virtual ~Stepped() = default;
        /// Advances by the frame's scaled and real delta times.
        virtual void AnimationStep(float deltaTime, float unscaledDeltaTime) = 0;
    };
    /// When in the module's turn a stepped component runs.
    enum class Phase { Animators = 0, Directors = 1 };

    /// The one module (never destroyed).
    static AnimationModule& Instance();
    /// Adds the module to the running engine if it is not in yet.
    static void EnsureInstalled();
    /// Registers the animation components with the component registry (for templates):
    /// SkeletonAnimation, SkeletonGraphic, Animator, PlayableDirector, LegacyAnimation.
    static void RegisterComponents();

    /// Starts stepping `component` (an engine object that implements Stepped) each frame.
    void Add(Object& component, Stepped& stepped, Phase phase);
    /// Stops stepping it; unknown components are ignored.
    void Remove(Object& component);

    void AfterUpdate(float deltaTime, float unscaledDeltaTime) override;
    void Shutdown() override;

private:
    struct Entry {
        ObjectId id;
        Stepped* stepped;
    };
    AnimationModule() = default;
    void StepAll(std::vector<Entry>& list, float deltaTime, float unscaledDeltaTime);

    std::vector<Entry> m_lists[2];
    bool m_installed = false;
};

}  // namespace engine
