/*
 * Switches the engine to scenes built from catalog templates, either directly or through a handle
 * that follows an asynchronous load. The direct path fetches the template first and gives the
 * engine a callback that builds it. The asynchronous path keeps one State shared by the handle
 * copies and the pending callbacks: OnTemplate receives the template, RequestSwitch asks the
 * engine once the scene is both loaded and allowed, and Build fills the new scene. Asynchronous
 * failures all end in Fail, which also releases those waiting.
 */
#include "engine/assets/SceneLoader.h"

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/platform/Log.h"

namespace engine {

struct SceneHandle::State : std::enable_shared_from_this<SceneHandle::State> {
    std::string name;
    AssetHandle<Template> load;
    std::shared_ptr<const Template> scene;
    bool loaded = false;
    bool activated = false;
    bool failed = false;
    bool allow = false;
    // Set once the engine has been asked, so that Activate and OnTemplate cannot both ask for the
    // same switch.
    bool switchRequested = false;
    std::string error;
    std::vector<std::function<void(const SceneHandle&)>> onLoaded;
    std::vector<std::function<void(const SceneHandle&)>> onActivated;

    SceneHandle Handle() { return SceneHandle(shared_from_this()); }

    // Takes the list out before calling anything, so each callback runs once and a callback may
    // register others without disturbing the loop.
    void Run(std::vector<std::function<void(const SceneHandle&)>>& callbacks) {
        auto pending = std::move(callbacks);
        callbacks.clear();
        SceneHandle self = Handle();
        for (auto& callback : pending) callback(self);
    }

    // The first failure wins, and one reported after activation is ignored. Both lists run,
    // because code waiting for activation would otherwise never hear that it will not come.
    void Fail(std::string why) {
        if (failed || activated) return;
        failed = true;
        error = std::move(why);
        Log::Error("SceneLoader: scene '" + name + "': " + error);
        load.Release();
        scene.reset();
        Run(onLoaded);
        Run(onActivated);
    }

    void OnTemplate(const AssetHandle<Template>& handle) {
        if (failed) return;
        if (!handle.succeeded()) {
            Fail(handle.error());
            return;
        }
        scene = handle.result();
        loaded = true;
        Run(onLoaded);
        // A Loaded callback may just have called Activate, which requests the switch itself;
        // switchRequested turns this second request into a no-op.
        if (allow) RequestSwitch();
    }

    // Asks the engine for the switch; a ticket notices when a later request replaced it unrun.
    struct Ticket {
        std::shared_ptr<State> state;  // keeps the load alive when nobody holds its handle
        bool ran = false;
        // Runs when the last copy of the engine's callback is gone. A callback that was dropped
        // without being called leaves `ran` false, and the handle then fails instead of waiting
        // forever.
        ~Ticket() {
            if (!ran) state->Fail("another scene switch was requested before this one happened");
        }
    };

    void RequestSwitch() {
        if (switchRequested || failed) return;
        if (!Engine::IsRunning()) {
            Fail("the engine is not running");
            return;
        }
        switchRequested = true;
        auto ticket = std::make_shared<Ticket>();
        ticket->state = shared_from_this();
        Engine::LoadScene(name, [ticket](Scene&) {
            // Marked before Build, so that a build failure keeps its own message and the ticket
            // adds nothing.
            ticket->ran = true;
            ticket->state->Build();
        });
    }

    void Build() {
        TemplateError buildError;
        // The local pointer keeps the template alive through the build, while the state gives up
        // both its reference and its load handle.
        std::shared_ptr<const Template> made = std::move(scene);
        load.Release();
        if (!made || !made->InstantiateAll(nullptr, &buildError)) {
            Fail(made ? buildError.ToString() : "the scene's template is gone");
            return;
        }
        activated = true;
        Run(onActivated);
    }
};

const std::string& SceneHandle::name() const {
    static const std::string empty;
    return m_state ? m_state->name : empty;
}
bool SceneHandle::isLoaded() const { return m_state && m_state->loaded && !m_state->failed; }
bool SceneHandle::isActivated() const { return m_state && m_state->activated; }
bool SceneHandle::isFailed() const { return m_state && m_state->failed; }
const std::string& SceneHandle::error() const {
    static const std::string empty;
    return m_state ? m_state->error : empty;
}
float SceneHandle::progress() const {
    if (!m_state) return 0.0f;
    if (m_state->activated) return 1.0f;
    return m_state->loaded ? 0.9f : 0.0f;
}
bool SceneHandle::allowActivation() const { return m_state && m_state->allow; }

void SceneHandle::Activate() {
    if (!m_state || m_state->allow) return;
    m_state->allow = true;
    // Before the template is in, only the permission is recorded, and OnTemplate makes the request
    // later.
    if (m_state->loaded) m_state->RequestSwitch();
}

void SceneHandle::Loaded(std::function<void(const SceneHandle&)> callback) const {
    if (!m_state || !callback) return;
    if (m_state->loaded || m_state->failed)
        callback(*this);
    else
        m_state->onLoaded.push_back(std::move(callback));
}

void SceneHandle::Activated(std::function<void(const SceneHandle&)> callback) const {
    if (!m_state || !callback) return;
    if (m_state->activated || m_state->failed)
        callback(*this);
    else
        m_state->onActivated.push_back(std::move(callback));
}

WaitAwaiter SceneHandle::operator co_await() const {
    // The condition holds its own reference to the state, so the wait outlives this handle. An
    // empty handle resumes instead of blocking.
    std::shared_ptr<State> state = m_state;
    return WaitUntil([state] { return !state || state->loaded || state->failed; });
}

WaitAwaiter SceneHandle::WaitActivated() const {
    std::shared_ptr<State> state = m_state;
    return WaitUntil([state] { return !state || state->activated || state->failed; });
}

namespace {

std::shared_ptr<const Template> SceneTemplate(std::string_view name, AssetCatalog& catalog, std::string& error) {
    const CatalogEntry* entry = catalog.Find(name);
    // Only an entry of the wrong kind is refused here; a name without an entry goes on to
    // LoadTemplate, which supplies the error.
    if (entry && entry->kind != AssetKind::Scene) {
        error = "'" + std::string(name) + "' is not a scene";
        return nullptr;
    }
    return catalog.LoadTemplate(name, &error);
}

bool Switch(std::string_view name, AssetCatalog& catalog, bool now) {
    std::string error;
    std::shared_ptr<const Template> scene = SceneTemplate(name, catalog, error);
    if (!scene) {
        Log::Error("SceneLoader: scene '" + std::string(name) + "' cannot be loaded: " + error);
        return false;
    }
    // The callback may run after this function has returned, so it owns the template and a copy of
    // the name; the string_view could be dangling by then.
    auto build = [scene, sceneName = std::string(name)](Scene&) {
        TemplateError buildError;
        if (!scene->InstantiateAll(nullptr, &buildError)) {
            Log::Error("SceneLoader: scene '" + sceneName + "' failed to build: " + buildError.ToString());
        }
    };
    if (now)
        Engine::LoadSceneNow(std::string(name), build);
    else
        Engine::LoadScene(std::string(name), build);
    // True means that the switch was handed to the engine. A build that fails is only logged.
    return true;
}

}  // namespace

bool SceneLoader::LoadScene(std::string_view name, AssetCatalog& catalog) { return Switch(name, catalog, false); }

bool SceneLoader::LoadSceneNow(std::string_view name, AssetCatalog& catalog) { return Switch(name, catalog, true); }

SceneHandle SceneLoader::LoadSceneAsync(std::string_view name, bool activateOnLoad, int priority,
                                        AssetCatalog& catalog) {
    auto state = std::make_shared<SceneHandle::State>();
    state->name = std::string(name);
    state->allow = activateOnLoad;
    const CatalogEntry* entry = catalog.Find(name);
    if (entry && entry->kind != AssetKind::Scene) {
        // No callback can be registered yet, but a later Loaded or Activated call sees the failure
        // and runs at once.
        state->Fail("'" + state->name + "' is not a scene");
        return SceneHandle(state);
    }
    state->load = catalog.LoadTemplateAsync(name, priority);
    // The callback holds the load until the template is in, so a dropped handle still switches.
    state->load.Completed([state](const AssetHandle<Template>& handle) { state->OnTemplate(handle); });
    return SceneHandle(state);
}

}  // namespace engine
