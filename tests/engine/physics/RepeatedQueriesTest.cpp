// Casts and overlaps asked again with the same inputs answer from what the static shapes gave
// them the last time; checked bit for bit against a fresh search after each kind of change a
// world goes through.
#include <box2d/box2d.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <functional>
#include <random>
#include <span>
#include <sstream>

#include "PhysicsTestSupport.h"
#include "engine/core/Engine.h"
#include "engine/physics/PhysicsQueries2D.h"
#include "engine/physics/PolygonCollider2D.h"

namespace {

using namespace engine;
using physics_test::PhysicsTest;

// Layer numbers, used as bit positions in the query masks: PROBED gives 1 << 8 = 256. Both masks
// in the table contain PROBED and neither contains OTHER, so moving an object from one to the
// other takes it out of every answer.
constexpr int PROBED = 8, OTHER = 9;

// An answer written out bit for bit: one line per hit or collider, in the answer's order.
using Answer = std::vector<std::string>;

// The address goes in beside the name because dozens of objects here are called "wall" or "crowd";
// the name alone would let one stand in for another. A null collider is written as "none", which
// the test later looks for, so no object in this world may have that word in its name.
std::string Named(const Collider2D* c) {
    std::ostringstream line;
    line << static_cast<const void*>(c) << ' ' << (c ? c->gameObject().name : "none");
    return line.str();
}

// Compares the representation, not the value: 1.0f becomes "1065353216", 0.0f and -0.0f come out
// different, and a NaN equals another with the same bits, which == on floats would not give.
std::string Bits(float f) { return std::to_string(std::bit_cast<uint32_t>(f)); }

// A single cast is passed in as an array of one, so a miss still yields one line, with "none" in
// it, and only the queries that return several hits can give an empty answer.
Answer Hits(std::span<const RaycastHit2D> hits) {
    Answer answer;
    for (const RaycastHit2D& h : hits) {
        answer.push_back(Named(h.collider.Get()) + " at " + Bits(h.point.x) + "," + Bits(h.point.y) + " normal " +
                         Bits(h.normal.x) + "," + Bits(h.normal.y) + " centroid " + Bits(h.centroid.x) + "," +
                         Bits(h.centroid.y) + " distance " + Bits(h.distance) + " fraction " + Bits(h.fraction));
    }
    return answer;
}

template <class Colliders>
Answer Found(const Colliders& colliders) {
    Answer answer;
    // Dereferencing and taking the address again turns a raw pointer or a smart handle into the
    // plain pointer Named() wants, so one template serves every kind of result in the table.
    for (const auto& c : colliders) answer.push_back(Named(&*c));
    return answer;
}

// One query of the table, asked under one setting and mask.
struct Probe {
    std::string what;
    Vector2 origin;
    // Holds its inputs by value, so each call asks exactly the same question however much the
    // world has changed.
    std::function<Answer()> ask;
    bool startIn = true, triggers = true;
    bool anyOrder = false;  // compared as a set

    Answer Ask() const {
        // Both settings are global and stay as the last probe left them, so they are written
        // before every single query. Leaving one out would make an answer depend on which probe
        // ran earlier.
        Physics2D::queriesStartInColliders = startIn;
        Physics2D::queriesHitTriggers = triggers;
        Answer answer = ask();
        // Sorting both sides turns the vector comparison into one that ignores order but still
        // notices a missing, extra or repeated collider.
        if (anyOrder) std::sort(answer.begin(), answer.end());
        return answer;
    }
};

class RepeatedQueriesTest : public PhysicsTest {
protected:
    // The fixed seed makes a failing round come back on the next run. World, table and changes all
    // draw from this one generator, so adding or moving a draw alters everything drawn after it.
    std::mt19937 random{31};
    float Uniform(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(random); }

    // The queries Physics2D offers over casts and overlaps, each at a place of its own.
    std::vector<Probe> Table() {
        // Gives 22 inputs x 2 masks x 4 combinations of settings = 176 probes. The eight probes of
        // one input lie next to each other and share place and geometry, so an answer kept for one
        // mask or setting and handed to another would show.
        std::vector<Probe> table;
        // The second mask adds layer 0, where the test puts every fifth wall.
        const uint32_t masks[] = {1u << PROBED, (1u << PROBED) | 1u};
        // Twenty-two is twice the eleven kinds of query, so kind k is asked with the inputs of i =
        // k and of i = k + 11.
        for (int i = 0; i < 22; ++i) {
            const Vector2 at{Uniform(-9, 9), Uniform(-9, 9)};
            const Vector2 size{Uniform(0.4f, 3), Uniform(0.4f, 3)};
            // A third of the inputs are turned and the rest stay exactly axis-aligned, so both
            // sorts of box are asked for.
            const float angle = i % 3 == 0 ? Uniform(0, 90) : 0.0f;
            const float turn = Uniform(0, 6.2831853f);
            // The direction is deliberately not of unit length: it measures between 0.5 and 2.
            const Vector2 direction = Vector2{std::cos(turn), std::sin(turn)} * Uniform(0.5f, 2);
            // Zero for i = 0, 5, 10, 15 and 20, which makes the box cast of i = 0 and the "circle
            // cast, all" of i = 15 casts that go nowhere.
            const float distance = i % 5 == 0 ? 0.0f : Uniform(0.1f, 4);
            const float radius = Uniform(0.3f, 2.5f);
            for (uint32_t mask : masks) {
                std::function<Answer()> ask;
                std::string what;
                bool anyOrder = false;
                switch (i % 11) {
                    case 0:
                        what = "box cast";
                        ask = [=] {
                            return Hits(std::array{Physics2D::BoxCast(at, size, angle, direction, distance, mask)});
                        };
                        break;
                    case 1:
                        what = "box cast, three slots";
                        ask = [=] {
                            std::array<RaycastHit2D, 3> hits;
                            const int n = Physics2D::BoxCastNonAlloc(at, size, angle, direction, hits, distance, mask);
                            // Only the first n slots were filled by this call, so the span stops
                            // there; the others would add default hits to the answer.
                            return Hits(std::span(hits.data(), static_cast<size_t>(n)));
                        };
                        break;
                    case 2:
                        what = "box cast, all";
                        ask = [=] { return Hits(Physics2D::BoxCastAll(at, size, angle, direction, distance, mask)); };
                        break;
                    case 3:
                        what = "circle cast";
                        ask = [=] {
                            return Hits(std::array{Physics2D::CircleCast(at, radius, direction, distance, mask)});
                        };
                        break;
                    case 4:
                        what = "circle cast, all";
                        ask = [=] { return Hits(Physics2D::CircleCastAll(at, radius, direction, distance, mask)); };
                        break;
                    case 5:
                        what = "overlap circle";
                        ask = [=] { return Found(std::array{Physics2D::OverlapCircle(at, radius, mask)}); };
                        break;
                    case 6:
                        what = "overlap circle, all";
                        // The queries that return lists use twice the radius, 0.6 to 5 units, and
                        // so have several colliders to put in order.
                        ask = [=] { return Found(Physics2D::OverlapCircleAll(at, radius * 2, mask)); };
                        break;
                    case 7:
                        what = "overlap circle, four slots";
                        ask = [=] {
                            std::array<Ref<Collider2D>, 4> slots;
                            const int n = Physics2D::OverlapCircleNonAlloc(at, radius * 2, slots, mask);
                            Answer answer;
                            for (int k = 0; k < n; ++k) answer.push_back(Named(slots[static_cast<size_t>(k)].Get()));
                            return answer;
                        };
                        break;
                    case 8:
                        what = "overlap box, all";
                        ask = [=] { return Found(Physics2D::OverlapBoxAll(at, size * 2, angle, mask)); };
                        break;
                    case 9:
                        what = "overlap box";
                        ask = [=] { return Found(std::array{Physics2D::OverlapBox(at, size, angle, mask)}); };
                        break;
                    // Reached for i = 10 and i = 21 only.
                    default:
                        what = "overlap circle in any order";
                        anyOrder = true;
                        ask = [=] { return Found(Physics2D::OverlapCircleUnordered(at, radius * 2, 50, mask)); };
                        break;
                }
                for (bool startIn : {true, false}) {
                    for (bool triggers : {true, false}) {
                        Probe probe{what, at, ask, startIn, triggers, anyOrder};
                        // Makes the label unique in the table, for example "box cast 0 mask 256
                        // starting in with triggers", so a failure names the exact probe.
                        probe.what += " " + std::to_string(i) + " mask " + std::to_string(mask) +
                                      (startIn ? " starting in" : "") + (triggers ? " with triggers" : "");
                        table.push_back(probe);
                    }
                }
            }
        }
        return table;
    }
};

// Every kind of change between a query and the same query asked again: static shapes moved,
// switched, reshaped, on another layer, made triggers, given bodies, gone and made anew right
// where a query looks; moving colliders brought to a query, made static and moving again,
// switched off, moved onto the probed layer; a step; nothing at all. The kept parts must serve
// many of the answers, and every answer must be the fresh search's, bit for bit.
TEST_F(RepeatedQueriesTest, CastsAndOverlapsAskedAgainAnswerAsAFreshSearchInAChangingWorld) {
    // Despite its name, walls also takes the static circles and the U shapes, 39 objects in all,
    // so the wall changes strike every kind of static collider.
    std::vector<GameObject*> walls, movers, crowd;
    for (int i = 0; i < 30; ++i) {
        GameObject& wall =
            StaticBox("wall", {Uniform(-10, 10), Uniform(-10, 10)}, {Uniform(0.5f, 3), Uniform(0.5f, 3)}, i % 6 == 0);
        // Walls 0, 5, 10, 15, 20 and 25 go on layer 0 and are seen through the second mask alone.
        wall.layer = i % 5 == 0 ? 0 : PROBED;
        walls.push_back(&wall);
    }
    for (int i = 0; i < 6; ++i) {
        GameObject& ring = GameObject::Create("static circle");
        ring.layer = PROBED;
        ring.transform().SetPosition({Uniform(-10, 10), Uniform(-10, 10), 0});
        ring.AddComponent<CircleCollider2D>()->SetRadius(Uniform(0.3f, 1.5f));
        walls.push_back(&ring);
    }
    for (int i = 0; i < 3; ++i) {
        GameObject& u = GameObject::Create("u");
        u.layer = PROBED;
        u.transform().SetPosition({Uniform(-10, 8), Uniform(-10, 8), 0});
        // Box2D polygons are convex, so this U needs more than one shape: several shapes can be
        // hit while the answer has to speak of one collider.
        u.AddComponent<PolygonCollider2D>()->SetPoints(
            {{0, 0}, {3, 0}, {3, 2}, {2, 2}, {2, 1}, {1, 1}, {1, 2}, {0, 2}});
        walls.push_back(&u);
    }
    auto moving = [&](const char* name, int layer, bool round) {
        GameObject& go = round ? GameObject::Create(name) : DynamicBox(name, {}, {1, 1.5f});
        go.transform().SetPosition({Uniform(-8, 8), Uniform(-8, 8), 0});
        if (round) {
            go.AddComponent<Rigidbody2D>();
            go.AddComponent<CircleCollider2D>()->SetRadius(0.6f);
        }
        go.layer = layer;
        // Without gravity the movers drift at no more than 1 unit per second along each axis and
        // stay among the queries for the whole test.
        Body(go).SetGravityScale(0);
        Body(go).SetVelocity({Uniform(-1, 1), Uniform(-1, 1)});
        return &go;
    };
    for (int i = 0; i < 8; ++i) movers.push_back(moving("mover", PROBED, i % 4 == 3));
    // Outside both masks, the crowd is invisible to every probe until a change brings one of its
    // members onto the probed layer.
    for (int i = 0; i < 30; ++i) crowd.push_back(moving("crowd", OTHER, false));
    harness.Frames(1);
    Physics2D::autoSyncTransforms = true;  // the queries see Transforms moved since the last step

    auto pick = [&](std::vector<GameObject*>& list) -> GameObject& {
        // Taking 0.01 off the upper end keeps the truncated index in range even if the
        // distribution returns its limit: 39 walls give 0 to 38.99, hence indices 0 to 38. The
        // list must not be empty.
        return *list[static_cast<size_t>(Uniform(0, static_cast<float>(list.size()) - 0.01f))];
    };
    auto near = [&](Vector2 at) { return Vector3{at.x + Uniform(-1, 1), at.y + Uniform(-1, 1), 0}; };
    struct Change {
        const char* what;
        std::function<void(Vector2 at)> apply;
    };
    // The rounds go through these in order and start over. Effects pile up, since nothing is put
    // back between rounds, and the closing "nothing" entry checks that kept parts also hold when
    // the world has stood still.
    const Change changes[] = {
        {"a wall moved to a query", [&](Vector2 at) { pick(walls).transform().SetPosition(near(at)); }},
        {"a wall switched off or on",
         [&](Vector2) {
             GameObject& wall = pick(walls);
             wall.SetActive(!wall.activeSelf());
         }},
        {"a wall grown or shrunk",
         [&](Vector2) {
             pick(walls).transform().SetLocalScale({Uniform(0.5f, 2), Uniform(0.5f, 2), 1});
         }},
        {"a wall turned", [&](Vector2) { pick(walls).transform().SetRotationZ(Uniform(0, 180)); }},
        {"a wall onto the other layer or back",
         [&](Vector2) {
             GameObject& wall = pick(walls);
             // A wall that began on layer 0 goes to PROBED the first time and from then on
             // alternates with OTHER; it does not return to layer 0.
             wall.layer = wall.layer == PROBED ? OTHER : PROBED;
         }},
        {"a wall made a trigger or solid",
         [&](Vector2) {
             // The circles and U shapes have no box collider, so picking one of them changes
             // nothing in that round.
             if (auto* box = pick(walls).GetComponent<BoxCollider2D>()) box->SetIsTrigger(!box->isTrigger());
         }},
        {"a wall given a moving body",
         [&](Vector2) {
             GameObject& wall = pick(walls);
             // A wall keeps its body once it has one; the check stops a second one from being
             // added when the same wall is picked again.
             if (!wall.GetComponent<Rigidbody2D>())
                 wall.AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
         }},
        {"a wall gone, a new one at a query",
         [&](Vector2 at) {
             GameObject& gone = pick(walls);
             // Taken off the list before it is destroyed, so pick() cannot hand it out later. The
             // reference names the object, not the list slot, and so survives the erase. The new
             // wall added below keeps the list at 39.
             std::erase(walls, &gone);
             Destroy(&gone);
             GameObject& made = StaticBox("new wall", {at.x + Uniform(-1, 1), at.y + Uniform(-1, 1)}, {1.5f, 1});
             made.layer = PROBED;
             walls.push_back(&made);
         }},
        {"a mover brought to a query", [&](Vector2 at) { pick(movers).transform().SetPosition(near(at)); }},
        {"a mover made static and placed, or moving again",
         [&](Vector2 at) {
             Rigidbody2D& body = Body(pick(movers));
             // Read before the type is switched, because it also decides whether the body is
             // placed: only a body that has just become static is moved to the query.
             const bool still = body.bodyType() == RigidbodyType2D::Static;
             body.SetBodyType(still ? RigidbodyType2D::Dynamic : RigidbodyType2D::Static);
             if (!still) body.SetPosition({at.x + Uniform(-1, 1), at.y + Uniform(-1, 1)});
         }},
        {"a mover switched off or on",
         [&](Vector2) {
             Rigidbody2D& body = Body(pick(movers));
             body.SetSimulated(!body.simulated());
         }},
        {"part of the crowd onto the probed layer or back",
         [&](Vector2 at) {
             GameObject& one = pick(crowd);
             one.layer = one.layer == OTHER ? PROBED : OTHER;
             one.transform().SetPosition(near(at));
         }},
        {"a step", [&](Vector2) { harness.Frames(1); }},
        {"nothing", [](Vector2) {}},
    };

    const std::vector<Probe> table = Table();
    // The counter may already stand above zero, so the check at the end uses the difference.
    const uint64_t keptBefore = PhysicsQueries2D::keptAnswers();
    size_t compared = 0, answered = 0, next = 0;
    constexpr size_t GROUP = 3;  // fewer than the queries kept at once
    // 176 / 3 gives 58 groups, times 3 makes 174 rounds, so each of the 14 changes comes up at
    // least 12 times.
    for (int round = 0; round < 3 * static_cast<int>(table.size() / GROUP); ++round) {
        const Change& change = changes[static_cast<size_t>(round) % std::size(changes)];
        std::vector<const Probe*> group;
        // Runs on through the table and wraps round, almost three passes. A probe returns 58 or 59
        // rounds later, when the change is two or three places further down the list, so it meets
        // a different one each time.
        for (size_t k = 0; k < GROUP; ++k) group.push_back(&table[next++ % table.size()]);
        // Asked twice over static shapes standing still: from the second time on, a query keeps
        // what they gave it.
        for (const Probe* probe : group) {
            probe->Ask();
            probe->Ask();
        }
        // The change happens near the first probe's place, which the other two usually share,
        // being its neighbours in the table.
        change.apply(group.front()->origin);
        std::vector<Answer> kept;
        for (const Probe* probe : group) kept.push_back(probe->Ask());
        // Has to stand between the two sets of queries: any earlier and nothing kept would be
        // tested, any later and the second set would also answer from kept parts. The world must
        // not change between them either.
        PhysicsQueries2D::ForgetKept();
        for (size_t k = 0; k < GROUP; ++k) {
            const Answer fresh = group[k]->Ask();
            EXPECT_EQ(kept[k], fresh) << group[k]->what << " after " << change.what << " (round " << round << ")";
            ++compared;
            // Counts answers whose first line names a real collider; an empty list or a "none"
            // does not count.
            answered += !fresh.empty() && fresh.front().find("none") == std::string::npos;
        }
    }
    // Most answers find something, and the kept parts served a good share of them.
    EXPECT_GT(answered, compared / 3);
    // With 522 comparisons this asks for more than 52 answers from kept parts, and the check above
    // for more than 174 that found something. Without the two, the test could pass while comparing
    // nothing with nothing.
    EXPECT_GT(PhysicsQueries2D::keptAnswers() - keptBefore, compared / 10);
}

}  // namespace
