/*
 * Checks skeletal animation from the parsed data up to the components that play it. SkeletonData
 * is shared and constant, a Skeleton holds one pose built from it, and an AnimationState holds the
 * tracks with their clocks. Update moves the clocks and raises the callbacks, and Apply then
 * writes the pose into a skeleton, so the event tests get by with Update alone. Those tests log
 * callbacks with a frame number and compare the whole log, which pins order as well as timing. The
 * placement tests compare bone matrices kept between reads with ones built anew.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "AnimTestContent.h"
#include "engine/anim/AnimationAssets.h"
#include "engine/anim/AnimationModule.h"
#include "engine/anim/AnimationState.h"
#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/platform/LogCapture.h"
#include "engine/testing/Harness.h"

using namespace engine;
using Lines = std::vector<std::string>;

namespace {

// Drives an AnimationState directly, so the test itself chooses the size and number of the steps.
// There is no Harness here; tests that create game objects build their own.
class SkeletonTest : public ::testing::Test {
protected:
    void SetUp() override {
        UseRepositoryContent();
        data = AnimationAssets::Skeleton("soldier");
        ASSERT_NE(data, nullptr);
        state = std::make_unique<AnimationState>(data);
    }
    void TearDown() override { Time::timeScale = 1.0f; }

    // Records every state callback as "kind:animation", tagged with the current frame.
    void Record() {
        // Callbacks hear what happens after they are added. A test that wants the start of its
        // first entry out of the log calls SetAnimation first and Record second.
        state->start.AddCallback(this, std::function<void(TrackEntry&)>([this](TrackEntry& e) { Note("start", e); }));
        state->interrupt.AddCallback(this,
                                     std::function<void(TrackEntry&)>([this](TrackEntry& e) { Note("interrupt", e); }));
        state->end.AddCallback(this, std::function<void(TrackEntry&)>([this](TrackEntry& e) { Note("end", e); }));
        state->dispose.AddCallback(this,
                                   std::function<void(TrackEntry&)>([this](TrackEntry& e) { Note("dispose", e); }));
        state->complete.AddCallback(this,
                                    std::function<void(TrackEntry&)>([this](TrackEntry& e) { Note("complete", e); }));
        state->event.AddCallback(this,
                                 std::function<void(TrackEntry&, const SkeletonEvent&)>(
                                     [this](TrackEntry& e, const SkeletonEvent& ev) { Note("event " + ev.name, e); }));
    }
    void Note(const std::string& kind, const TrackEntry& e) {
        // One line per callback, such as "5 complete:fight_1_mix"; an empty entry shows up under
        // the name "<empty>".
        log.push_back(std::to_string(frame) + " " + kind + ":" + e.animationName());
    }
    void Frames(int n, float dt) {
        for (int i = 0; i < n; ++i) {
            // Counted up before the update, so callbacks of the first step carry 1. What
            // SetAnimation raises before any step carries 0, and between steps it carries the
            // number of the last one.
            ++frame;
            state->Update(dt);
        }
    }

    std::shared_ptr<const SkeletonData> data;
    std::unique_ptr<AnimationState> state;
    Lines log;
    int frame = 0;
};

}  // namespace

TEST_F(SkeletonTest, DataHoldsBonesSkinsAnimationsEventsAndMixes) {
    ASSERT_EQ(data->bones().size(), 6u);
    // Parents are linked by index into the bone list, with -1 for a bone that has none.
    EXPECT_EQ(data->FindBone("gun")->parentIndex, data->FindBoneIndex("gunx"));
    EXPECT_EQ(data->FindBone("root")->parentIndex, -1);
    const SkeletalAnimation* fire = data->FindAnimation("fight_1_mix");
    ASSERT_NE(fire, nullptr);
    EXPECT_FLOAT_EQ(fire->duration(), 0.5f);
    ASSERT_EQ(fire->events().size(), 2u);
    EXPECT_EQ(fire->events()[0].name, "begin");
    EXPECT_FLOAT_EQ(fire->events()[0].time, 0.1f);
    EXPECT_EQ(fire->events()[1].name, "repeat");
    EXPECT_EQ(data->FindAnimation("dead")->events()[0].intValue, 1);  // default from the event table
    // A mix belongs to a direction: run to idle has its own time, while idle to run falls back to
    // 0.
    EXPECT_FLOAT_EQ(state->GetMix(*data->FindAnimation("run"), *data->FindAnimation("idle")), 0.1f);
    EXPECT_FLOAT_EQ(state->GetMix(*data->FindAnimation("idle"), *data->FindAnimation("run")), 0.0f);
    EXPECT_NE(data->FindSkin("gun_1"), nullptr);
    EXPECT_EQ(data->FindSkin("missing"), nullptr);
}

TEST_F(SkeletonTest, BoneWorldPositionsFollowParentsScaleAndTheObject) {
    Harness harness;
    GameObject& object = GameObject::Create("soldier");
    object.transform().SetPosition({10, 0, 0});
    Skeleton skeleton(data);
    Bone* gun = skeleton.FindBone("gun");
    ASSERT_NE(gun, nullptr);
    EXPECT_EQ(gun->GetWorldPosition(object.transform()), Vector3(10.6f, 1.2f, 0));
    skeleton.scaleX = -1.0f;  // facing left
    // The flip mirrors around the object and not around the world's origin: 10 - 0.6 = 9.4, and y
    // stays as it was.
    EXPECT_EQ(gun->GetWorldPosition(object.transform()), Vector3(9.4f, 1.2f, 0));
    Bone* crosshair = skeleton.FindBone("crosshair");
    // Set while the skeleton is flipped, so a local x of 1 reads as -1 in skeleton space.
    crosshair->SetLocalPosition({1, 2});
    EXPECT_EQ(crosshair->skeletonPosition(), Vector2(-1, 2));  // seen at once, no update needed
    // Still flipped here, so the way back has to undo a mirror as well as the bone's own turn and
    // offset.
    Vector2 local = gun->WorldToLocal({2, 2});
    EXPECT_EQ(gun->LocalToWorld(local), Vector2(2, 2));
    EXPECT_EQ(skeleton.FindBone("nope"), nullptr);
}

namespace {

// Bit for bit, so that a kept placement cannot pass for a recomputed one.
bool SamePlacement(const Bone::Affine& a, const Bone::Affine& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// The placements of a new skeleton in the same pose as `kept`, read from the roots down (each
// read then places only its own bone on a parent placed just before).
std::vector<Bone::Affine> FreshPlacements(const Skeleton& kept) {
    Skeleton fresh(kept.sharedData());
    // The skeleton's own scale is part of every placement, so it is copied along with the bones.
    fresh.scaleX = kept.scaleX;
    fresh.scaleY = kept.scaleY;
    std::vector<Bone::Affine> placements;
    for (size_t i = 0; i < kept.bones().size(); ++i) {
        const Bone& from = kept.bones()[i];
        Bone& to = fresh.bones()[i];
        // These five fields make up a bone's pose. Another field that moves a bone would have to
        // be copied here too, or the fresh placements would differ from the kept ones for no good
        // reason.
        to.x = from.x;
        to.y = from.y;
        to.rotation = from.rotation;
        to.scaleX = from.scaleX;
        to.scaleY = from.scaleY;
        // Read inside the loop, once this bone's pose is in place. That is right as long as
        // parents come before their children: a parent further down the list would still be in its
        // setup pose here.
        placements.push_back(to.SkeletonMatrix());
    }
    return placements;
}

// Skeleton-space positions of every bone worked out apart from the engine, in doubles (the
// data lists parents before their children).
std::vector<Vector2> PositionsWorkedOut(const Skeleton& skeleton) {
    struct Placement {
        // A 2x2 matrix with rows (a, b) and (c, d), followed by the offset (tx, ty).
        double a, b, c, d, tx, ty;
    };
    std::vector<Placement> placed;
    std::vector<Vector2> positions;
    for (const Bone& bone : skeleton.bones()) {
        const double rad = bone.rotation * 3.14159265358979323846 / 180.0;
        const Placement local{std::cos(rad) * bone.scaleX,
                              -std::sin(rad) * bone.scaleY,
                              std::sin(rad) * bone.scaleX,
                              std::cos(rad) * bone.scaleY,
                              bone.x,
                              bone.y};
        const int parent = bone.data().parentIndex;
        // A bone without a parent hangs on the skeleton's scale, which puts a flip outside all
        // bone transforms. The parent's placement is taken as a copy, so the push_back below may
        // move the vector's storage.
        const Placement p =
            parent < 0 ? Placement{skeleton.scaleX, 0, 0, skeleton.scaleY, 0, 0} : placed[static_cast<size_t>(parent)];
        // Parent times local. With a parent scaled (-1, 1) at the origin and a local offset of (1,
        // 2), tx = -1 x 1 + 0 x 2 + 0 = -1 and ty = 2.
        placed.push_back({p.a * local.a + p.b * local.c, p.a * local.b + p.b * local.d, p.c * local.a + p.d * local.c,
                          p.c * local.b + p.d * local.d, p.a * local.tx + p.b * local.ty + p.tx,
                          p.c * local.tx + p.d * local.ty + p.ty});
        positions.push_back({static_cast<float>(placed.back().tx), static_cast<float>(placed.back().ty)});
    }
    return positions;
}

}  // namespace

TEST_F(SkeletonTest, KeptPlacementsFollowEveryChangeOfTheirPose) {
    // `kept` is read again after each change and answers as a fresh copy of its pose.
    Skeleton kept(data);
    auto expectLikeFresh = [&](const std::string& change, const std::vector<std::string>& readOrder) {
        // Takes just the pose fields from `kept` and reads none of its matrices, so the reads
        // below are the first ones after the change.
        const std::vector<Bone::Affine> fresh = FreshPlacements(kept);
        for (const std::string& name : readOrder) {
            const Bone& bone = *kept.FindBone(name);
            const Bone::Affine& m = fresh[static_cast<size_t>(bone.index())];
            // The position first: it is what the game reads every frame.
            EXPECT_EQ(bone.skeletonPosition(), Vector2(m.tx, m.ty)) << change << ", bone " << name;
            // Compared by bits after the position read, so both ways of asking must agree with the
            // fresh matrix.
            EXPECT_TRUE(SamePlacement(bone.SkeletonMatrix(), m)) << change << ", bone " << name;
        }
    };
    auto bone = [&](const char* name) -> Bone& { return *kept.FindBone(name); };
    AnimationState idle(data);
    idle.SetAnimation(0, "idle", true);
    // The gun comes before its ancestors, so one read at the far end has to notice a change
    // anywhere above it.
    const std::vector<std::string> leafFirst = {"gun", "crosshair", "head", "hip", "root", "gunx"};
    // The root is read (and placed again) through another branch before the gun, which must
    // still see that its grandparent moved.
    const std::vector<std::string> otherBranchFirst = {"crosshair", "gun", "head", "gunx"};
    struct Change {
        const char* what;
        std::function<void()> apply;
        // A reference: the order lists have to outlive the table.
        const std::vector<std::string>& order;
    };
    // The rows build on each other, since nothing resets the pose between them. Moving or removing
    // a row changes the pose in which the later ones are checked.
    const Change changes[] = {
        {"nothing", [] {}, leafFirst},
        {"own position",
         [&] {
             bone("gun").SetLocalPosition({0.7f, -0.2f});
         },
         leafFirst},
        {"parent turned", [&] { bone("gunx").rotation = 35.0f; }, leafFirst},
        {"grandparent moved", [&] { bone("hip").y += 0.25f; }, leafFirst},
        {"root moved", [&] { bone("root").x = 1.5f; }, otherBranchFirst},
        {"root turned", [&] { bone("root").rotation = -20.0f; }, otherBranchFirst},
        {"root scaled", [&] { bone("root").scaleY = 2.0f; }, otherBranchFirst},
        {"own scale", [&] { bone("gun").scaleX = 0.5f; }, leafFirst},
        {"skeleton flipped", [&] { kept.scaleX = -1.0f; }, otherBranchFirst},
        {"skeleton scaled on y", [&] { kept.scaleY = 3.0f; }, leafFirst},
        {"root mirrored and straight",
         [&] {
             // The next row needs the rotation to be exactly 0 here, so that the sign of that zero
             // is all it changes.
             bone("root").scaleY = -1.0f;
             bone("root").rotation = 0.0f;
         },
         otherBranchFirst},
        // Equal to 0 but not the same bits: the placement's sign of zero differs.
        {"root rotation to minus zero", [&] { bone("root").rotation = -0.0f; }, otherBranchFirst},
        {"a turn and back between reads",
         [&] {
             bone("hip").rotation = 10.0f;
             (void)bone("gun").SkeletonMatrix();
             // The read just before kept a gun placement under the turned hip. Without that read
             // the turn would leave no trace, and the row would check nothing.
             bone("hip").rotation = 0.0f;
         },
         leafFirst},
        {"animation applied",
         [&] {
             // Update moves just the clock; the bones change when Apply writes the pose 0.2 s into
             // the clip.
             idle.Update(0.2f);
             idle.Apply(kept);
         },
         otherBranchFirst},
        {"setup pose", [&] { kept.SetBonesToSetupPose(); }, leafFirst},
    };
    for (const Change& change : changes) {
        change.apply();
        expectLikeFresh(change.what, change.order);
    }
}

TEST_F(SkeletonTest, KeptPlacementsOfALongChainFollowAMoveHighUp) {
    // Longer than the chain a read walks in one go.
    std::string bones = R"({"name": "b0"})";
    const int count = 40;
    // Each bone names the one before it as its parent, so the last one, b39, has 39 ancestors.
    for (int i = 1; i < count; ++i)
        bones += R"(, {"name": "b)" + std::to_string(i) + R"(", "parent": "b)" + std::to_string(i - 1) +
                 R"(", "x": 0.5, "rotation": 7})";
    auto chain = SkeletonData::Parse(R"({"bones": [)" + bones + "]}", "chain");
    ASSERT_NE(chain, nullptr);
    Skeleton kept(chain);
    Bone& leaf = kept.bones().back();
    const Bone::Affine before = leaf.SkeletonMatrix();
    EXPECT_TRUE(SamePlacement(before, FreshPlacements(kept).back()));
    // From just below the root down to the leaf itself. Turning the leaf, bone 39, leaves its
    // position where it was and shows in its matrix alone.
    for (int moved : {1, 5, 23, 30, count - 1}) {
        kept.bones()[static_cast<size_t>(moved)].rotation += 3.0f;
        const Vector2 tip = leaf.skeletonPosition();
        // A second opinion that shares no code with the engine: an error common to kept and fresh
        // placements would pass the bit comparison but not this one. Doubles round differently
        // from floats, hence the tolerance.
        const Vector2 workedOut = PositionsWorkedOut(kept).back();
        EXPECT_NEAR(tip.x, workedOut.x, 1e-3f) << "bone " << moved << " turned";
        EXPECT_NEAR(tip.y, workedOut.y, 1e-3f) << "bone " << moved << " turned";
        EXPECT_TRUE(SamePlacement(leaf.SkeletonMatrix(), FreshPlacements(kept).back()))
            << "bone " << moved << " turned";
    }
    // Shows that the turns did move the leaf, so the comparisons above were not made on an
    // unchanged chain.
    EXPECT_FALSE(SamePlacement(leaf.SkeletonMatrix(), before));
}

TEST_F(SkeletonTest, ALoopingEntrysTimeIsItsClockModuloTheLength) {
    // Start at -0 leaves the looped time's bits as they are (x + -0 is x).
    const SkeletalAnimation& animation = *data->FindAnimation("idle");
    TrackEntry entry(animation, 0, true);
    // With a start of +0, a looped time of -0 would come out as +0 (-0 + +0 is +0), and the sign
    // could not be checked.
    entry.animationStart = -0.0f;
    auto expectLikeFmod = [&](float time, float length) {
        // With the start at zero, the end is also the length of the loop.
        entry.animationEnd = length;
        entry.trackTime = time;
        const float got = entry.AnimationTime();
        const float want = std::fmod(time, length) + -0.0f;
        // Compared as bits because == takes -0 for 0 and finds NaN unequal to itself.
        EXPECT_EQ(std::bit_cast<uint32_t>(got), std::bit_cast<uint32_t>(want))
            << std::hexfloat << time << " mod " << length << ": " << got << " vs " << want;
    };
    // Includes lengths that floats do not hold exactly, a subnormal one (1e-40) and some beyond
    // 2^24, where floats no longer hold every whole number.
    const float lengths[] = {0.5f, 1.0f, 0.6f, 0.1f, 1.2f, 7.0f / 3.0f, 1e-3f, 1e-40f, 3.3e7f, 1e30f};
    // Pass counts near 2^23 and 2^24 sit where a float runs out of fraction bits and then of odd
    // whole numbers, so a rounded quotient can land on the wrong pass.
    const double passes[] = {0, 1, 2, 3, 10, 1000, 8388607, 8388608, 16777215, 16777216, 16777217, 3e7, 1e12};
    for (float length : lengths) {
        for (double k : passes) {
            const float onAPass = static_cast<float>(k * length);
            // The end of a pass and its float neighbours on both sides: just below it the looped
            // time is close to the length, on it or just above it close to 0.
            for (float t : {onAPass, std::nextafter(onAPass, 0.0f), std::nextafter(onAPass, INFINITY)})
                expectLikeFmod(t, length);
        }
        // fmod keeps the sign of the clock and gives NaN for an infinite one. For a length of 0.5,
        // -3.5 x 0.5 = -1.75 gives -0.25.
        for (float t : {0.0f, -0.0f, -length, -3.5f * length, INFINITY, NAN, std::numeric_limits<float>::max()})
            expectLikeFmod(t, length);
    }
    // Clocks of every size against lengths of every size.
    std::mt19937 random(7);
    std::uniform_real_distribution<float> mantissa(1.0f, 2.0f);
    std::uniform_int_distribution<int> exponent(-30, 40);
    for (int i = 0; i < 20000; ++i) {
        // Halving the exponent keeps lengths between about 2^-15 and 2^21, while clocks span 2^-30
        // to 2^41. So some clocks stay far inside the first pass and others are many passes on.
        const float length = std::ldexp(mantissa(random), exponent(random) / 2);
        const float time = std::ldexp(mantissa(random), exponent(random));
        expectLikeFmod(time, length);
    }
}

TEST_F(SkeletonTest, ComposedSkinsShowOnlyTheLatestWeapon) {
    Skeleton skeleton(data);
    // Gives "-" for a slot that shows nothing, so empty slots can be compared like the others.
    auto shown = [&](const char* slot) {
        const Attachment* a = skeleton.FindSlot(slot)->attachment();
        return a ? a->name : std::string("-");
    };
    EXPECT_EQ(shown("body"), "body");  // default skin
    EXPECT_EQ(shown("weapon"), "-");

    auto dress = [&](const char* character, const char* weapon) {
        // Lives until the lambda returns, while the checks below still read the skin's name and
        // attachments through the skeleton. They rely on the skeleton not needing this object
        // after SetSkin.
        Skin mix("character-base");
        mix.AddSkin(*data->FindSkin(character));
        mix.AddSkin(*data->FindSkin(weapon));
        skeleton.SetSkin(mix);
        skeleton.SetSlotsToSetupPose();
    };
    dress("1", "gun_1");
    EXPECT_EQ(skeleton.skin()->name(), "character-base");
    EXPECT_EQ(shown("body"), "body_1");
    EXPECT_EQ(shown("head"), "head_1");
    EXPECT_EQ(shown("weapon"), "gun_1");
    EXPECT_EQ(shown("muzzle"), "-");
    dress("2", "gun_2");
    EXPECT_EQ(shown("body"), "body_2");
    EXPECT_EQ(shown("head"), "-");  // skin 2 has no head: the old one is gone
    EXPECT_EQ(shown("weapon"), "gun_2");
    EXPECT_FLOAT_EQ(skeleton.FindSlot("weapon")->attachment()->width, 0.8f);
}

TEST_F(SkeletonTest, FireEventsAndCompletesLandOnExactFrames) {
    Record();
    // As the game sets the fire rate: time scale = length x fire speed, one pass = 1 / 4 s.
    const float fireSpeed = 4.0f;
    // Sets the speed from the clip's own length: 0.5 x 4 = 2, so a pass takes 0.5 / 2 = 0.25 s
    // whatever the clip. The name check leaves other animations at their own speed.
    state->start.AddCallback(this, std::function<void(TrackEntry&)>([&](TrackEntry& e) {
                                 if (e.animationName() == "fight_1_mix") e.timeScale = e.animationEnd * fireSpeed;
                             }));
    TrackEntry* entry = state->SetAnimation(1, "fight_1_mix", true);
    ASSERT_NE(entry, nullptr);
    EXPECT_FLOAT_EQ(entry->timeScale, 2.0f);  // start ran inside SetAnimation
    Frames(6, 0.05f);                         // 0.1 s of track time a frame
    // Track time reaches 0.1 in frame 1 and 0.5 in frame 5, where the pass ends. Frame 6 stands at
    // 0.6, which is 0.1 into the second pass, so "begin" comes again.
    EXPECT_EQ(log, (Lines{"0 start:fight_1_mix", "1 event begin:fight_1_mix", "5 event repeat:fight_1_mix",
                          "5 complete:fight_1_mix", "6 event begin:fight_1_mix"}));
}

TEST_F(SkeletonTest, OneLargeStepRaisesEveryPassInOrder) {
    TrackEntry* entry = state->SetAnimation(0, "fight_1_mix", true);
    entry->timeScale = 2.0f;
    Record();
    Frames(1, 1.0f);  // 2 s of track time: four passes
    Lines want;
    for (int pass = 0; pass < 4; ++pass) {
        want.insert(want.end(), {"1 event begin:fight_1_mix", "1 event repeat:fight_1_mix", "1 complete:fight_1_mix"});
    }
    EXPECT_EQ(log, want);
    // 2 s is exactly four passes of 0.5 s, and a looping clock on the end of a pass reads as the
    // start of the next.
    EXPECT_FLOAT_EQ(entry->AnimationTime(), 0.0f);
}

// A time scale far beyond any play (a fire rate of 1e30 from a bad record) runs: the passes of
// a step are counted without overflow and only the last ones are raised.
TEST_F(SkeletonTest, AnAbsurdTimeScaleRaisesABoundedNumberOfPasses) {
    TrackEntry* entry = state->SetAnimation(0, "fight_1_mix", true);
    entry->timeScale = 1e30f;
    Record();
    // One step is 1e30 / 60, about 1.7e28 s of track time or 3.3e28 passes, more than a 64-bit
    // integer can count.
    Frames(2, 1.0f / 60.0f);
    EXPECT_FALSE(log.empty());
    // Two steps, three callbacks a pass (two events and a complete), and at most 10001 passes
    // raised in a step.
    EXPECT_LE(log.size(), 2u * 3u * 10001u);
}

TEST_F(SkeletonTest, TimeScalesStretchAndHoldTheClock) {
    Record();
    TrackEntry* entry = state->SetAnimation(0, "dead", false);  // event "fall" at 0.6, length 1.2
    Frames(2, 0.25f);                                           // 0.5
    entry->timeScale = 0.5f;
    Frames(1, 0.25f);  // 0.625: fall
    state->timeScale = 0.0f;
    Frames(4, 0.25f);  // held
    state->timeScale = 2.0f;
    // Both scales multiply: 0.25 s x 2 x 0.5 = 0.25 of track time a frame. The four held frames
    // still count, which makes this last one frame 10.
    Frames(3, 0.25f);  // 0.625 + 3 x 0.25: the third of these (1.125 -> 1.375) passes 1.2
    EXPECT_EQ(log, (Lines{"0 start:dead", "3 event fall:dead", "10 complete:dead"}));
    EXPECT_TRUE(entry->IsComplete());
    EXPECT_EQ(state->GetCurrent(0), entry);  // a finished animation stays until replaced
}

TEST_F(SkeletonTest, QueuedEmptyMixesOutAndEndsTheTrack) {
    Record();
    state->SetAnimation(0, "hit", false);  // 0.4 s
    // A delay of 0 asks for one worked out from the previous entry: 0.4 s of "hit" less the 0.2 s
    // mix.
    TrackEntry* empty = state->AddEmptyAnimation(0, 0.2f, 0.0f);
    EXPECT_FLOAT_EQ(empty->delay, 0.2f);  // the mix ends where "hit" ends
    Frames(5, 0.1f);
    // The clock of "hit" runs on while it mixes out, so it still completes at 0.4 in frame 4. Its
    // end comes before that of the empty entry, which then leaves the track without a current one.
    EXPECT_EQ(log, (Lines{"0 start:hit", "2 interrupt:hit", "2 start:<empty>", "2 complete:<empty>", "4 complete:hit",
                          "4 end:hit", "4 end:<empty>"}));
    EXPECT_EQ(state->GetCurrent(0), nullptr);
}

TEST_F(SkeletonTest, SetEmptyMixesOutFromNow) {
    state->SetAnimation(2, "aim", true);
    Frames(3, 0.1f);
    Record();
    state->SetEmptyAnimation(2, 0.25f);
    Frames(3, 0.1f);
    // The empty entry starts inside the call, so its first lines carry frame 3, the last one
    // stepped. Steps of 0.1 pass the 0.25 s mix on the third, in frame 6.
    EXPECT_EQ(log, (Lines{"3 interrupt:aim", "3 start:<empty>", "4 complete:<empty>", "6 end:aim", "6 end:<empty>"}));
}

TEST_F(SkeletonTest, QueuedAnimationStartsAtThePreviousEndWithTheRestOfTheStep) {
    state->SetAnimation(0, "hit", false);
    TrackEntry* idle = state->AddAnimation(0, "idle", true, 0.0f);
    Record();
    Frames(2, 0.25f);  // 0.5: hit ends at 0.4, idle has played 0.1
    // There is no mix from "hit" to "idle", so the old entry ends in the same frame in which the
    // new one starts.
    EXPECT_EQ(log, (Lines{"2 complete:hit", "2 interrupt:hit", "2 start:idle", "2 end:hit"}));
    EXPECT_EQ(state->GetCurrent(0), idle);
    EXPECT_NEAR(idle->trackTime, 0.1f, 1e-5f);

    // A positive delay counts in the previous entry's track time; a loop queues at its next loop end.
    TrackEntry* run = state->AddAnimation(0, "run", true, 0.0f);
    // "idle" stands at about 0.1, and its next loop end is at 1.0 of its own track time.
    EXPECT_FLOAT_EQ(run->delay, 1.0f);
    TrackEntry* win = state->AddAnimation(0, "win1", false, 0.3f);
    EXPECT_FLOAT_EQ(win->delay, 0.3f);
}

TEST_F(SkeletonTest, EntryCallbacksComeFirstAndEntriesOutliveTheirEndUntilTheNextUpdate) {
    Lines order;
    Ref<TrackEntry> kept;
    TrackEntry* hit = state->SetAnimation(0, "hit", false);
    // Reads as empty once the entry is gone; the raw `hit` pointer gives no such sign and must not
    // be used after the next update.
    kept = hit;
    hit->end.AddCallback(this, std::function<void(TrackEntry&)>([&](TrackEntry&) { order.push_back("entry end"); }));
    state->end.AddCallback(this, std::function<void(TrackEntry&)>([&](TrackEntry&) { order.push_back("state end"); }));
    Frames(1, 0.1f);
    state->SetAnimation(0, "idle", true);  // no mix: hit ends at once
    EXPECT_EQ(order, (Lines{"entry end", "state end"}));
    EXPECT_TRUE(kept);  // still readable this frame
    EXPECT_EQ(kept->animationName(), "hit");
    Frames(1, 0.1f);
    EXPECT_FALSE(kept);
}

TEST_F(SkeletonTest, ReplacingInACallbackDropsTheRestOfThatStep) {
    Record();
    state->SetAnimation(0, "hit", true);  // loops of 0.4
    // The callback sits on the state and hears every entry that completes. The name and this flag
    // limit the replacement to the first pass of "hit".
    bool replaced = false;
    state->complete.AddCallback(this, std::function<void(TrackEntry&)>([&](TrackEntry& e) {
                                    if (e.animationName() == "hit" && !replaced) {
                                        replaced = true;
                                        state->SetAnimation(0, "idle", true);
                                    }
                                }));
    Frames(1, 1.0f);  // passes 0.4 and 0.8: the second complete is dropped
    EXPECT_EQ(log, (Lines{"0 start:hit", "1 complete:hit", "1 interrupt:hit", "1 start:idle", "1 end:hit"}));
}

TEST_F(SkeletonTest, AttachmentThresholdHoldsKeysWhileMixingOut) {
    for (float threshold : {1.0f, 0.0f}) {
        // A new skeleton and state for each threshold, so no attachment or clock carries over from
        // the pass before.
        Skeleton skeleton(data);
        AnimationState s(data);
        TrackEntry* fire = s.SetAnimation(1, "fight_1_mix", false);
        fire->attachmentThreshold = threshold;
        s.Update(0.15f);
        s.Apply(skeleton);
        ASSERT_NE(skeleton.FindSlot("muzzle")->attachment(), nullptr);
        EXPECT_EQ(skeleton.FindSlot("muzzle")->attachment()->name, "muzzle-flash");
        // The clock stays at 0.15, so what the slot shows next depends on the mix and the
        // threshold and not on later keys.
        fire->timeScale = 0.0f;  // hold the flash key while mixing out
        s.SetEmptyAnimation(1, 0.2f);
        s.Update(0.1f);
        s.Apply(skeleton);
        // 0.1 of the 0.2 s mix has passed, so it is half done: a threshold of 1 still lets the key
        // through, a threshold of 0 does not.
        EXPECT_EQ(skeleton.FindSlot("muzzle")->attachment() != nullptr, threshold > 0.5f) << threshold;
        s.Update(0.1f);
        s.Apply(skeleton);
        // At 0.2 s the mix is over, and the slot is empty again whatever the threshold.
        EXPECT_EQ(skeleton.FindSlot("muzzle")->attachment(), nullptr) << threshold;
    }
}

TEST_F(SkeletonTest, AnimationPosesKeyedBones) {
    Skeleton skeleton(data);
    state->SetAnimation(0, "idle", true);
    state->Update(0.25f);
    state->Apply(skeleton);
    // The clip's value adds to the bone's 0.9 and does not replace it.
    EXPECT_NEAR(skeleton.FindBone("hip")->y, 0.9f + 0.025f, 1e-5f);  // halfway to the 0.5 s key
    EXPECT_NEAR(skeleton.FindBone("head")->y, 0.6f, 1e-6f);          // not keyed: untouched
}

TEST_F(SkeletonTest, BadDataIsReportedAndSafe) {
    LogCapture capture;
    // Text that cannot be parsed gives null and an error. The odd fields further down give a
    // usable skeleton with defaults in their place, and warnings.
    EXPECT_EQ(SkeletonData::Parse("{not json", "broken"), nullptr);
    EXPECT_TRUE(capture.Contains(LogType::Error, "not valid JSON"));
    auto odd = SkeletonData::Parse(R"({"bones": [{"name": "a", "parent": "zz", "x": "far"}],
                                       "animations": {"x": {"duration": -1, "events": [{"time": 1}]}}})",
                                   "odd");
    ASSERT_NE(odd, nullptr);
    EXPECT_EQ(odd->FindBone("a")->parentIndex, -1);
    EXPECT_EQ(odd->FindBone("a")->x, 0.0f);
    // The unknown parent, the text in place of a number and the negative duration make three; more
    // warnings are accepted.
    EXPECT_GE(capture.Count(LogType::Warning), 3);
    // Turned down for its form, with a message of its own, unlike a plain name that matches no
    // skeleton.
    EXPECT_EQ(AnimationAssets::Skeleton("../secrets/key"), nullptr);
    EXPECT_TRUE(capture.Contains(LogType::Error, "Refused skeleton name"));
    EXPECT_EQ(AnimationAssets::Skeleton("no-such-skeleton"), nullptr);
    EXPECT_EQ(state->SetAnimation(0, "no-such-animation", true), nullptr);
    EXPECT_TRUE(capture.Contains(LogType::Error, "no animation 'no-such-animation'"));
}

TEST_F(SkeletonTest, ComponentsAdvanceInUpdateAndTheUiTwinMatches) {
    Harness harness(Harness::Options{.frameSeconds = 0.05f});
    GameObject& world = GameObject::Create("world");
    auto* skeleton = world.AddComponent<SkeletonAnimation>();
    // The names are set before Initialize, which builds the skeleton and state from them.
    skeleton->m_skeletonDataName = "soldier";
    skeleton->m_initialSkinName = "1";
    skeleton->m_animationName = "fight_1_mix";
    ASSERT_TRUE(skeleton->Initialize());
    GameObject& ui = GameObject::Create("ui");
    auto* graphic = ui.AddComponent<SkeletonGraphic>();
    graphic->m_skeletonDataName = "soldier";
    graphic->m_animationName = "fight_1_mix";
    graphic->m_unscaledTime = true;
    ASSERT_TRUE(graphic->Initialize());
    EXPECT_TRUE(graphic->isUiGraphic());
    EXPECT_FALSE(skeleton->isUiGraphic());
    EXPECT_EQ(skeleton->skeleton()->FindSlot("body")->attachment()->name, "body_1");

    int worldBegins = 0, uiBegins = 0;
    skeleton->state()->event.AddCallback(
        this, std::function<void(TrackEntry&, const SkeletonEvent&)>(
                  [&](TrackEntry&, const SkeletonEvent& e) { worldBegins += e.name == "begin"; }));
    graphic->state()->event.AddCallback(
        this, std::function<void(TrackEntry&, const SkeletonEvent&)>(
                  [&](TrackEntry&, const SkeletonEvent& e) { uiBegins += e.name == "begin"; }));
    harness.Frames(2);  // 0.1 s: both reach "begin"
    EXPECT_EQ(worldBegins, 1);
    EXPECT_EQ(uiBegins, 1);
    Time::timeScale = 0.0f;
    // The UI clock goes from 0.1 to 0.6, one 0.5 s pass further, and meets "begin" again; the
    // world clock stays at 0.1.
    harness.Frames(10);  // 0.5 s of real time: only the unscaled twin moves on
    EXPECT_EQ(worldBegins, 1);
    EXPECT_EQ(uiBegins, 2);

    EXPECT_EQ(skeleton->animationName(), "fight_1_mix");
    skeleton->SetAnimationName("idle");
    EXPECT_EQ(skeleton->animationName(), "idle");
    // A checked handle to the bone: it turns false once the object that owns the skeleton is
    // destroyed, as seen below.
    BoneRef gun = skeleton->FindBoneRef("gun");
    ASSERT_TRUE(gun);
    EXPECT_EQ(skeleton->BoneWorldPosition("gun"), gun->GetWorldPosition(world.transform()));

    // A copy builds its own skeleton from the same fields.
    GameObject* copy = Instantiate(world);
    auto* copied = copy->GetComponent<SkeletonAnimation>();
    ASSERT_TRUE(copied && copied->valid());
    // Separate states, so playing or replacing an animation on one object leaves the other alone.
    EXPECT_NE(copied->state(), skeleton->state());
    EXPECT_EQ(copied->skeleton()->FindSlot("body")->attachment()->name, "body_1");

    // `skeleton` dangles from here on; what follows uses just the handle and the registry.
    DestroyImmediate(&world);
    EXPECT_FALSE(gun);

    AnimationModule::RegisterComponents();
    for (const char* type :
         {"SkeletonAnimation", "SkeletonGraphic", "Animator", "PlayableDirector", "LegacyAnimation"}) {
        EXPECT_TRUE(ComponentRegistry::Has(type)) << type;
    }
}
