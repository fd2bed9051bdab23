/*
 * Pins down when the engine calls component hooks, from Awake to OnDestroy, and when destruction
 * takes effect. Recorder components write one line per hook, prefixed with their label, to a
 * shared journal. The harness advances frames of a chosen length, and Take hands over the lines
 * gathered since the last call. Most expectations therefore cover just the span between two Takes,
 * and a Take whose result is dropped discards the lines of the setup.
 */
#include <gtest/gtest.h>

#include "Recorder.h"
#include "engine/core/Engine.h"
#include "engine/core/EngineLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/testing/Harness.h"

using namespace engine;
using Journal = std::vector<std::string>;

class LifeCycleTest : public ::testing::Test {
protected:
    void SetUp() override { Recorder::Journal().clear(); }
    // Moves the lines out and leaves an empty journal, so a line is seen by one Take only.
    Journal Take() { return std::exchange(Recorder::Journal(), {}); }
    // 0.02 s frames: exactly one fixed step a frame.
    Harness harness{Harness::Options{.frameSeconds = 0.02f}};
};

TEST_F(LifeCycleTest, HooksRunInFrameOrderFromCreationToDestruction) {
    GameObject& object = GameObject::Create("a");
    object.AddComponent<Recorder>()->label = "a";
    // Awake and OnEnable ran at AddComponent, before the label was set.
    EXPECT_EQ(Take(), (Journal{"r.Awake", "r.OnEnable"}));

    harness.Frames(1);
    EXPECT_EQ(Take(), (Journal{"a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate"}));

    // Destroy only marks the object. It still gets a full frame of hooks, and OnDisable and
    // OnDestroy follow LateUpdate at the end of that frame.
    Destroy(&object);
    EXPECT_TRUE(object.isPendingDestroy());
    harness.Frames(1);
    EXPECT_EQ(Take(), (Journal{"a.FixedUpdate", "a.Update", "a.LateUpdate", "a.OnDisable", "a.OnDestroy"}));
    harness.Frames(1);
    EXPECT_TRUE(Take().empty());
}

TEST_F(LifeCycleTest, FixedStepsFollowTheAccumulator) {
    Harness::Options options;
    GameObject& object = GameObject::Create("a");
    Recorder* r = object.AddComponent<Recorder>();
    r->label = "a";
    Take();
    // Counts the fixed steps since the previous call, because Take drains the journal each time.
    auto countFixed = [&] {
        int n = 0;
        for (const auto& line : Take()) n += line == "a.FixedUpdate";
        return n;
    };
    harness.Frame(0.05f);  // 2 steps, 0.01 carried
    EXPECT_EQ(countFixed(), 2);
    harness.Frame(0.01f);  // 0.02 accumulated: 1 step
    EXPECT_EQ(countFixed(), 1);
    // The step before used up the carried time, so 0.005 is all there is, short of the 0.02 a step
    // needs.
    harness.Frame(0.005f);
    EXPECT_EQ(countFixed(), 0);
    // At scale 0 no game time reaches the accumulator. Unscaled, 0.1 s would have given five
    // steps.
    Time::timeScale = 0.0f;
    harness.Frame(0.1f);
    EXPECT_EQ(countFixed(), 0);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime, 0.1f);
    EXPECT_FLOAT_EQ(Time::deltaTime, 0.0f);
}

TEST_F(LifeCycleTest, InactiveObjectsWakeWhenActivatedAndDisabledComponentsSkipStart) {
    GameObject& parent = GameObject::Create("parent");
    GameObject& child = GameObject::Create("child", &parent.transform());
    // Switched off before the component is added, which is what holds back its Awake and OnEnable.
    parent.SetActive(false);
    child.AddComponent<Recorder>();
    EXPECT_TRUE(Take().empty());
    EXPECT_FALSE(child.activeInHierarchy());
    // activeSelf is the child's own flag, while activeInHierarchy also depends on its parents.
    EXPECT_TRUE(child.activeSelf());

    parent.SetActive(true);
    EXPECT_EQ(Take(), (Journal{"r.Awake", "r.OnEnable"}));

    Recorder* r = child.GetComponent<Recorder>();
    // OnDisable comes at once, not at the next frame. Start has not run yet and stays owed.
    r->SetEnabled(false);
    EXPECT_EQ(Take(), (Journal{"r.OnDisable"}));
    harness.Frames(1);
    EXPECT_TRUE(Take().empty());  // no Start while disabled
    r->SetEnabled(true);
    harness.Frames(1);
    // Awake is not repeated. OnEnable runs again, and the Start still owed comes before the first
    // per-frame hooks.
    EXPECT_EQ(Take(), (Journal{"r.OnEnable", "r.Start", "r.FixedUpdate", "r.Update", "r.LateUpdate"}));
}

TEST_F(LifeCycleTest, DestroyWithDelayWaitsForGameTime) {
    GameObject& object = GameObject::Create("a");
    object.AddComponent<Recorder>()->logFrames = false;
    Ref<GameObject> ref(object);
    // With frames of 0.02 s the delay takes five frames: after four, 0.08 s have passed and the
    // object must still be alive.
    Destroy(&object, 0.1f);
    harness.Frames(4);  // 0.08 s
    EXPECT_TRUE(ref);
    harness.Frames(1);  // 0.10 s
    EXPECT_FALSE(ref);
}

TEST_F(LifeCycleTest, DestroyingAParentDestroysChildrenAndRefsReadNull) {
    GameObject& parent = GameObject::Create("parent");
    GameObject& child = GameObject::Create("child", &parent.transform());
    Recorder* r = child.AddComponent<Recorder>();
    Ref<GameObject> parentRef(parent), childRef(child);
    Ref<Recorder> recorderRef(r);
    Take();
    Destroy(&parent);
    EXPECT_TRUE(childRef);  // still there until the end of the frame
    harness.Frames(1);
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(childRef);
    EXPECT_FALSE(recorderRef);
    EXPECT_EQ(recorderRef.Get(), nullptr);
    // The frame before the destruction also logged its hooks, so only the last line is compared.
    Journal j = Take();
    EXPECT_EQ(j.back(), "r.OnDestroy");
    // Both parent and child have left the scene, though Destroy was called for the parent alone.
    EXPECT_EQ(Engine::ActiveScene().objectCount(), 0u);
}

TEST_F(LifeCycleTest, DestroyingAComponentKeepsItsObject) {
    GameObject& object = GameObject::Create("a");
    Recorder* r = object.AddComponent<Recorder>();
    r->logFrames = false;
    Ref<Recorder> ref(r);
    Take();
    Destroy(r);
    harness.Frames(1);
    EXPECT_FALSE(ref);
    EXPECT_EQ(object.GetComponent<Recorder>(), nullptr);
    // The component was marked before its first frame, yet it still starts in that frame, since
    // destruction waits for the end.
    EXPECT_EQ(Take(), (Journal{"r.Start", "r.OnDisable", "r.OnDestroy"}));
}

TEST_F(LifeCycleTest, SceneUnloadRunsDestroyHooksButKeepsPersistentObjects) {
    GameObject& kept = GameObject::Create("kept");
    kept.AddComponent<Recorder>()->label = "kept";
    Engine::DontDestroyOnLoad(kept);
    GameObject& gone = GameObject::Create("gone");
    gone.AddComponent<Recorder>()->label = "gone";
    // Without the per-frame lines the journal shows just the start and the teardown of the two
    // objects.
    for (auto* r : {kept.GetComponent<Recorder>(), gone.GetComponent<Recorder>()}) r->logFrames = false;
    Ref<GameObject> keptRef(kept), goneRef(gone);
    Take();

    Engine::LoadScene("Next");
    harness.Frames(1);
    EXPECT_EQ(Engine::ActiveScene().name(), "Next");
    EXPECT_TRUE(keptRef);
    EXPECT_FALSE(goneRef);
    // The scene changes before new components start: gone is destroyed without ever getting Start,
    // while kept starts in the same frame.
    EXPECT_EQ(Take(), (Journal{"gone.OnDisable", "gone.OnDestroy", "kept.Start"}));

    // Surviving a scene change does not mean surviving the engine: shutdown destroys kept too,
    // with the usual hooks.
    Engine::Shutdown();
    EXPECT_EQ(Take(), (Journal{"kept.OnDisable", "kept.OnDestroy"}));
    // Start the engine again, so that the test does not end with it shut down.
    Engine::Boot();
}

TEST_F(LifeCycleTest, ApplicationNotificationsReachActiveComponents) {
    GameObject& a = GameObject::Create("a");
    a.AddComponent<Recorder>()->logFrames = false;
    GameObject& b = GameObject::Create("b");
    b.AddComponent<Recorder>()->label = "b";
    b.GetComponent<Recorder>()->logFrames = false;
    harness.Frames(1);
    // b is inactive when the notifications come, so no line with its label may appear.
    b.SetActive(false);
    Take();
    Engine::NotifyApplicationPause(true);
    Engine::NotifyApplicationFocus(false);
    Engine::NotifyApplicationQuit();
    // Pause with true logs "r.Pause", and focus with false logs "r.Blur".
    EXPECT_EQ(Take(), (Journal{"r.Pause", "r.Blur", "r.Quit"}));
}

namespace {
// Creates a recorded object from inside Update, once, to show when a component born in the middle
// of a frame joins the loop.
class Spawner final : public Behaviour {
    ENGINE_COMPONENT(Spawner)
    bool done = false;
    void Update() override {
        if (done) return;
        done = true;
        GameObject::Create("late").AddComponent<Recorder>()->label = "late";
    }
};
}  // namespace

TEST_F(LifeCycleTest, ComponentsAddedDuringUpdateStartNextFrame) {
    GameObject::Create("s").AddComponent<Spawner>();
    harness.Frames(1);
    Journal j = Take();
    // Awake and OnEnable run inside AddComponent, before the label is set. Neither Start nor
    // LateUpdate follows in this frame, although the late stage was still to come.
    EXPECT_EQ(j, (Journal{"r.Awake", "r.OnEnable"}));
    harness.Frames(1);
    EXPECT_EQ(Take(), (Journal{"late.Start", "late.FixedUpdate", "late.Update", "late.LateUpdate"}));
}

namespace {
// Components that override one per-frame hook each, and one that overrides none.
class UpdateOnly final : public Behaviour {
    ENGINE_COMPONENT(UpdateOnly)
    void Update() override { Recorder::Journal().push_back(name() + ".Update"); }
};
class LateOnly final : public Behaviour {
    ENGINE_COMPONENT(LateOnly)
    void LateUpdate() override { Recorder::Journal().push_back(name() + ".LateUpdate"); }
};
class FixedOnly final : public Behaviour {
    ENGINE_COMPONENT(FixedOnly)
    void FixedUpdate() override { Recorder::Journal().push_back(name() + ".FixedUpdate"); }
};
// Overrides no hook, so it counts as a participant of the loop without being visited for Update.
class Quiet final : public Behaviour {
    ENGINE_COMPONENT(Quiet)
};
}  // namespace

// Each per-frame hook goes to the components that override it, in the order they joined the
// loop; one switched off and on again joins at the end.
TEST_F(LifeCycleTest, PerFrameHooksGoToTheirOverridersInJoiningOrder) {
    auto* a = GameObject::Create("a").AddComponent<UpdateOnly>();
    GameObject::Create("q").AddComponent<Quiet>();
    GameObject::Create("l").AddComponent<LateOnly>();
    GameObject::Create("f").AddComponent<FixedOnly>();
    GameObject::Create("c").AddComponent<UpdateOnly>();
    harness.Frames(1);
    EXPECT_EQ(Take(), (Journal{"f.FixedUpdate", "a.Update", "c.Update", "l.LateUpdate"}));
    // Off and on again takes a out of the Update order and puts it back behind c, so "a, c"
    // becomes "c, a".
    a->SetEnabled(false);
    a->SetEnabled(true);
    harness.Frames(1);
    EXPECT_EQ(Take(), (Journal{"f.FixedUpdate", "c.Update", "a.Update", "l.LateUpdate"}));
    // Five components take part: two UpdateOnly and one each of the other three. Only the two
    // UpdateOnly are in the Update list.
    EXPECT_EQ(EngineLoop::Current()->participantCount(), 5u);
    EXPECT_EQ(EngineLoop::Current()->updateCount(), 2u) << "the others are not visited for Update";
}
