/*
 * Tests the asset catalog against a small content folder that is written anew for each test. SetUp
 * creates the files and loads catalog.json, which maps addresses to files; the tests then look
 * assets up by address, directly or through handles. An asynchronous request stays pending until
 * the harness runs a frame or the caller waits for it, and releasing its handle early abandons it.
 * Failures come back as a null, a false or a failed handle with a message, and the tests check
 * that they leave no objects behind.
 */
#include <gtest/gtest.h>

#include "ContentFolder.h"
#include "TestComponents.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/assets/SceneLoader.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/platform/LogCapture.h"
#include "engine/testing/Harness.h"

using namespace engine;
using namespace assets_tests;

namespace {

// Shared by all the tests here: an engine, a folder of content and a catalog loaded from it. Some
// entries are broken on purpose, and loading the catalog must still succeed, since it does not
// need the files behind them to be good.
class CatalogTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterTestComponents();
        // The journal is shared between tests, and one of them later expects it to be empty.
        Journal().clear();
        // "missing" has an entry here, but its file is not written below, so it fails when loaded
        // and not when the catalog is read.
        m_content.Write("catalog.json", R"({
          "version": 1,
          "assets": {
            "monster": { "kind": "template", "file": "prefabs/monster.json" },
            "level-1": { "kind": "template", "file": "levels/level-1.json" },
            "broken": { "kind": "template", "file": "levels/broken.json" },
            "cycle-a": { "kind": "template", "file": "prefabs/cycle-a.json" },
            "cycle-b": { "kind": "template", "file": "prefabs/cycle-b.json" },
            "missing": { "kind": "template", "file": "levels/missing.json" },
            "store": { "kind": "text", "file": "config/store.json" },
            "Home": { "kind": "scene", "file": "scenes/home.json" }
          } })");
        // The "ref" names the child object, so each instance has to connect m_gun to its own gun.
        m_content.Write("prefabs/monster.json", R"({"components": [ {"type": "Mover", "m_gun": {"ref": "gun"}} ],
                                                   "children": [ {"name": "gun", "components": [ {"type": "Gun"} ]} ]})");
        // Both children use the same prefab. "b" also sets a field of its own, which has to win
        // over the prefab's value.
        m_content.Write("levels/level-1.json", R"({"children": [
            {"name": "a", "prefab": "monster", "position": [1, 0]},
            {"name": "b", "prefab": "monster", "position": [2, 0], "components": [ {"type": "Mover", "m_speed": 4} ]} ]})");
        // The field name is misspelt on purpose, and sits in a child so that the error has to give
        // the path to it.
        m_content.Write("levels/broken.json", R"({"children": [ {"name": "child",
            "components": [ {"type": "Mover", "m_sped": 3} ]} ]})");
        m_content.Write("prefabs/cycle-a.json", R"({"children": [ {"prefab": "cycle-b"} ]})");
        m_content.Write("prefabs/cycle-b.json", R"({"children": [ {"prefab": "cycle-a"} ]})");
        m_content.Write("config/store.json", R"({"coin_skins": []})");
        m_content.Write("scenes/home.json", R"({"objects": [ {"name": "camera"} ]})");
        // Present on disk but absent from the catalog: a lookup must go by the entries and not by
        // what files exist.
        m_content.Write("secret.json", R"({"name": "secret"})");
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs on a catalog
        // that did not load.
        ASSERT_TRUE(m_catalog.Load(m_content.File("catalog.json")));
    }

    Harness m_harness;
    ContentFolder m_content;
    AssetCatalog m_catalog;  // after the harness: goes first
};

TEST_F(CatalogTest, LookUpsRefuseNamesWithSeparatorsOrDotsAndUnknownKeys) {
    LogCapture log;
    const std::string refused[] = {
        "../secret", "levels/level-1", "levels\\level-1", "level-1.json", "secret.json",        ".", "..",
        "",          "level 1",        "/etc/passwd",     "level-1\n",    std::string(129, 'a')};
    // Compared at the end to show that no refused call left an object in the scene.
    size_t objectsBefore = Engine::ActiveScene().objectCount();
    for (const std::string& address : refused) {
        SCOPED_TRACE(address);
        std::string error;
        EXPECT_FALSE(AssetCatalog::IsValidAddress(address));
        EXPECT_FALSE(m_catalog.Contains(address));
        EXPECT_EQ(m_catalog.LoadTemplate(address, &error), nullptr);
        EXPECT_NE(error.find("refused address"), std::string::npos) << error;
        EXPECT_EQ(m_catalog.LoadText(address, &error), nullptr);
        EXPECT_NE(error.find("refused address"), std::string::npos) << error;
        EXPECT_EQ(m_catalog.Instantiate(address, nullptr, &error), nullptr);
        EXPECT_FALSE(SceneLoader::LoadScene(address, m_catalog));
    }
    // These are well formed, so they pass the address check and get a different message. "secret"
    // is refused although a file of that name exists.
    for (const char* unknown : {"level-9", "secret", "Level"}) {
        std::string error;
        EXPECT_EQ(m_catalog.LoadTemplate(unknown, &error), nullptr);
        EXPECT_EQ(error, "unknown address '" + std::string(unknown) + "'");
    }
    // A bad address does not fail the call itself. The caller still gets a handle, and the refusal
    // arrives through it.
    auto async = m_catalog.InstantiateAsync("../secret");
    m_harness.Frames(1);
    EXPECT_TRUE(async.isDone());
    EXPECT_FALSE(async.succeeded());
    EXPECT_NE(async.error().find("refused address"), std::string::npos);
    EXPECT_EQ(Engine::ActiveScene().objectCount(), objectsBefore);
    EXPECT_TRUE(log.Contains(LogType::Error, "refused address '../secret'"));
    // The refused LoadScene calls have not replaced the scene that was active before.
    EXPECT_EQ(Engine::ActiveScene().name(), "Untitled");
}

TEST_F(CatalogTest, CatalogFilesMayOnlyNameFilesInsideTheContentFolder) {
    const char* bad[] = {"../secret.json",     "/etc/passwd",        "config/../../x.json",
                         "config//store.json", "config\\store.json", "./store.json"};
    for (const char* file : bad) {
        SCOPED_TRACE(file);
        CatalogFile catalog;
        std::string error;
        std::string text = std::string(R"({"version": 1, "assets": {"x": {"kind": "text", "file": ")") + file + "\"}}}";
        // Pasted into JSON as it is, the backslash would start an invalid escape and the text
        // would fail before its path is looked at. The replacement doubles it, which JSON reads as
        // a single backslash.
        if (std::string(file).find('\\') != std::string::npos) {
            text = R"({"version": 1, "assets": {"x": {"kind": "text", "file": "config\\store.json"}}})";
        }
        EXPECT_FALSE(CatalogFile::Parse(text, "catalog.json", catalog, error));
        // The message leads with the file name handed to Parse and the place of the bad value
        // within it.
        EXPECT_NE(error.find("catalog.json: assets.x.file"), std::string::npos) << error;
    }
    CatalogFile catalog;
    std::string error;
    EXPECT_FALSE(CatalogFile::Parse(R"({"version": 1, "assets": {"a.b": {"kind": "text", "file": "a.json"}}})",
                                    "catalog.json", catalog, error));
    EXPECT_NE(error.find("assets.a.b: an address is"), std::string::npos) << error;
    EXPECT_FALSE(CatalogFile::Parse(R"({"version": 1, "assets": {"a": {"kind": "level", "file": "a.json"}}})",
                                    "catalog.json", catalog, error));
    EXPECT_NE(error.find("assets.a.kind"), std::string::npos) << error;
}

TEST_F(CatalogTest, TemplatesAndTheirPrefabsLoadThroughTheCatalog) {
    GameObject* level = m_catalog.Instantiate("level-1");
    ASSERT_TRUE(level);
    EXPECT_EQ(level->name, "level-1");
    EXPECT_TRUE(m_catalog.IsLoaded("level-1"));
    // Nobody asked for "monster" directly; loading the level brought it in as a prefab.
    EXPECT_TRUE(m_catalog.IsLoaded("monster"));
    GameObject& b = level->transform().Find("b")->gameObject();
    EXPECT_FLOAT_EQ(b.GetComponent<Mover>()->m_speed, 4.0f);
    // The reference points to the gun below "b", not to the one that belongs to "a".
    EXPECT_EQ(b.GetComponent<Mover>()->m_gun.Get(), &b.transform().Find("gun")->gameObject());

    auto text = m_catalog.LoadText("store");
    ASSERT_TRUE(text);
    EXPECT_EQ(text->text, R"({"coin_skins": []})");
    EXPECT_EQ(text->file, "config/store.json");

    // The defaults differ from the file on purpose. The file's empty list must replace {1, 2},
    // while `premium`, which the file does not mention, must keep its 3.
    struct Store {
        std::vector<int> coin_skins{1, 2};
        int premium = 3;
        void Fields(FieldVisitor& v) {
            v.Field("coin_skins", coin_skins);
            v.Field("premium", premium);
        }
    } store;
    EXPECT_TRUE(m_catalog.LoadRecord("store", store));
    EXPECT_TRUE(store.coin_skins.empty());
    EXPECT_EQ(store.premium, 3);
    LogCapture log;
    // "level-1" is a template and not a text asset, so it cannot be read into a record.
    EXPECT_FALSE(m_catalog.LoadRecord("level-1", store));
}

TEST_F(CatalogTest, BrokenTemplatesReportFilePathAndFieldAndBuildNothing) {
    LogCapture log;
    struct Case {
        const char* address;
        std::vector<std::string> parts;
    };
    // Every part must occur in the returned error, and the first one in the log as well.
    const Case cases[] = {
        {"broken", {"levels/broken.json", "object 'broken/child'", "field 'Mover.m_sped'", "unknown field"}},
        {"cycle-a", {"prefab cycle: cycle-a -> cycle-b -> cycle-a"}},
        {"missing", {"levels/missing.json", "cannot be read"}},
        {"store", {"'store' is a text asset, not a template"}},
    };
    // Counts all live objects and not just those in the scene, so a half-built tree that was never
    // attached would be noticed too.
    int liveBefore = Object::LiveCount();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        std::string error;
        EXPECT_EQ(m_catalog.Instantiate(c.address, nullptr, &error), nullptr);
        for (const std::string& part : c.parts) EXPECT_NE(error.find(part), std::string::npos) << error;
        EXPECT_TRUE(log.Contains(LogType::Error, c.parts.front()));
    }
    EXPECT_EQ(Object::LiveCount(), liveBefore);
    EXPECT_TRUE(Journal().empty());
    // A failed load is not kept, so the catalog does not report it as loaded.
    EXPECT_FALSE(m_catalog.IsLoaded("broken"));

    auto scene = m_catalog.InstantiateAsync("Home");
    scene.WaitForCompletion();
    EXPECT_NE(scene.error().find("is a scene"), std::string::npos);
}

TEST_F(CatalogTest, InstantiateAsyncCompletesInALaterFrameUnderItsParent) {
    GameObject& holder = GameObject::Create("holder");
    holder.transform().SetPosition({100, 0, 0});
    auto handle = m_catalog.InstantiateAsync("level-1", &holder.transform());
    int completions = 0;
    handle.Completed([&](const AssetHandle<GameObject>& done) {
        ++completions;
        EXPECT_TRUE(done.succeeded());
    });
    // The request does nothing inside the call: the parent has no child until a frame has run.
    EXPECT_EQ(handle.status(), AssetStatus::Pending);
    EXPECT_EQ(holder.transform().childCount(), 0);

    m_harness.Frames(1);
    ASSERT_TRUE(handle.succeeded()) << handle.error();
    EXPECT_EQ(completions, 1);
    GameObject* level = handle.result();
    ASSERT_TRUE(level);
    EXPECT_EQ(level->transform().parent(), &holder.transform());
    // The level keeps its local position under the parent at x = 100, and "a" is at 1 within it,
    // which makes 101.
    EXPECT_EQ(level->transform().Find("a")->position(), Vector3(101, 0, 0));

    // A completed handle reports at once; releasing destroys the instance and the cached template.
    handle.Completed([&](const AssetHandle<GameObject>&) { ++completions; });
    EXPECT_EQ(completions, 2);
    // A Ref turns false when its object is destroyed, so it can be tested where the raw pointer
    // could not.
    Ref<GameObject> made(level);
    handle.Release();
    // Releasing twice must do no more than releasing once.
    handle.Release();
    m_harness.Frames(1);
    EXPECT_FALSE(made);
    EXPECT_FALSE(m_catalog.IsLoaded("level-1"));
}

TEST_F(CatalogTest, RoutinesAwaitHandlesAndLoadsReleasedEarlyAreAbandoned) {
    auto state = std::make_shared<std::vector<std::string>>();
    AssetCatalog& catalog = m_catalog;
    // The lambda captures nothing and takes what it needs as parameters. A coroutine keeps its
    // parameters in its own frame, while captures would live in the lambda object, which is a
    // temporary gone after this statement. The catalog is passed by reference and has to outlive
    // the routine.
    Engine::StartSceneRoutine([](AssetCatalog& cat, std::shared_ptr<std::vector<std::string>> out) -> Routine {
        auto text = cat.LoadTextAsync("store");
        auto level = cat.LoadTemplateAsync("level-1");
        // Both requests were made before the first wait, so they are under way together and two
        // frames are enough for the routine to finish.
        co_await text;
        co_await level;
        out->push_back(text.result() ? text.result()->text : "none");
        out->push_back(level.result() ? level.result()->name() : "none");
        // Drops the cached template, which is why "level-1" is no longer loaded in the check
        // further down.
        level.Release();
    }(catalog, state));
    EXPECT_TRUE(state->empty());
    m_harness.Frames(2);
    ASSERT_EQ(state->size(), 2u);
    EXPECT_EQ((*state)[0], R"({"coin_skins": []})");
    EXPECT_EQ((*state)[1], "level-1");
    EXPECT_FALSE(m_catalog.IsLoaded("level-1"));

    int completions = 0;
    auto early = m_catalog.InstantiateAsync("level-1");
    early.Completed([&](const AssetHandle<GameObject>&) { ++completions; });
    size_t objectsBefore = Engine::ActiveScene().objectCount();
    // Released before a frame has run, so the request is dropped: no completion is called and no
    // object is made.
    early.Release();
    m_harness.Frames(2);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(Engine::ActiveScene().objectCount(), objectsBefore);
}

TEST_F(CatalogTest, PriorityOrdersRequestsReadyInTheSameFrame) {
    std::vector<int> order;
    for (int priority : {0, 5, 1, 5}) {
        // The handle is a temporary that goes away at once, yet the request still completes;
        // dropping a handle is not the same as releasing it. `priority` is captured by value
        // because it changes with each iteration.
        m_catalog.LoadTextAsync("store", priority).Completed([&order, priority](const auto&) {
            order.push_back(priority);
        });
    }
    m_harness.Frames(1);
    // Higher numbers complete first, whatever the order of the requests.
    EXPECT_EQ(order, (std::vector<int>{5, 5, 1, 0}));
}

TEST_F(CatalogTest, FailuresOfAsynchronousRequestsAreResults) {
    LogCapture log;
    GameObject* holder = &GameObject::Create("holder");
    auto orphan = m_catalog.InstantiateAsync("level-1", &holder->transform());
    // The parent goes while the request is still waiting, so the failure shows up when the next
    // frame gets to it.
    DestroyImmediate(holder);
    auto now = m_catalog.LoadTemplateAsync("level-1");
    // Finishes this request without a frame, so `orphan` is still undecided until the next line
    // that runs one.
    now.WaitForCompletion();
    EXPECT_TRUE(now.succeeded());  // completed inside the call
    m_harness.Frames(1);
    EXPECT_FALSE(orphan.succeeded());
    EXPECT_NE(orphan.error().find("parent was destroyed"), std::string::npos);
    orphan.Release();  // harmless on a failed handle

    auto pending = m_catalog.LoadTemplateAsync("monster");
    m_catalog.Clear();
    // Clearing ends waiting requests with an error, so code that awaits them is not left hanging.
    EXPECT_TRUE(pending.isDone());
    EXPECT_EQ(pending.error(), "the catalog was cleared");
    // A handle that was never given a request has a status of its own, and releasing it changes
    // nothing.
    AssetHandle<Template> empty;
    empty.Release();
    EXPECT_EQ(empty.status(), AssetStatus::None);
}

}  // namespace
