/*
 * Parses templates from JSON strings and builds them into live objects, with no catalog or files
 * involved. Prefabs come from a map in the fixture through a callback, so a test adds one by
 * writing a map entry. Parsing and building are separate steps that can each fail: most mistakes
 * in the text show up in Parse, while a reference to an object without the wanted component shows
 * up in Instantiate. After a failure in either step the tests expect no new objects and an empty
 * journal.
 */
#include <gtest/gtest.h>

#include <map>

#include "TestComponents.h"
#include "engine/assets/TemplateLoader.h"
#include "engine/core/Engine.h"
#include "engine/core/Layers.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/testing/Harness.h"

using namespace engine;
using namespace assets_tests;

namespace {

// Its references run both ways inside the prefab: Mover names the child "gun", and Gun names its
// parent with "..". Each copy has to resolve them to its own parts.
const char* MONSTER_PREFAB = R"({
  "name": "monster",
  "tag": "monster",
  "components": [ { "type": "Mover", "m_speed": 1.5, "m_gun": { "ref": "gun" } } ],
  "children": [
    { "name": "gun", "position": [0.5, 0], "components": [ { "type": "Gun", "m_owner": { "ref": ".." } } ] },
    { "name": "body" }
  ]
})";

// Door-1 names objects by relative path, from the root, by null and by ".", and one of them,
// door-2, comes later in the list and points back. Monster-1 changes its copy of the prefab while
// monster-2 takes it as it is, so an override that leaked from one copy to the other would show.
const char* LEVEL = R"({
  "name": "level-1",
  "children": [
    { "name": "ground", "tag": "ground", "layer": "Water", "position": [0, -2], "scale": [40, 1] },
    { "name": "key-1", "position": [3, 1, 2], "rotation": 90, "active": false },
    { "name": "door-1",
      "components": [ { "type": "Door", "m_key": { "ref": "../key-1" }, "m_twin": { "ref": "/door-2" },
                        "m_switches": [ { "ref": "/ground" }, null, { "ref": "." } ] } ] },
    { "name": "door-2", "components": [ { "type": "Door", "enabled": false, "m_twin": { "ref": "../door-1" } } ] },
    { "name": "monster-1", "prefab": "monster", "position": [8, 0],
      "components": [ { "type": "Mover", "m_speed": 2.5, "m_route": [ { "point": [1, 2], "wait": 0.5 } ] } ],
      "overrides": { "gun": { "components": [ { "type": "Gun", "m_damage": 5 } ] }, "body": { "active": false } },
      "children": [ { "name": "hat" } ] },
    { "name": "monster-2", "prefab": "monster", "position": [12, 0] },
    { "name": "watcher", "components": [ { "type": "Door", "m_key": { "ref": "/monster-1/gun" } } ] }
  ]
})";

class TemplateTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterTestComponents();
        Journal().clear();
        m_prefabs["monster"] = MONSTER_PREFAB;
    }

    // Returns a callback that parses the prefab's text anew on each call. It passes Prefabs() on
    // to that inner parse, so a prefab can contain further prefabs, as squad contains monster. The
    // callback uses the fixture through `this` and must not outlive it.
    TemplateLoader::PrefabSource Prefabs() {
        return [this](const std::string& address, TemplateError& error) -> std::shared_ptr<const Template> {
            auto it = m_prefabs.find(address);
            if (it == m_prefabs.end()) {
                // Only the message is filled in here. The loader adds where the prefab was asked
                // for: the missing-prefab case below expects the level's file, the path level-1/m
                // and the field "prefab".
                error = {"", "", "", "unknown address '" + address + "'"};
                return nullptr;
            }
            return TemplateLoader::Parse(it->second, "prefabs/" + address + ".json", address, Prefabs(), error);
        };
    }

    // The file and the address are fixed, and the expected errors below rely on them. The address
    // also names the root when the JSON gives it no name, so a child "a" is reported as level-1/a.
    std::shared_ptr<const Template> Load(const std::string& text, TemplateError& error) {
        return TemplateLoader::Parse(text, "levels/level-1.json", "level-1", Prefabs(), error);
    }

    Harness m_harness;
    std::map<std::string, std::string> m_prefabs;
};

TEST_F(TemplateTest, PrefabsOverridesAndPathReferencesLoadToTheExpectedTree) {
    TemplateError error;
    auto level = Load(LEVEL, error);
    ASSERT_TRUE(level) << error.ToString();

    GameObject* root = level->Instantiate(nullptr, &error);
    ASSERT_TRUE(root) << error.ToString();
    Transform& t = root->transform();
    EXPECT_EQ(root->name, "level-1");
    // Ground, key-1, two doors, two monsters and the watcher make 7; the parts inside a monster
    // are children of the monster and do not count.
    EXPECT_EQ(t.childCount(), 7);

    GameObject& ground = t.Find("ground")->gameObject();
    EXPECT_EQ(ground.tag, "ground");
    EXPECT_EQ(ground.layer, Layers::NameToLayer("Water"));
    // The level gives two numbers, [40, 1], and z keeps the scale 1. A position with two numbers
    // gets z 0 in the same way, as monster-1 shows further down.
    EXPECT_EQ(ground.transform().localScale(), Vector3(40, 1, 1));

    GameObject& key = t.Find("key-1")->gameObject();
    EXPECT_FALSE(key.activeSelf());
    EXPECT_EQ(key.transform().localPosition(), Vector3(3, 1, 2));
    EXPECT_FLOAT_EQ(key.transform().localRotationZ(), 90.0f);

    Door* door1 = t.Find("door-1")->gameObject().GetComponent<Door>();
    Door* door2 = t.Find("door-2")->gameObject().GetComponent<Door>();
    ASSERT_TRUE(door1 && door2);
    // "../key-1" climbs from door-1 to the root and goes down to key-1, while "/door-2" starts at
    // the root straight away.
    EXPECT_EQ(door1->m_key.Get(), &key);
    // The path leads to an object, but m_twin holds a component, so the reference ends at the Door
    // on that object.
    EXPECT_EQ(door1->m_twin.Get(), door2);
    EXPECT_EQ(door2->m_twin.Get(), door1);
    // The null in the list keeps its place, which gives three entries: the ground, nothing, and
    // door-1 itself through ".".
    ASSERT_EQ(door1->m_switches.size(), 3u);
    EXPECT_EQ(door1->m_switches[0].Get(), &ground);
    EXPECT_EQ(door1->m_switches[1].Get(), nullptr);
    EXPECT_EQ(door1->m_switches[2].Get(), &door1->gameObject());
    EXPECT_FALSE(door2->enabled());

    // Each prefab copy points at its own parts; overrides reach the root and the inside.
    for (const char* name : {"monster-1", "monster-2"}) {
        SCOPED_TRACE(name);
        GameObject& monster = t.Find(name)->gameObject();
        EXPECT_EQ(monster.tag, "monster");
        Mover* mover = monster.GetComponent<Mover>();
        ASSERT_TRUE(mover);
        GameObject& gun = monster.transform().Find("gun")->gameObject();
        EXPECT_EQ(mover->m_gun.Get(), &gun);
        // Mover recorded during Awake that its gun was set, so references are filled in before the
        // hooks run.
        EXPECT_TRUE(mover->gunSetAtAwake);
        EXPECT_EQ(gun.GetComponent<Gun>()->m_owner.Get(), mover);
        EXPECT_EQ(gun.transform().localPosition(), Vector3(0.5f, 0, 0));
    }
    GameObject& m1 = t.Find("monster-1")->gameObject();
    GameObject& m2 = t.Find("monster-2")->gameObject();
    EXPECT_EQ(m1.transform().localPosition(), Vector3(8, 0, 0));
    // The level's 2.5 replaces the prefab's 1.5 in this copy only.
    EXPECT_FLOAT_EQ(m1.GetComponent<Mover>()->m_speed, 2.5f);
    EXPECT_FLOAT_EQ(m2.GetComponent<Mover>()->m_speed, 1.5f);
    // Neither the prefab nor the level sets m_health, so Mover's own starting value remains.
    EXPECT_EQ(m1.GetComponent<Mover>()->m_health, 10);
    ASSERT_EQ(m1.GetComponent<Mover>()->m_route.size(), 1u);
    EXPECT_EQ(m1.GetComponent<Mover>()->m_route[0].point, Vector2(1, 2));
    // The override under "gun" reaches a part inside the copy and sets 5; the other copy keeps
    // Gun's own 1.
    EXPECT_EQ(m1.transform().Find("gun")->gameObject().GetComponent<Gun>()->m_damage, 5);
    EXPECT_EQ(m2.transform().Find("gun")->gameObject().GetComponent<Gun>()->m_damage, 1);
    EXPECT_FALSE(m1.transform().Find("body")->gameObject().activeSelf());
    EXPECT_TRUE(m2.transform().Find("body")->gameObject().activeSelf());
    // Children listed next to "prefab" are added to those the prefab brings.
    EXPECT_NE(m1.transform().Find("hat"), nullptr);
    // The level's Mover entry is merged into the Mover from the prefab; it does not add a second
    // one.
    EXPECT_EQ(m1.GetComponents<Mover>().size(), 1u);

    Door* watcher = t.Find("watcher")->gameObject().GetComponent<Door>();
    // The watcher sits outside the prefab, and its path still reaches a part inside one particular
    // copy.
    EXPECT_EQ(watcher->m_key.Get(), &m1.transform().Find("gun")->gameObject());

    // Awake ran once per component, parents first, after every field was in.
    EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "monster-1.Mover.Awake"), 1);
    // Gives the index of the first matching entry, or the journal's size when there is none. Both
    // guns write the same text, so the comparison uses whichever gun woke first.
    auto at = [](const std::string& s) { return std::find(Journal().begin(), Journal().end(), s) - Journal().begin(); };
    EXPECT_LT(at("monster-1.Mover.Awake"), at("gun.Gun.Awake"));
}

TEST_F(TemplateTest, PrefabsNestAndKeepTheirReferencesInsideEachCopy) {
    // Squad holds a monster, overrides the gun inside it and points its own door at that gun, so
    // references and overrides have to work two prefabs deep.
    m_prefabs["squad"] = R"({"children": [
        {"name": "leader", "prefab": "monster", "overrides": {"gun": {"components": [ {"type": "Gun", "m_damage": 3} ]}}},
        {"name": "door", "components": [ {"type": "Door", "m_key": {"ref": "../leader/gun"}, "m_twin": {"ref": "/door"}} ]} ]})";
    TemplateError error;
    auto level = Load(
        R"({"children": [ {"name": "s1", "prefab": "squad"}, {"name": "s2", "prefab": "squad", "position": [5, 0]} ]})",
        error);
    ASSERT_TRUE(level) << error.ToString();
    GameObject* root = level->Instantiate(nullptr, &error);
    ASSERT_TRUE(root) << error.ToString();
    for (const char* squad : {"s1", "s2"}) {
        SCOPED_TRACE(squad);
        Transform* s = root->transform().Find(squad);
        Door* door = s->Find("door")->gameObject().GetComponent<Door>();
        GameObject& gun = s->Find("leader/gun")->gameObject();
        // With two squads in the level, a path resolved from the level's root or to the first
        // match would give the second door the wrong gun.
        EXPECT_EQ(door->m_key.Get(), &gun);
        EXPECT_EQ(door->m_twin.Get(), door);  // "/" is the top of the prefab's own file
        EXPECT_EQ(gun.GetComponent<Gun>()->m_damage, 3);
        EXPECT_EQ(gun.GetComponent<Gun>()->m_owner.Get(), s->Find("leader")->gameObject().GetComponent<Mover>());
    }
}

TEST_F(TemplateTest, InstantiateUnderAParentUsesItsLocalSpace) {
    TemplateError error;
    auto monster = TemplateLoader::Parse(MONSTER_PREFAB, "prefabs/monster.json", "monster", Prefabs(), error);
    ASSERT_TRUE(monster) << error.ToString();
    GameObject& holder = GameObject::Create("holder");
    holder.transform().SetPosition({10, 5, 0});
    GameObject* made = monster->Instantiate(&holder.transform(), &error);
    ASSERT_TRUE(made) << error.ToString();
    EXPECT_EQ(made->transform().parent(), &holder.transform());
    // The prefab gives its root no position, so the copy sits at the holder's origin.
    EXPECT_EQ(made->transform().localPosition(), Vector3(0, 0, 0));
    // The holder stands at x 10 and the gun is 0.5 to the right of the monster's root, which gives
    // 10.5.
    EXPECT_EQ(made->transform().Find("gun")->position(), Vector3(10.5f, 5, 0));

    // This overload takes a position and an angle. With no parent, the position given is also the
    // one in the world.
    GameObject* placed = monster->Instantiate({1, 2, 0}, 0.0f, nullptr, &error);
    ASSERT_TRUE(placed);
    EXPECT_EQ(placed->transform().position(), Vector3(1, 2, 0));
}

TEST_F(TemplateTest, ErrorsNameFileObjectAndFieldAndMakeNothing) {
    // The first two members are the case's name and its input; the rest is the expected error. An
    // empty field means that the error concerns the whole file or object and not one member of it.
    struct Case {
        const char* what;
        std::string json;
        const char* file;
        const char* objectPath;
        const char* field;
        const char* message;
    };
    // Indices in the expected paths count from 0, so m_route[1].point is the second entry, whose
    // point has one number where two are needed.
    const Case cases[] = {
        {"malformed JSON", R"({"name": "x", "children": [ )", "levels/level-1.json", "", "", "not valid JSON"},
        {"unknown component type", R"({"children": [ {"name": "a", "components": [ {"type": "Nope"} ] } ]})",
         "levels/level-1.json", "level-1/a", "components[0].type", "unknown component type 'Nope'"},
        {"unknown field", R"({"components": [ {"type": "Mover", "m_sped": 2} ]})", "levels/level-1.json", "level-1",
         "Mover.m_sped", "unknown field"},
        {"wrong type", R"({"children": [ {"name": "b", "components": [ {"type": "Mover", "m_health": "ten"} ] } ]})",
         "levels/level-1.json", "level-1/b", "Mover.m_health", "wants a whole number"},
        {"wrong type deep in a list",
         R"({"components": [ {"type": "Mover", "m_route": [ {"point": [1, 2]}, {"point": [1]} ] } ]})",
         "levels/level-1.json", "level-1", "Mover.m_route[1].point", "wants a 2D vector"},
        {"dangling reference",
         R"({"children": [ {"name": "d", "components": [ {"type": "Door", "m_key": {"ref": "../key-9"}} ] } ]})",
         "levels/level-1.json", "level-1/d", "Door.m_key", "dangling reference '../key-9'"},
        {"reference above the root", R"({"components": [ {"type": "Door", "m_key": {"ref": ".."}} ]})",
         "levels/level-1.json", "level-1", "Door.m_key", "goes above the template's root"},
        {"reference of the wrong form", R"({"components": [ {"type": "Door", "m_key": "key-1"} ]})",
         "levels/level-1.json", "level-1", "Door.m_key", "wants a reference"},
        {"unknown object member", R"({"children": [ {"name": "c", "postion": [1, 2]} ]})", "levels/level-1.json",
         "level-1/c", "postion", "unknown member"},
        {"not an object", R"({"children": [ 5 ]})", "levels/level-1.json", "level-1/children[0]", "",
         "an object is a JSON object"},
        {"unknown layer", R"({"layer": "lava"})", "levels/level-1.json", "level-1", "layer", "unknown layer 'lava'"},
        {"bad position", R"({"position": [1, "2"]})", "levels/level-1.json", "level-1", "position", "wants [x, y]"},
        {"missing prefab", R"({"children": [ {"name": "m", "prefab": "ghost"} ]})", "levels/level-1.json", "level-1/m",
         "prefab", "unknown address 'ghost'"},
        {"bad override path", R"({"children": [ {"name": "m", "prefab": "monster", "overrides": {"arm": {}}} ]})",
         "levels/level-1.json", "level-1/m", "overrides.arm", "no object at this path"},
        {"error inside a prefab", R"({"children": [ {"prefab": "broken"} ]})", "prefabs/broken.json", "broken",
         "Gun.m_damage", "wants a whole number"},
    };
    // Used by the last case. Its error must name the prefab's own file and root, not the level
    // that asked for it.
    m_prefabs["broken"] = R"({"components": [ {"type": "Gun", "m_damage": true} ]})";

    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Counted before each case and compared after it, because a parse that fails must leave no
        // object behind, neither in the scene nor outside it.
        int liveBefore = Object::LiveCount();
        size_t objectsBefore = Engine::ActiveScene().objectCount();
        // Declared inside the loop, so that nothing left from the case before can satisfy the
        // checks.
        TemplateError error;
        EXPECT_FALSE(Load(c.json, error));
        EXPECT_EQ(error.file, c.file);
        EXPECT_EQ(error.objectPath, c.objectPath);
        EXPECT_EQ(error.field, c.field);
        EXPECT_NE(error.message.find(c.message), std::string::npos) << error.ToString();
        EXPECT_EQ(Object::LiveCount(), liveBefore);
        EXPECT_EQ(Engine::ActiveScene().objectCount(), objectsBefore);
    }
    EXPECT_TRUE(Journal().empty());
}

TEST_F(TemplateTest, AFailedBuildRemovesTheHalfBuiltTreeBeforeAnyHookRuns) {
    // m_twin wants a Door; the object it names has none, which shows only when building.
    const char* text = R"({"children": [
        {"name": "door", "components": [ {"type": "Door", "m_twin": {"ref": "../plain"}} ] },
        {"name": "plain", "components": [ {"type": "Mover"} ] } ]})";
    TemplateError error;
    auto level = Load(text, error);
    // Parsing has to succeed here: the path "../plain" does lead to an object, and its missing
    // Door is noticed only when the reference is filled in.
    ASSERT_TRUE(level) << error.ToString();
    // Taken after parsing, so the comparison below covers the build alone.
    size_t objectsBefore = Engine::ActiveScene().objectCount();
    int liveBefore = Object::LiveCount();
    EXPECT_EQ(level->Instantiate(nullptr, &error), nullptr);
    EXPECT_EQ(error.objectPath, "level-1/door");
    // An error from building names the component as the field, and the message says which of its
    // fields was at fault.
    EXPECT_EQ(error.field, "Door");
    EXPECT_NE(error.message.find("m_twin"), std::string::npos) << error.ToString();
    EXPECT_EQ(Engine::ActiveScene().objectCount(), objectsBefore);
    EXPECT_EQ(Object::LiveCount(), liveBefore);
    // Plain carries a Mover, which writes to the journal when it wakes; the empty journal shows
    // that the tree was removed before that.
    EXPECT_TRUE(Journal().empty());
}

TEST_F(TemplateTest, SceneTemplatesHoldSeveralRootsThatCanNameEachOther) {
    const char* text = R"({"name": "Home", "objects": [
        {"name": "camera"},
        {"name": "ui", "components": [ {"type": "Door", "m_key": {"ref": "/camera"}, "m_twin": {"ref": "../logic/gate"}} ]},
        {"name": "logic", "children": [ {"name": "gate", "components": [ {"type": "Door"} ]} ]} ]})";
    TemplateError error;
    auto scene = TemplateLoader::ParseScene(text, "scenes/home.json", "Home", Prefabs(), error);
    ASSERT_TRUE(scene) << error.ToString();
    EXPECT_TRUE(scene->isScene());
    // Instantiate returns a single root object, so it refuses a scene and returns null;
    // InstantiateAll builds all the roots and lists them.
    EXPECT_EQ(scene->Instantiate(nullptr, &error), nullptr);

    std::vector<GameObject*> roots;
    ASSERT_TRUE(scene->InstantiateAll(&roots, &error)) << error.ToString();
    ASSERT_EQ(roots.size(), 3u);
    Door* ui = roots[1]->GetComponent<Door>();
    // The roots come back in the order of the file: camera, ui, logic. In a scene, "/camera"
    // starts above the roots and picks one of them by name.
    EXPECT_EQ(ui->m_key.Get(), roots[0]);
    // From ui, ".." leads to the level that holds the roots, and the path then goes down into
    // another root.
    EXPECT_EQ(ui->m_twin.Get(), roots[2]->transform().Find("gate")->gameObject().GetComponent<Door>());

    // In a scene, "/" alone stands for the scene itself, and there is no object a reference could
    // point to, so parsing fails.
    EXPECT_FALSE(
        TemplateLoader::ParseScene(R"({"objects": [ {"components": [ {"type": "Door", "m_key": {"ref": "/"}} ]} ]})",
                                   "scenes/x.json", "x", Prefabs(), error));
    EXPECT_NE(error.message.find("names the scene"), std::string::npos);
}

}  // namespace
