/*
 * Forwards the static engine calls to one EngineLoop held in a global, and builds copies of game
 * objects. Boot creates the loop and then the host that owns persistent sequences; Shutdown takes
 * them down in the same order. Most calls go through Loop(), which throws std::logic_error when no
 * engine is booted, while RemoveModule, StopRoutine and Destroy then do nothing. Both Instantiate
 * overloads share CopyAndPlace and differ only in the placement they pass.
 */
#include "engine/core/Engine.h"

#include <memory>
#include <stdexcept>

#include "engine/core/Cloner.h"
#include "engine/core/EngineLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/platform/Log.h"

namespace engine {

namespace {

std::unique_ptr<EngineLoop> g_loop;
bool g_quitRequested = false;

// Owner of sequences that live until shutdown.
class PersistentHost final : public Object {};
std::unique_ptr<PersistentHost> g_persistentHost;

EngineLoop& Loop() {
    if (!g_loop) throw std::logic_error("engine not booted");
    return *g_loop;
}

}  // namespace

void Engine::Boot() {
    // A repeated Boot must tear the old loop down, destroy hooks included, before the clocks and
    // the quit flag are reset under it.
    Shutdown();
    Time::Reset();
    g_quitRequested = false;
    g_loop = std::make_unique<EngineLoop>();
    g_persistentHost = std::make_unique<PersistentHost>();
}

void Engine::Shutdown() {
    if (!g_loop) return;
    // reset() empties g_loop before the loop's destructor runs, so hooks called during teardown
    // find IsRunning() false. The host goes last: its sequences keep a live owner until the
    // scheduler has stopped them.
    g_loop.reset();
    g_persistentHost.reset();
}

bool Engine::IsRunning() { return g_loop != nullptr; }
void Engine::Tick(float deltaSeconds) { Loop().Tick(deltaSeconds); }
Scene& Engine::ActiveScene() { return Loop().activeScene(); }
Scene& Engine::PersistentScene() { return Loop().persistentScene(); }
void Engine::LoadScene(std::string name, std::function<void(Scene&)> build) {
    Loop().RequestSceneLoad(std::move(name), std::move(build));
}
void Engine::LoadSceneNow(std::string name, std::function<void(Scene&)> build) {
    Loop().LoadSceneNow(std::move(name), std::move(build));
}
void Engine::DontDestroyOnLoad(GameObject& object) { Loop().DontDestroyOnLoad(object); }
void Engine::AddModule(EngineModule& module) { Loop().AddModule(module); }
void Engine::RemoveModule(EngineModule& module) {
    if (g_loop) g_loop->RemoveModule(module);
}

CoroutineHandle Engine::StartSceneRoutine(Routine routine, CancellationToken token) {
    // The host is picked at the call, so with a scene load still pending the sequence belongs to
    // the old scene and stops with it.
    return Loop().scheduler().Start(std::move(routine), Loop().activeScene().hostId(), std::move(token));
}

CoroutineHandle Engine::StartPersistentRoutine(Routine routine, CancellationToken token) {
    // Loop() is evaluated before the arguments, so an unbooted engine throws here before the null
    // host is dereferenced.
    return Loop().scheduler().Start(std::move(routine), g_persistentHost->id(), std::move(token));
}

void Engine::StopRoutine(CoroutineHandle handle) {
    if (g_loop) g_loop->scheduler().Stop(handle);
}

void Engine::NotifyApplicationPause(bool paused) { Loop().NotifyPause(paused); }
void Engine::NotifyApplicationFocus(bool focused) { Loop().NotifyFocus(focused); }
void Engine::NotifyApplicationQuit() { Loop().NotifyQuit(); }
void Engine::RequestQuit() { g_quitRequested = true; }
bool Engine::quitRequested() { return g_quitRequested; }

void Destroy(Object* object, float delay) {
    if (object && g_loop) g_loop->Destroy(*object, delay);
}

void DestroyImmediate(Object* object) {
    if (!object) return;
    if (auto* go = dynamic_cast<GameObject*>(object))
        EngineLoop::DestroyNow(*go);
    else if (auto* c = dynamic_cast<Component*>(object))
        EngineLoop::DestroyNow(*c);
}

namespace {

// Copies `original` under `parent`, lets `place` set the copy's placement after the fields are
// copied (so it wins over placement-like fields such as UI rectangles), then wakes the copy.
template <class Place>
GameObject* CopyAndPlace(const GameObject& original, Transform* parent, Place place) {
    Cloner cloner;
    GameObject& copy = cloner.Copy(original, parent);
    copy.name = original.name + "(Clone)";
    cloner.CopyFields();
    place(copy.transform());
    cloner.Wake(copy);
    return &copy;
}

}  // namespace

GameObject* Instantiate(const GameObject& original, Transform* parent, bool worldPositionStays) {
    return CopyAndPlace(original, parent, [&](Transform& t) {
        // Without a parent, or without the flag, the copy keeps the placement the field copy gave
        // it. Otherwise the original's world position and z rotation are set again under the new
        // parent; scale is not adjusted.
        if (!worldPositionStays || !parent) return;
        t.SetPosition(original.transform().position());
        t.SetRotationZ(original.transform().rotationZ());
    });
}

GameObject* Instantiate(const GameObject& original, Vector3 position, float rotationZ, Transform* parent) {
    return CopyAndPlace(original, parent, [&](Transform& t) {
        t.SetPosition(position);
        t.SetRotationZ(rotationZ);
    });
}

}  // namespace engine
