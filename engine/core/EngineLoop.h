#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/CoroutineScheduler.h"
#include "engine/core/Object.h"

namespace engine {

class Component;
class EngineModule;
class GameObject;
class Scene;

/// The running engine's state and frame loop; reached through the Engine facade. One frame:
/// input -> Start of new components -> fixed steps (FixedUpdate, physics, fixed waits) ->
/// Update -> timed sequences -> tweens -> LateUpdate -> end-of-frame sequences -> destruction
/// -> drawing.
class EngineLoop {
public:
    EngineLoop();
    ~EngineLoop();
    EngineLoop(const EngineLoop&) = delete;
    EngineLoop& operator=(const EngineLoop&) = delete;

    static EngineLoop* Current() { return s_current; }

    void Tick(float deltaSeconds);

    Scene& activeScene() { return *m_activeScene; }
    Scene& persistentScene() { return *m_persistentScene; }
    void RequestSceneLoad(std::string name, std::function<void(Scene&)> build);
    void LoadSceneNow(std::string name, std::function<void(Scene&)> build);
    bool sceneLoadPending() const { return m_pendingLoad != nullptr; }

    void AddModule(EngineModule& module);
    void RemoveModule(EngineModule& module);
    CoroutineScheduler& scheduler() { return m_scheduler; }

    /// Marks an object or component for destruction at the end of the frame `delay` seconds away.
    void Destroy(Object& object, float delay);
    static void DestroyNow(GameObject& object);
    static void DestroyNow(Component& component);
    void DontDestroyOnLoad(GameObject& object);
    void StopSequencesOf(ObjectId owner) { m_scheduler.StopAllOwnedBy(owner); }

    // Components taking part in the loop (enabled, on an active object).
    void Register(Component& component);
    void Unregister(Component& component);
    size_t participantCount() const;

    void NotifyPause(bool paused);
    void NotifyFocus(bool focused);
    void NotifyQuit();

private:
    struct PendingDestroy {
        ObjectId id;
        double due;
    };
    struct PendingLoad {
        std::string name;
        std::function<void(Scene&)> build;
    };

    void AdvanceTime(float deltaSeconds);
    void RunStarts();
    void RunFixedStep();
    template <class Hook>
    void ForEachParticipant(Hook hook);
    template <class Hook>
    void ForEachModule(Hook hook);
    void ProcessDestroyQueue();
    void CompactParticipants();
    void UnloadActiveScene();

    static inline EngineLoop* s_current = nullptr;

    CoroutineScheduler m_scheduler;
    std::unique_ptr<Scene> m_persistentScene;
    std::unique_ptr<Scene> m_activeScene;
    std::unique_ptr<PendingLoad> m_pendingLoad;
    std::vector<EngineModule*> m_modules;
    std::vector<Component*> m_participants;
    size_t m_holes = 0;
    std::vector<ObjectId> m_pendingStart;
    std::vector<PendingDestroy> m_destroyQueue;
    double m_fixedAccumulator = 0.0;
};

}  // namespace engine
