#pragma once

#include <functional>
#include <string>

#include "engine/core/CancellationToken.h"
#include "engine/core/CoroutineHandle.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector3.h"

namespace engine {

class EngineModule;
class GameObject;
class Object;
class Scene;
class Transform;

/// The engine's front door: boot, the frame loop, scenes, modules and the scene-wide hosts of
/// timed sequences. The frame loop takes its delta time from outside, so tests step it exactly.
class Engine {
public:
    /// Starts a fresh engine with an empty active scene. Resets Time.
    static void Boot();
    /// Destroys every scene (OnDisable and OnDestroy run) and stops all sequences.
    static void Shutdown();
    static bool IsRunning();

    /// Runs one frame of `deltaSeconds` real seconds.
    static void Tick(float deltaSeconds);

    static Scene& ActiveScene();
    /// Objects moved here with DontDestroyOnLoad survive scene switches.
    static Scene& PersistentScene();
    /// Replaces the active scene at the start of the next frame; `build` fills the new one.
    static void LoadScene(std::string name, std::function<void(Scene&)> build = {});
    /// Replaces the active scene now.
    static void LoadSceneNow(std::string name, std::function<void(Scene&)> build = {});
    /// Keeps a root object (and its children) across scene switches.
    static void DontDestroyOnLoad(GameObject& object);

    static void AddModule(EngineModule& module);
    static void RemoveModule(EngineModule& module);

    /// Runs a sequence on the active scene's host: it outlives whoever started it and stops
    /// when the scene unloads (or, with a token, when the token is cancelled).
    static CoroutineHandle StartSceneRoutine(Routine routine, CancellationToken token = {});
    /// Runs a sequence that lives until it ends or the engine shuts down.
    static CoroutineHandle StartPersistentRoutine(Routine routine, CancellationToken token = {});
    static void StopRoutine(CoroutineHandle handle);

    /// Application notifications, passed to every active component.
    static void NotifyApplicationPause(bool paused);
    static void NotifyApplicationFocus(bool focused);
    static void NotifyApplicationQuit();

    /// Asks the executable to stop after this frame.
    static void RequestQuit();
    static bool quitRequested();
};

/// Destroys a game object (with its children) or a component at the end of the frame, or at the
/// end of the first frame `delay` seconds of game time later. Null is ignored.
void Destroy(Object* object, float delay = 0.0f);
/// Destroys at once; for loaders and tests, not for game code in the middle of a frame.
void DestroyImmediate(Object* object);
/// A copy of a live object and its children, named "<name>(Clone)". References inside the copied
/// tree point at the copies. The copy is awake at once when it is active.
GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr, bool worldPositionStays = false);
/// A copy placed at a world position and rotation.
GameObject* Instantiate(const GameObject& original, Vector3 position, float rotationZ, Transform* parent = nullptr);

}  // namespace engine
