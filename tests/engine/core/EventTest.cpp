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
    void TearDown() override {
        Hub::valueEvent.Clear();
        Hub::pingEvent.Clear();
    }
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
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a other:1", "a:1"}));
    EXPECT_EQ(Hub::valueEvent.Count(), 2u);
}

TEST_F(EventTest, RaiseSeesTheListAsItWasWhenRaised) {
    struct Mutator {
        Listener* target;
        Listener* added;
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
    int token = Hub::valueEvent.AddCallback(&a, std::function<void(int)>([&seen](int v) { seen += v; }));
    Hub::valueEvent.Invoke(2);
    Hub::valueEvent.RemoveCallback(token);
    Hub::valueEvent.Invoke(5);
    EXPECT_EQ(seen, 2);
    Hub::valueEvent.AddCallback(&a, std::function<void(int)>([&seen](int v) { seen += v; }));
    Destroy(&a);
    harness.Frames(1);
    Hub::valueEvent.Invoke(100);
    EXPECT_EQ(seen, 2);
}
