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
/// -> drawing. FixedUpdate, Update and LateUpdate go only to the components whose class
/// overrides them: each has its own list, in the order components joined the loop.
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
    /// Components in the loop whose class overrides Update (for tests and benchmarks).
    size_t updateCount() const { return m_hooks[UPDATE].size() - m_hookHoles[UPDATE]; }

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
    // The per-frame hooks, each with a list of the components that override it.
    enum HookList { FIXED_UPDATE = 0, UPDATE = 1, LATE_UPDATE = 2, HOOK_LISTS = 3 };

    template <class Hook>
    void ForEachParticipant(Hook hook);
    template <class Hook>
    void ForEachHooked(HookList list, Hook hook);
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
    std::vector<Component*> m_hooks[HOOK_LISTS];
    size_t m_hookHoles[HOOK_LISTS] = {};
    std::vector<ObjectId> m_pendingStart;
    std::vector<PendingDestroy> m_destroyQueue;
    double m_fixedAccumulator = 0.0;
};

}  // namespace engine
