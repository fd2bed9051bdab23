#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Wait.h"

namespace engine {

/// The handle of an asynchronous scene load (SceneLoader::LoadSceneAsync). The scene's
/// template loads first; the loaded scene then waits until activation is allowed (at once when
/// loaded with activateOnLoad), and replaces the active scene at the start of the next frame.
/// Copies share the load.
class SceneHandle {
public:
    SceneHandle() = default;

    bool valid() const { return m_state != nullptr; }
    /// The scene's name.
    const std::string& name() const;
    /// The template is ready: the scene waits for activation, or has been activated.
    bool isLoaded() const;
    /// The scene has replaced the active one and its objects are awake.
    bool isActivated() const;
    bool isFailed() const;
    /// Activated or failed.
    bool isDone() const { return isActivated() || isFailed(); }
    /// Why the load failed; empty otherwise.
    const std::string& error() const;
    /// 0 while loading, 0.9 once loaded and waiting, 1 once activated.
    float progress() const;
    /// True once activation is allowed.
    bool allowActivation() const;

    /// Allows activation: the scene replaces the active one at the start of the frame after it
    /// has loaded (the next frame when it has already). Calling it again does nothing.
    void Activate();

    /// Runs `callback` once the scene has loaded (or failed); at once when it has.
    void Loaded(std::function<void(const SceneHandle&)> callback) const;
    /// Runs `callback` once the scene is activated (or failed); at once when it has.
    void Activated(std::function<void(const SceneHandle&)> callback) const;

    /// `co_await handle;` resumes once the scene has loaded (or failed).
    WaitAwaiter operator co_await() const;
    /// `co_await handle.WaitActivated();` resumes once the scene is activated (or failed).
    WaitAwaiter WaitActivated() const;

    struct State;

private:
    friend class SceneLoader;
    explicit SceneHandle(std::shared_ptr<State> state) : m_state(std::move(state)) {}
    std::shared_ptr<State> m_state;
};

}  // namespace engine
