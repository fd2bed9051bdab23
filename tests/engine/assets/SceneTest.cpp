/*
 * Drives scene loading frame by frame and checks when the active scene changes, which hooks run
 * and in what order. The fixture writes small scene files, makes Loading the active scene and
 * clears the journal, so a test sees only what it causes itself. Tracker writes its hooks to that
 * shared journal, while Keeper stands for an object that moves to the persistent scene and
 * outlives switches. LoadScene and LoadSceneAsync only ask for a switch; the harness has to run
 * frames before it happens.
 */
#include <gtest/gtest.h>

#include "ContentFolder.h"
#include "TestComponents.h"
#include "engine/assets/SceneLoader.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/platform/LogCapture.h"
#include "engine/testing/Harness.h"

using namespace engine;
using namespace assets_tests;

namespace {

// Writes its hooks into the journal as "<label>.<hook>".
class Tracker final : public Behaviour {
    ENGINE_COMPONENT(Tracker)
    std::string m_label = "tracker";
    // Lets a scene file set the label. Broken.json spells the name m_lable, which matches no field
    // listed here, and so fails to load.
    void Fields(FieldVisitor& v) override { v.Field("m_label", m_label); }
    void Awake() override { Journal().push_back(m_label + ".Awake"); }
    void OnDestroy() override { Journal().push_back(m_label + ".OnDestroy"); }
};

// A "first instance wins" service kept across scene switches.
class Keeper final : public Behaviour {
    ENGINE_COMPONENT(Keeper)
    static inline Ref<Keeper> instance;
    // Not offered to the field visitor, so no scene file can set it. A value kept across a switch
    // therefore means that the object itself was kept.
    int count = 0;
    // The first Keeper takes the static slot and moves its object to the persistent scene. Each
    // later scene that lists a Keeper brings a new one, which finds the slot taken and destroys
    // its own object.
    void Awake() override {
        if (instance && instance.Get() != this) {
            Destroy(&gameObject());
            // Without this return the duplicate would go on to replace the first instance and be
            // kept as well.
            return;
        }
        instance = this;
        Engine::DontDestroyOnLoad(gameObject());
    }
};

// Looks at root objects only, which is enough because the scene files put Keeper on a root. An
// object waiting to be destroyed may still be listed, so it is not counted.
int CountKeepers() {
    int count = 0;
    for (Scene* scene : {&Engine::ActiveScene(), &Engine::PersistentScene()}) {
        for (GameObject* root : scene->GetRootGameObjects()) {
            if (root->GetComponent<Keeper>() && !root->isPendingDestroy()) ++count;
        }
    }
    return count;
}

class SceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The component types have to be known before LoadSceneNow below reads a scene that names
        // Tracker.
        ComponentRegistry::Register<Tracker>();
        ComponentRegistry::Register<Keeper>();
        RegisterTestComponents();
        Journal().clear();
        // The slot is static and lasts from one test to the next, so each test has to start with
        // it empty.
        Keeper::instance = nullptr;
        m_content.Write("catalog.json", R"({ "version": 1, "assets": {
            "Loading": { "kind": "scene", "file": "scenes/loading.json" },
            "Home": { "kind": "scene", "file": "scenes/home.json" },
            "Level": { "kind": "scene", "file": "scenes/level.json" },
            "Broken": { "kind": "scene", "file": "scenes/broken.json" },
            "monster": { "kind": "template", "file": "prefabs/monster.json" } } })");
        m_content.Write(
            "scenes/loading.json",
            R"({"objects": [ {"name": "screen", "components": [ {"type": "Tracker", "m_label": "loading"} ]} ]})");
        // Home and Level both list a Keeper, so each switch between them brings a duplicate.
        m_content.Write("scenes/home.json", R"({"objects": [
            {"name": "services", "components": [ {"type": "Keeper"} ]},
            {"name": "home", "components": [ {"type": "Tracker", "m_label": "home"} ]} ]})");
        m_content.Write("scenes/level.json", R"({"objects": [
            {"name": "services", "components": [ {"type": "Keeper"} ]},
            {"name": "root", "components": [ {"type": "Tracker", "m_label": "level"} ],
             "children": [ {"name": "monster", "prefab": "monster"} ]} ]})");
        m_content.Write("scenes/broken.json",
                        R"({"objects": [ {"name": "x", "components": [ {"type": "Tracker", "m_lable": "x"} ]} ]})");
        m_content.Write("prefabs/monster.json", R"({"components": [ {"type": "Mover"} ]})");
        ASSERT_TRUE(m_catalog.Load(m_content.File("catalog.json")));
        ASSERT_TRUE(SceneLoader::LoadSceneNow("Loading", m_catalog));
        // Drops what loading the first scene wrote, so that the expected journals begin with the
        // switch under test.
        Journal().clear();
    }

    Harness m_harness;
    ContentFolder m_content;
    AssetCatalog m_catalog;
};

TEST_F(SceneTest, AsynchronousLoadWaitsAtTheActivationGateUntilReleased) {
    // The false keeps the loaded scene waiting for Activate; the loads further down that pass true
    // switch without that call.
    SceneHandle home = SceneLoader::LoadSceneAsync("Home", false, 100, m_catalog);
    auto seen = std::make_shared<std::vector<std::string>>();
    // The lambda captures nothing and takes its data as parameters. A coroutine copies its
    // parameters into its own frame, while captures would stay in the lambda object, which is gone
    // at the end of this statement although the routine is still waiting. It is a persistent
    // routine because it has to run on past the change of scene.
    Engine::StartPersistentRoutine([](SceneHandle h, std::shared_ptr<std::vector<std::string>> out) -> Routine {
        co_await h;
        out->push_back("loaded");
        co_await h.WaitActivated();
        out->push_back("activated");
    }(home, seen));
    int activatedCalls = 0;
    home.Activated([&](const SceneHandle& h) {
        ++activatedCalls;
        EXPECT_EQ(Engine::ActiveScene().name(), "Home");
        EXPECT_TRUE(h.isActivated());
    });

    m_harness.Frames(4);
    EXPECT_TRUE(home.isLoaded());
    EXPECT_FALSE(home.isActivated());
    // Progress stops at 0.9 while the scene waits at the gate and reaches 1.0 only once it is
    // activated.
    EXPECT_FLOAT_EQ(home.progress(), 0.9f);
    EXPECT_EQ(*seen, std::vector<std::string>{"loaded"});
    EXPECT_EQ(Engine::ActiveScene().name(), "Loading");  // the old scene keeps running
    EXPECT_TRUE(Journal().empty());

    home.Activate();
    m_harness.Frames(1);
    EXPECT_EQ(Engine::ActiveScene().name(), "Home");
    EXPECT_TRUE(home.isActivated());
    EXPECT_FLOAT_EQ(home.progress(), 1.0f);
    EXPECT_EQ(activatedCalls, 1);
    // The old scene is torn down before the new one wakes, so the two sets of objects never run
    // their hooks interleaved.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"loading.OnDestroy", "home.Awake"}));
    m_harness.Frames(1);
    EXPECT_EQ(*seen, (std::vector<std::string>{"loaded", "activated"}));

    // Allowed before it has loaded: it switches as soon as it has.
    SceneHandle level = SceneLoader::LoadSceneAsync("Level", false, 0, m_catalog);
    level.Activate();
    m_harness.Frames(2);
    EXPECT_TRUE(level.isActivated());
    EXPECT_EQ(Engine::ActiveScene().name(), "Level");
}

TEST_F(SceneTest, ASurviveSwitchObjectKeepsItsStateAcrossTwoSwitches) {
    ASSERT_TRUE(SceneLoader::LoadScene("Home", m_catalog));
    EXPECT_EQ(Engine::ActiveScene().name(), "Loading");  // switches at the start of the next frame
    m_harness.Frames(1);
    ASSERT_TRUE(Keeper::instance);
    Keeper* first = Keeper::instance.Get();
    first->count = 7;

    for (const char* next : {"Level", "Home"}) {
        SCOPED_TRACE(next);
        ASSERT_TRUE(SceneLoader::LoadScene(next, m_catalog));
        m_harness.Frames(2);
        EXPECT_EQ(Engine::ActiveScene().name(), next);
        EXPECT_EQ(Keeper::instance.Get(), first);  // the first instance wins
        EXPECT_EQ(first->count, 7);
        EXPECT_EQ(&first->gameObject().scene(), &Engine::PersistentScene());
        EXPECT_EQ(CountKeepers(), 1);
    }
    // Covers three switches: Loading to Home, Home to Level and Level to Home. In each one the old
    // scene's OnDestroy entries come before the new scene's Awake entries, and in Level the root
    // comes before its monster both when waking and when being destroyed. Keeper writes nothing to
    // the journal.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"loading.OnDestroy", "home.Awake", "home.OnDestroy", "level.Awake",
                                                   "monster.Mover.Awake", "level.OnDestroy", "monster.Mover.OnDestroy",
                                                   "home.Awake"}));
}

TEST_F(SceneTest, ScenesThatCannotLoadLeaveTheActiveSceneRunning) {
    LogCapture log;
    // Three kinds of refusal: a scene file with an unknown field, an address that is a template
    // and not a scene, and a path given in place of an address.
    EXPECT_FALSE(SceneLoader::LoadScene("Broken", m_catalog));
    EXPECT_FALSE(SceneLoader::LoadScene("monster", m_catalog));
    EXPECT_FALSE(SceneLoader::LoadScene("../scenes/home", m_catalog));
    // The asynchronous calls return a handle even for these, and the failure is read from it after
    // the frames have run.
    SceneHandle broken = SceneLoader::LoadSceneAsync("Broken", true, 0, m_catalog);
    SceneHandle notScene = SceneLoader::LoadSceneAsync("monster", true, 0, m_catalog);
    m_harness.Frames(2);
    EXPECT_TRUE(broken.isFailed());
    EXPECT_NE(broken.error().find("scenes/broken.json: object 'x', field 'Tracker.m_lable'"), std::string::npos)
        << broken.error();
    EXPECT_TRUE(notScene.isFailed());
    EXPECT_EQ(Engine::ActiveScene().name(), "Loading");
    // No Tracker of the broken scene woke, and the Loading scene was not destroyed.
    EXPECT_TRUE(Journal().empty());

    // Two switches asked for in the same frame: the later one wins and the earlier one says so.
    SceneHandle home = SceneLoader::LoadSceneAsync("Home", true, 0, m_catalog);
    SceneHandle level = SceneLoader::LoadSceneAsync("Level", true, 0, m_catalog);
    m_harness.Frames(2);
    EXPECT_TRUE(level.isActivated());
    EXPECT_TRUE(home.isFailed());
    EXPECT_NE(home.error().find("another scene switch"), std::string::npos);
    EXPECT_EQ(Engine::ActiveScene().name(), "Level");
}

}  // namespace
