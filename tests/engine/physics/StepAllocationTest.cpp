// A physics step in steady state allocates nothing; stays go only where a receiver listens.
#include <cstdlib>
#include <memory>
#include <new>

#include "PhysicsTestSupport.h"
#include "engine/core/HookProbe.h"
#include "engine/physics/AreaEffector2D.h"

namespace {

thread_local bool t_counting = false;
thread_local long t_allocations = 0;

}  // namespace

// Counts the allocations of this thread while t_counting is set. (GCC takes the malloc/free
// pair behind replaced operators for a mismatch.)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    if (t_counting) ++t_allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

using namespace engine;
using physics_test::ContactLog;
using physics_test::PhysicsTest;

// Listens to stays of both kinds without keeping anything.
class StayCounter final : public Behaviour {
    ENGINE_COMPONENT(StayCounter)
    int stays = 0;
    void OnCollisionStay2D(const Collision2D&) override { ++stays; }
    void OnTriggerStay2D(Collider2D&) override { ++stays; }
};

// Listens to enters only: stays are not queued for it.
class EnterCounter final : public Behaviour {
    ENGINE_COMPONENT(EnterCounter)
    int enters = 0;
    void OnCollisionEnter2D(const Collision2D&) override { ++enters; }
    void OnTriggerEnter2D(Collider2D&) override { ++enters; }
};

// A component whose hooks come through a second base class and a middle class.
class Listener {
public:
    virtual ~Listener() = default;
    virtual void Heard() {}
};
class MiddleBehaviour : public Behaviour {
public:
    void OnTriggerStay2D(Collider2D&) override { ++stays; }
    int stays = 0;
};
class DerivedStay final : public Listener, public MiddleBehaviour {
    ENGINE_COMPONENT(DerivedStay)
};

// Counts trigger stays only.
class TriggerStays final : public Behaviour {
    ENGINE_COMPONENT(TriggerStays)
    int stays = 0;
    void OnTriggerStay2D(Collider2D&) override { ++stays; }
};

// At its third trigger stay, adds a TriggerStays to its own object.
class AddsAListener final : public Behaviour {
    ENGINE_COMPONENT(AddsAListener)
    int stays = 0;
    TriggerStays* added = nullptr;
    void OnTriggerStay2D(Collider2D&) override {
        if (++stays == 3) added = gameObject().AddComponent<TriggerStays>();
    }
};

class StepAllocationTest : public PhysicsTest {};

TEST_F(StepAllocationTest, AStepInSteadyStateAllocatesNothing) {
    StaticBox("ground", {0, -0.5f}, {40, 1});
    GameObject& level = GameObject::Create("level");
    for (int i = 0; i < 10; ++i) {
        GameObject& box = DynamicBox("box", {-9.0f + 2.0f * static_cast<float>(i), 0.5f});
        if (i % 2 == 0) box.transform().SetParent(&level.transform());  // nested bodies sort by depth
        box.AddComponent<StayCounter>();
        box.AddComponent<EnterCounter>();
        GameObject& sensor = GameObject::Create("sensor", &box.transform());
        auto* range = sensor.AddComponent<CircleCollider2D>();
        range->SetRadius(1.5f);
        range->SetIsTrigger(true);
    }
    GameObject& wind = StaticBox("wind", {0, 1}, {6, 3}, true);
    wind.GetComponent<Collider2D>()->SetUsedByEffector(true);
    wind.AddComponent<AreaEffector2D>()->SetForceMagnitude(0.5f);
    harness.Frames(60);

    auto step = [] {
        PhysicsWorld2D::Active()->Simulate(0.02f);
        for (int i = 0; i < 20; ++i) {
            RaycastHit2D hit = Physics2D::Raycast({-10.0f + static_cast<float>(i), 3.0f}, {0, -1}, 10.0f);
            EXPECT_TRUE(hit);
        }
    };
    for (int i = 0; i < 5; ++i) step();  // scratch lists reach their size
    t_counting = true;
    auto probe = std::make_unique<int>(1);  // the counter sees allocations
    t_counting = false;
    ASSERT_EQ(t_allocations, 1);
    t_allocations = 0;
    t_counting = true;
    for (int i = 0; i < 30; ++i) step();
    t_counting = false;
    EXPECT_EQ(t_allocations, 0);
}

TEST_F(StepAllocationTest, StaysReachTheReceiversThatOverrideThem) {
    StaticBox("ground", {0, -0.5f}, {10, 1});
    GameObject& box = DynamicBox("box", {0, 0.5f});
    auto* stays = box.AddComponent<StayCounter>();
    auto* enters = box.AddComponent<EnterCounter>();
    auto* derived = box.AddComponent<DerivedStay>();
    StaticBox("zone", {0, 0.5f}, {3, 3}, true);
    harness.Frames(10);
    EXPECT_EQ(enters->enters, 2);  // the ground and the zone
    EXPECT_GT(stays->stays, 10);
    EXPECT_GT(derived->stays, 5);

    EXPECT_TRUE(HookProbe::Overrides(*stays, &Component::OnCollisionStay2D));
    EXPECT_TRUE(HookProbe::Overrides(*derived, &Component::OnTriggerStay2D));
    EXPECT_FALSE(HookProbe::Overrides(*derived, &Component::OnCollisionStay2D));
    EXPECT_FALSE(HookProbe::Overrides(*enters, &Component::OnTriggerStay2D));
    EXPECT_TRUE(HookProbe::Overrides(*enters, &Component::OnTriggerEnter2D));
}

TEST_F(StepAllocationTest, ReceiversAddedBetweenStepsOrInACallbackAreHeardFromTheNextStep) {
    StaticBox("ground", {0, -0.5f}, {10, 1});
    GameObject& box = DynamicBox("box", {0, 0.5f});
    auto* early = box.AddComponent<StayCounter>();
    StaticBox("zone", {0, 0.5f}, {3, 3}, true);
    harness.Frames(5);
    ASSERT_GT(early->stays, 0);

    // Between steps: the next step's stays reach it, as they reach the one there before.
    const int before = early->stays;
    auto* late = box.AddComponent<StayCounter>();
    harness.Frames(5);
    EXPECT_GT(late->stays, 0);
    EXPECT_EQ(late->stays, early->stays - before);

    // In a callback: the step goes on with the receivers it began with.
    auto* adder = box.AddComponent<AddsAListener>();
    harness.Frames(10);
    ASSERT_NE(adder->added, nullptr);
    EXPECT_GT(adder->added->stays, 0);
    EXPECT_EQ(adder->added->stays, adder->stays - 3);
}

}  // namespace
