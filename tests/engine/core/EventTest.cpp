/*
 * Checks how an Event stores and calls its handlers: order, duplicates, removal, and changes made
 * while a raise is running. Handlers append a line to the shared g_calls, and a test then compares
 * the whole list, so both who ran and in what order are checked at once. The events in Hub are
 * static and outlive a test, while the listeners do not. The fixture therefore empties the call
 * list before a test and clears both events after it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/testing/Harness.h"

using namespace engine;

namespace {

std::vector<std::string> g_calls;

struct Hub {
    static inline Event<int> valueEvent;
    static inline Event<> pingEvent;
};

class Listener final : public Behaviour {
    ENGINE_COMPONENT(Listener)
    std::string label = "l";
    // The label is read when the handler runs, so one set after Add still shows up in the line.
    void OnValue(int v) { g_calls.push_back(label + ":" + std::to_string(v)); }
    void OnOther(int v) { g_calls.push_back(label + " other:" + std::to_string(v)); }
    void OnPing() { g_calls.push_back(label + " ping"); }
};

// A plain object (not an engine object) can listen too.
struct PlainListener {
    void OnValue(int v) { g_calls.push_back("plain:" + std::to_string(v)); }
};

void FreeHandler(int v) { g_calls.push_back("free:" + std::to_string(v)); }

class EventTest : public ::testing::Test {
protected:
    void SetUp() override { g_calls.clear(); }
    // Several tests add handlers on stack objects such as plain, m or reentrant. Without this
    // clearing, the next test's Invoke would call into objects that no longer exist.
    void TearDown() override {
        Hub::valueEvent.Clear();
        Hub::pingEvent.Clear();
    }
    // The name goes to the game object and the label to the component, which is what the expected
    // call lines show.
    Listener& Make(const std::string& label) {
        Listener* l = GameObject::Create(label).AddComponent<Listener>();
        l->label = label;
        return *l;
    }
    Harness harness;
};

}  // namespace

TEST_F(EventTest, HandlersRunInAddOrderAndDuplicatesRunTwice) {
    Listener& a = Make("a");
    Listener& b = Make("b");
    PlainListener plain;
    Hub::valueEvent.Add(&b, &Listener::OnValue);
    Hub::valueEvent.Add(&a, &Listener::OnValue);
    Hub::valueEvent.Add(&FreeHandler);
    Hub::valueEvent.Add(&plain, &PlainListener::OnValue);
    // The second entry for a is kept apart from the first, so five Adds give five calls, with a's
    // second one last.
    Hub::valueEvent.Add(&a, &Listener::OnValue);
    Hub::valueEvent.Invoke(7);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"b:7", "a:7", "free:7", "plain:7", "a:7"}));
}

TEST_F(EventTest, RemoveMatchesOwnerAndMethodOnceAndIgnoresUnknownHandlers) {
    Listener& a = Make("a");
    Listener& b = Make("b");
    Hub::valueEvent.Add(&a, &Listener::OnValue);
    Hub::valueEvent.Add(&a, &Listener::OnOther);
    Hub::valueEvent.Add(&a, &Listener::OnValue);
    Hub::valueEvent.Remove(&b, &Listener::OnValue);  // never added: no-op
    Hub::valueEvent.Remove(&FreeHandler);            // never added: no-op
    Hub::valueEvent.Remove(&a, &Listener::OnValue);  // removes one of the two
    Hub::valueEvent.Invoke(1);
    // The order tells which entry went. The list was OnValue, OnOther, OnValue; dropping the first
    // leaves "a other:1", "a:1", while dropping the last would give them the other way round.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a other:1", "a:1"}));
    EXPECT_EQ(Hub::valueEvent.Count(), 2u);
}

TEST_F(EventTest, RaiseSeesTheListAsItWasWhenRaised) {
    struct Mutator {
        Listener* target;
        Listener* added;
        // Changes the list from inside a raise, while the entry for target still lies ahead of the
        // running one.
        void RemoveTarget(int) {
            Hub::valueEvent.Remove(target, &Listener::OnValue);
            Hub::valueEvent.Add(added, &Listener::OnValue);
            g_calls.push_back("mutated");
        }
    };
    Listener& a = Make("a");
    Listener& late = Make("late");
    Mutator m{&a, &late};
    Hub::valueEvent.Add(&m, &Mutator::RemoveTarget);
    Hub::valueEvent.Add(&a, &Listener::OnValue);
    Hub::valueEvent.Invoke(1);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"mutated", "a:1"}));  // removed a still ran, late did not
    // The list now holds m and one late. The raise with 2 finds no entry for a to remove and
    // appends a second late, so "late:2" appears once.
    g_calls.clear();
    Hub::valueEvent.Invoke(2);
    // The second late handler was added during this raise: it waits for the next one.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"mutated", "late:2"}));
}

TEST_F(EventTest, HandlersOfADestroyedOwnerAreRemovedAutomatically) {
    Listener& a = Make("a");
    Listener& b = Make("b");
    Hub::valueEvent.Add(&a, &Listener::OnValue);
    Hub::valueEvent.Add(&b, &Listener::OnValue);
    Hub::pingEvent.Add(&a, &Listener::OnPing);
    Destroy(&a.gameObject());
    // Destroy only marks the object. The frame carries it out, and that is when the entries of a
    // leave both events, though nobody called Remove.
    harness.Frames(1);
    Hub::valueEvent.Invoke(3);
    Hub::pingEvent.Invoke();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"b:3"}));
    EXPECT_EQ(Hub::valueEvent.Count(), 1u);
    EXPECT_EQ(Hub::pingEvent.Count(), 0u);
}

TEST_F(EventTest, CallbacksAreRemovedByTokenOrWithTheirOwner) {
    Listener& a = Make("a");
    int seen = 0;
    // A lambda has no method to match on, so the returned token is what identifies it for removal.
    int token = Hub::valueEvent.AddCallback(&a, std::function<void(int)>([&seen](int v) { seen += v; }));
    Hub::valueEvent.Invoke(2);
    Hub::valueEvent.RemoveCallback(token);
    Hub::valueEvent.Invoke(5);
    // The raise with 2 was added and the raise with 5 came after the removal, so the sum stays 2
    // rather than 7.
    EXPECT_EQ(seen, 2);
    Hub::valueEvent.AddCallback(&a, std::function<void(int)>([&seen](int v) { seen += v; }));
    // Destroys the component alone, not its game object: the owner given to AddCallback is the
    // component, so its end is enough to drop the callback.
    Destroy(&a);
    harness.Frames(1);
    Hub::valueEvent.Invoke(100);
    EXPECT_EQ(seen, 2);
}

// A handler that raises the event again sees the list as it is then; the outer raise goes on
// with the list it began with.
TEST_F(EventTest, ARaiseInsideARaiseSeesTheListAsItIsThen) {
    struct Reentrant {
        Listener* removed;
        Listener* added;
        int calls = 0;
        void OnValue(int v) {
            g_calls.push_back("re:" + std::to_string(v));
            // Only the first call changes the list and raises again. The nested call returns here,
            // otherwise the recursion would not end.
            if (calls++ > 0) return;
            Hub::valueEvent.Remove(removed, &Listener::OnValue);
            Hub::valueEvent.Add(added, &Listener::OnValue);
            // Adding 10 tells the nested raise from the outer one in the call list: 1 outside, 11
            // inside.
            Hub::valueEvent.Invoke(v + 10);
        }
    };
    Listener& b = Make("b");
    Listener& c = Make("c");
    Reentrant reentrant{&b, &c};
    Hub::valueEvent.Add(&reentrant, &Reentrant::OnValue);
    Hub::valueEvent.Add(&b, &Listener::OnValue);
    Hub::valueEvent.Invoke(1);
    // The inner raise runs over reentrant and c, giving "re:11" and "c:11". The outer raise then
    // resumes its own list, so the removed b still gets 1 and c does not.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"re:1", "re:11", "c:11", "b:1"}));
    g_calls.clear();
    // calls is already 2, so reentrant just logs and the list stays as the first raise left it.
    Hub::valueEvent.Invoke(2);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"re:2", "c:2"}));
}

TEST_F(EventTest, ClearingOrDestroyingAnOwnerDuringARaise) {
    struct Clearer {
        void OnValue(int) {
            g_calls.push_back("clear");
            Hub::valueEvent.Clear();
        }
    };
    struct Killer {
        GameObject* victim;
        void OnValue(int) {
            g_calls.push_back("kill");
            // Destroys at once instead of at the end of the frame, so b is gone before the raise
            // reaches its entry.
            DestroyImmediate(victim);
        }
    };
    Listener& a = Make("a");
    Listener& b = Make("b");
    Clearer clearer;
    Hub::valueEvent.Add(&clearer, &Clearer::OnValue);
    Hub::valueEvent.Add(&a, &Listener::OnValue);
    Hub::valueEvent.Invoke(1);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"clear", "a:1"})) << "a cleared list still runs in that raise";
    EXPECT_EQ(Hub::valueEvent.Count(), 0u);

    g_calls.clear();
    Killer killer{&b.gameObject()};
    Hub::valueEvent.Add(&killer, &Killer::OnValue);
    Hub::valueEvent.Add(&b, &Listener::OnValue);
    // Placed after b to show that the raise skips the dead owner's entry and carries on.
    Hub::valueEvent.Add(&a, &Listener::OnValue);
    Hub::valueEvent.Invoke(2);
    // Unlike an entry taken out by Clear or Remove, which still runs in the current raise, one
    // whose owner was destroyed must be skipped, as the call would reach a dead object.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"kill", "a:2"})) << "the handler of the owner gone does not run";
    EXPECT_EQ(Hub::valueEvent.Count(), 2u);
}

// A handler keeps running on its own state while it makes the list grow (the list is not
// copied, so the running handler must not move).
TEST_F(EventTest, AHandlerThatAddsHandlersRunsOnItsOwnState) {
    Listener& a = Make("a");
    std::vector<int> seen;
    Hub::valueEvent.AddCallback(&a, std::function<void(int)>([&seen](int v) {
        // A hundred entries make it likely that the storage has to grow while this very callback
        // is running.
        for (int i = 0; i < 100; ++i) Hub::valueEvent.Add(&FreeHandler);
        seen.push_back(v);  // reads its capture after the list grew
    }));
    Hub::valueEvent.Invoke(1);
    EXPECT_EQ(seen, (std::vector<int>{1}));
    EXPECT_TRUE(g_calls.empty()) << "handlers added during the raise wait for the next";
    Hub::valueEvent.Invoke(2);
    // The second raise runs the 100 handlers from the first and adds another 100, which wait, so
    // the count is 100 and not 200.
    EXPECT_EQ(g_calls.size(), 100u);
    EXPECT_EQ(seen, (std::vector<int>{1, 2}));
}
