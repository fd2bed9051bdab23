/*
 * Runs the frame: advances the clocks, starts new components, makes the fixed steps, calls the
 * update hooks with the scheduler's phases between them, and then carries out queued destructions.
 * Register files a component in the participant list and in one list for each loop hook it
 * overrides; the component remembers its slots. Unregister only empties those slots, and
 * CompactParticipants closes the gaps once the frame's hooks are done. Objects die through
 * DestroyNow, which runs the hooks before it frees anything.
 */
#include "engine/core/EngineLoop.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/EngineModule.h"
#include "engine/core/GameObject.h"
#include "engine/core/HookProbe.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/platform/Log.h"
#include "engine/platform/MainThread.h"

namespace engine {

namespace {
// Slack in seconds for comparing summed times. Rounding can leave a sum a hair short of its mark,
// which would push a fixed step or a destruction into the next frame.
constexpr double TIME_EPSILON = 1e-7;

// Lists are compacted once a quarter of them are holes: a frame that switches a few components
// does not renumber them all, and walking a few holes costs less.
bool WorthCompacting(size_t holes, size_t size) { return holes > 0 && holes * 4 >= size; }
}  // namespace

EngineLoop::EngineLoop() {
    // The static DestroyNow functions reach the loop through s_current; while it is null they
    // neither unregister components nor stop sequences.
    s_current = this;
    m_persistentScene = std::make_unique<Scene>("DontDestroyOnLoad");
    m_activeScene = std::make_unique<Scene>("Untitled");
}

EngineLoop::~EngineLoop() {
    // Walks a copy, so a module that removes itself in Shutdown does not shift the list under the
    // loop. Modules still listed afterwards also get SceneUnloading from the next step.
    for (EngineModule* module : std::vector<EngineModule*>(m_modules)) module->Shutdown();
    UnloadActiveScene();
    m_persistentScene->DestroyAll();
    // Comes after both scenes are emptied, so that sequences started by destroy hooks end here
    // too.
    m_scheduler.StopAll();
    m_persistentScene.reset();
    m_modules.clear();
    s_current = nullptr;
}

void EngineLoop::AddModule(EngineModule& module) {
    if (std::find(m_modules.begin(), m_modules.end(), &module) == m_modules.end()) m_modules.push_back(&module);
}

void EngineLoop::RemoveModule(EngineModule& module) { std::erase(m_modules, &module); }

void EngineLoop::AdvanceTime(float deltaSeconds) {
    if (deltaSeconds < 0.0f) deltaSeconds = 0.0f;
    ++Time::frameCount;
    Time::unscaledDeltaTime = deltaSeconds;
    // The cap applies before the scale: with a maximum of 0.1 and a scale of 2, a frame of 0.5 s
    // advances game time by 0.2 s and unscaled time by the full 0.5 s. A negative scale counts as
    // 0.
    float gameDelta = std::min(deltaSeconds, Time::maximumDeltaTime) * std::max(Time::timeScale, 0.0f);
    Time::deltaTime = gameDelta;
    Time::timeAsDouble += gameDelta;
    Time::unscaledTimeAsDouble += deltaSeconds;
    // The float clocks are derived from the double totals each frame, so float rounding does not
    // pile up over a long run.
    Time::time = static_cast<float>(Time::timeAsDouble);
    Time::unscaledTime = static_cast<float>(Time::unscaledTimeAsDouble);
    Time::realtimeSinceStartup = Time::unscaledTime;
    m_fixedAccumulator += gameDelta;
}

void EngineLoop::Tick(float deltaSeconds) {
    if (m_pendingLoad) {
        // Moving the request out empties m_pendingLoad first, so a scene load requested while this
        // one builds is kept for the next frame.
        auto load = std::move(m_pendingLoad);
        LoadSceneNow(std::move(load->name), std::move(load->build));
    }
    AdvanceTime(deltaSeconds);
    MainThread::Drain();
    ForEachModule([](EngineModule& m) { m.BeginFrame(); });
    RunStarts();

    // A step of zero or less would never use up the accumulator, hence the first test. With a step
    // of 0.02, an accumulator of 0.05 gives two steps and carries 0.01 over to the next frame.
    while (Time::fixedDeltaTime > 0.0f && m_fixedAccumulator + TIME_EPSILON >= Time::fixedDeltaTime) {
        m_fixedAccumulator -= Time::fixedDeltaTime;
        RunFixedStep();
    }
    // Runs again so that components enabled during the fixed steps get Start before this frame's
    // Update. Those enabled later wait for the next frame.
    RunStarts();

    ForEachHooked(UPDATE, [](Component& c) { c.Update(); });
    m_scheduler.RunFrameWaits();
    ForEachModule([](EngineModule& m) { m.AfterUpdate(Time::deltaTime, Time::unscaledDeltaTime); });
    ForEachHooked(LATE_UPDATE, [](Component& c) { c.LateUpdate(); });
    m_scheduler.RunEndOfFrameWaits();
    ProcessDestroyQueue();
    // Compaction moves components to other slots, so it must stay outside the hook walks, which go
    // by index. Here it also catches the holes the destructions just made.
    CompactParticipants();
    ForEachModule([](EngineModule& m) { m.Render(); });
}

void EngineLoop::RunFixedStep() {
    // Hooks in a fixed step read the step length as deltaTime; the frame's own value is put back
    // for Update.
    float frameDelta = Time::deltaTime;
    Time::inFixedTimeStep = true;
    Time::deltaTime = Time::fixedDeltaTime;
    Time::fixedTime += Time::fixedDeltaTime;
    ForEachHooked(FIXED_UPDATE, [](Component& c) { c.FixedUpdate(); });
    ForEachModule([](EngineModule& m) { m.FixedStep(Time::fixedDeltaTime); });
    m_scheduler.RunFixedUpdateWaits();
    Time::deltaTime = frameDelta;
    Time::inFixedTimeStep = false;
}

template <class Hook>
void EngineLoop::ForEachModule(Hook hook) {
    // Index loop: a module may be added by code running in another module's turn.
    for (size_t i = 0; i < m_modules.size(); ++i) hook(*m_modules[i]);
}

template <class Hook>
void EngineLoop::ForEachParticipant(Hook hook) {
    // Index loop: components enabled meanwhile are appended (and wait for their Start);
    // components switched off meanwhile leave a hole.
    for (size_t i = 0; i < m_participants.size(); ++i) {
        Component* c = m_participants[i];
        if (c && c->m_started) hook(*c);
    }
}

template <class Hook>
void EngineLoop::ForEachHooked(HookList list, Hook hook) {
    // As ForEachParticipant, over the components of one hook's list.
    const std::vector<Component*>& hooked = m_hooks[list];
    // The list may grow while a hook runs, so size and slot are read anew each round. The
    // reference names the vector, not its storage, and survives the growth.
    for (size_t i = 0; i < hooked.size(); ++i) {
        Component* c = hooked[i];
        if (c && c->m_started) hook(*c);
    }
}

void EngineLoop::RunStarts() {
    // Components enabled by a Start are appended and started in this same pass. The queue holds
    // ids, so one destroyed meanwhile resolves to null. One switched off before its turn is
    // dropped, and Register queues it again when it is next enabled. Switching off and on again
    // can queue an id twice; m_started, set before the call, keeps Start to a single run.
    for (size_t i = 0; i < m_pendingStart.size(); ++i) {
        auto* c = static_cast<Component*>(Object::Resolve(m_pendingStart[i]));
        if (c && c->m_enableCalled && !c->m_started) {
            c->m_started = true;
            c->Start();
        }
    }
    m_pendingStart.clear();
}

void EngineLoop::Register(Component& component) {
    component.m_loopIndex = static_cast<int>(m_participants.size());
    m_participants.push_back(&component);
    // The entries must stand in the order of the HookList values, since the same index selects the
    // list in m_hooks.
    const bool overrides[HOOK_LISTS] = {HookProbe::Overrides(component, &Component::FixedUpdate),
                                        HookProbe::Overrides(component, &Component::Update),
                                        HookProbe::Overrides(component, &Component::LateUpdate)};
    for (int list = 0; list < HOOK_LISTS; ++list) {
        if (!overrides[list]) continue;
        component.m_hookIndex[list] = static_cast<int>(m_hooks[list].size());
        m_hooks[list].push_back(&component);
    }
    // A component that has already started is not queued again. Being appended, it can get its
    // hook in the very walk during which it was switched back on.
    if (!component.m_started) m_pendingStart.push_back(component.id());
}

void EngineLoop::Unregister(Component& component) {
    // An index of -1 means not registered, which makes a second call harmless. The slot is emptied
    // rather than erased, so other components' indices and a walk in progress stay right.
    if (component.m_loopIndex < 0) return;
    m_participants[static_cast<size_t>(component.m_loopIndex)] = nullptr;
    component.m_loopIndex = -1;
    ++m_holes;
    for (int list = 0; list < HOOK_LISTS; ++list) {
        int& index = component.m_hookIndex[list];
        if (index < 0) continue;
        m_hooks[list][static_cast<size_t>(index)] = nullptr;
        index = -1;
        ++m_hookHoles[list];
    }
}

size_t EngineLoop::participantCount() const { return m_participants.size() - m_holes; }

void EngineLoop::CompactParticipants() {
    // With 8 slots, one hole is left alone (4 < 8) and two trigger compaction (8 >= 8). Order is
    // kept, and the indices must be rewritten because Unregister would otherwise empty another
    // component's slot.
    if (WorthCompacting(m_holes, m_participants.size())) {
        std::erase(m_participants, nullptr);
        for (size_t i = 0; i < m_participants.size(); ++i) m_participants[i]->m_loopIndex = static_cast<int>(i);
        m_holes = 0;
    }
    for (int list = 0; list < HOOK_LISTS; ++list) {
        if (!WorthCompacting(m_hookHoles[list], m_hooks[list].size())) continue;
        std::vector<Component*>& hooked = m_hooks[list];
        std::erase(hooked, nullptr);
        for (size_t i = 0; i < hooked.size(); ++i) hooked[i]->m_hookIndex[list] = static_cast<int>(i);
        m_hookHoles[list] = 0;
    }
}

void EngineLoop::Destroy(Object& object, float delay) {
    if (auto* go = dynamic_cast<GameObject*>(&object)) {
        go->SetPendingDestroy();
    } else if (auto* c = dynamic_cast<Component*>(&object)) {
        if (dynamic_cast<Transform*>(c)) {
            Log::Error("Destroying the Transform of '" + c->name() + "' is not allowed; destroy the object instead");
            return;
        }
    }
    // The due time is in game time, so a time scale of 0 holds a delayed destruction back. A
    // negative delay counts as none.
    m_destroyQueue.push_back({object.id(), Time::timeAsDouble + std::max(delay, 0.0f)});
}

void EngineLoop::ProcessDestroyQueue() {
    // Destroy hooks may queue more; those due now go in this frame too.
    for (size_t i = 0; i < m_destroyQueue.size(); ++i) {
        if (m_destroyQueue[i].due > Time::timeAsDouble + TIME_EPSILON) continue;
        ObjectId id = m_destroyQueue[i].id;
        // The id is copied out and the entry cleared before any hook runs, since a hook may grow
        // the queue and move its entries. Index 0 then marks the entry for removal below; entries
        // not yet due keep their id.
        m_destroyQueue[i].id = {};
        Object* object = Object::Resolve(id);
        if (!object) continue;
        if (auto* go = dynamic_cast<GameObject*>(object))
            DestroyNow(*go);
        else if (auto* c = dynamic_cast<Component*>(object))
            DestroyNow(*c);
    }
    std::erase_if(m_destroyQueue, [](const PendingDestroy& p) { return p.id.index == 0; });
}

void EngineLoop::DestroyNow(GameObject& root) {
    if (root.m_destroying) return;
    // Collects the tree parents first and marks every member before any hook runs, so a hook that
    // destroys one of these objects returns at the check above.
    std::vector<ObjectId> subtree{root.id()};
    for (size_t i = 0; i < subtree.size(); ++i) {
        auto* member = static_cast<GameObject*>(Object::Resolve(subtree[i]));
        member->m_destroying = true;
        member->m_pendingDestroy = true;
        for (int c = 0; c < member->ChildCount(); ++c) subtree.push_back(member->ChildAt(c).id());
    }
    // Hooks first, while the whole tree still exists.
    for (ObjectId memberId : subtree) {
        auto* member = static_cast<GameObject*>(Object::Resolve(memberId));
        if (!member) continue;
        member->m_activeInHierarchy = false;
        for (size_t c = 1; c < member->m_components.size(); ++c) {
            Component& component = *member->m_components[c];
            component.m_destroyed = true;
            if (component.m_startedRoutines && s_current) s_current->StopSequencesOf(component.id());
            if (component.m_enableCalled) {
                // Cleared before the hook so that OnDisable runs once. The separate loop below
                // means the object's components have been through disabling before its first
                // OnDestroy.
                component.m_enableCalled = false;
                if (s_current) s_current->Unregister(component);
                component.OnDisable();
            }
        }
        for (size_t c = 1; c < member->m_components.size(); ++c) {
            Component& component = *member->m_components[c];
            if (component.m_awoken) component.OnDestroy();
        }
    }
    // Then the objects, children first (the tree is walked again: hooks may have added children).
    if (!Object::IsAlive(root.id())) return;
    std::vector<GameObject*> doomed{&root};
    for (size_t i = 0; i < doomed.size(); ++i) {
        for (int c = 0; c < doomed[i]->ChildCount(); ++c) doomed.push_back(&doomed[i]->ChildAt(c));
    }
    // The parent lives on and must not keep a child that is about to be freed.
    root.transform().DetachFromParent();
    // Parents were gathered before their children, so walking backwards frees children first: A,
    // B, C, D goes as D, C, B, A.
    for (auto it = doomed.rbegin(); it != doomed.rend(); ++it) {
        GameObject* member = *it;
        std::unique_ptr<GameObject> owned = member->scene().Release(*member);
        owned.reset();
    }
}

void EngineLoop::DestroyNow(Component& component) {
    if (component.m_destroyed || dynamic_cast<Transform*>(&component)) return;
    component.m_destroyed = true;
    if (component.m_startedRoutines && s_current) s_current->StopSequencesOf(component.id());
    if (component.m_enableCalled) {
        component.m_enableCalled = false;
        if (s_current) s_current->Unregister(component);
        component.OnDisable();
    }
    if (component.m_awoken) component.OnDestroy();
    // Fetched before the erase frees the component, because ComponentsChanged is called on it
    // afterwards. The list is searched only after the hooks, which may have changed it.
    GameObject& owner = component.gameObject();
    auto& list = owner.m_components;
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& c) { return c.get() == &component; });
    if (it != list.end()) {
        list.erase(it);  // the component is gone from here on
        owner.ComponentsChanged();
    }
}

void EngineLoop::DontDestroyOnLoad(GameObject& object) {
    GameObject& root = object.transform().root()->gameObject();
    if (&root != &object) Log::Warning("DontDestroyOnLoad only works for root objects; keeping '" + root.name + "'");
    if (&root.scene() == m_persistentScene.get()) return;
    m_persistentScene->MoveSubtreeHere(root);
    m_persistentScene->AddRoot(root);
}

void EngineLoop::UnloadActiveScene() {
    if (!m_activeScene) return;
    // Modules are told while the scene and its objects are still whole.
    ForEachModule([this](EngineModule& m) { m.SceneUnloading(*m_activeScene); });
    m_activeScene->DestroyAll();
    m_activeScene.reset();
}

void EngineLoop::RequestSceneLoad(std::string name, std::function<void(Scene&)> build) {
    // A second request before the next frame replaces the first, so only the last one loads.
    m_pendingLoad = std::make_unique<PendingLoad>(PendingLoad{std::move(name), std::move(build)});
}

void EngineLoop::LoadSceneNow(std::string name, std::function<void(Scene&)> build) {
    UnloadActiveScene();
    m_activeScene = std::make_unique<Scene>(std::move(name));
    // The new scene is already the active one here, so objects that `build` looks up or creates
    // through the active scene land in it. Without `build` the scene stays empty.
    if (build) build(*m_activeScene);
}

void EngineLoop::NotifyPause(bool paused) {
    // Goes over the participants, not the hook lists, so a component with no update hooks is told
    // too; one still waiting for Start is not.
    ForEachParticipant([paused](Component& c) { c.OnApplicationPause(paused); });
}

void EngineLoop::NotifyFocus(bool focused) {
    ForEachParticipant([focused](Component& c) { c.OnApplicationFocus(focused); });
}

void EngineLoop::NotifyQuit() {
    ForEachParticipant([](Component& c) { c.OnApplicationQuit(); });
}

}  // namespace engine
