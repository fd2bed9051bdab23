/*
 * Checks that the shipped boss templates and their skeletons carry what the boss code looks up by
 * name. The first test instantiates boss 1, inspects its skeleton and wired fields, then plays the
 * intro, a first volley and the death, reading the results from the hub calls and player hurts the
 * fixture records. The second runs no fight: it walks a table of names for bosses 4 to 6, then
 * counts events on the skeleton data of bosses 5 and 6.
 */
#include "BossTestSupport.h"
#include "engine/anim/AnimationAssets.h"
#include "engine/anim/SkeletalAnimation.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/render/SpriteTable.h"
#include "game/bosses/ObjectBoss4.h"
#include "game/bosses/ObjectBoss5.h"
#include "game/bosses/ObjectBoss6.h"

namespace bosses_test {
namespace {

using game::ObjectBoss1;

class BossPrefabTest : public BossTest {
public:
    enemies_test::ShippedContent content;

    // Counts only events named "attack". A missing animation gives 0, so a caller expecting 1 or
    // more fails its comparison instead of dereferencing null.
    static size_t Events(const engine::SkeletonData& data, const char* animation) {
        const engine::SkeletalAnimation* found = data.FindAnimation(animation);
        if (!found) return 0;
        size_t n = 0;
        for (const auto& event : found->events()) n += event.name == "attack" ? 1 : 0;
        return n;
    }
};

// The shipped boss: its skeleton has the guns and every animation the fight plays, with one
// "attack" event per projectile; on the level's layers its shots reach a player standing in
// front of it, and it dies through its bar and is gone when "dead" completes.
TEST_F(BossPrefabTest, ShippedBossIsWiredToFightAndDie) {
    // Centre y -0.5 and height 1 put the top of the floor at y = 0.
    Block("floor", {0, -0.5f}, {60, 1});
    game::Player& hero = Hero({-4, 0.65f});
    hero.gameObject().layer = 9;
    engine::GameObject* go = engine::AssetCatalog::Main().Instantiate("boss-1");
    ASSERT_NE(go, nullptr);
    go->transform().SetPosition({4, 1.5f});
    auto* boss = go->GetComponent<ObjectBoss1>();
    ASSERT_NE(boss, nullptr);
    Frames(1);
    ASSERT_TRUE(boss->spine && boss->spine->valid());
    const engine::SkeletonData& data = *boss->spine->skeletonData();
    // Index 0 is a valid bone, so only a negative result means the name is missing.
    for (const char* bone : {ObjectBoss1::BONE_SHOOT_LEFT, ObjectBoss1::BONE_SHOOT_RIGHT, ObjectBoss1::BONE_ROCKET_LEFT,
                             ObjectBoss1::BONE_ROCKET_RIGHT})
        EXPECT_GE(data.FindBoneIndex(bone), 0) << bone;
    for (const char* animation : {"idle", "hit", "dead", "attack_3_1"})
        EXPECT_NE(data.FindAnimation(animation), nullptr) << animation;
    EXPECT_EQ(Events(data, "attack_4"), 1u);
    EXPECT_EQ(Events(data, "attack_2"), 3u);
    EXPECT_EQ(Events(data, "attack_1"), 2u);
    EXPECT_EQ(Events(data, "attack_2_parapol"), 2u);
    // Asserted rather than expected, because the left trail is dereferenced just below.
    ASSERT_TRUE(boss->m_bulletShoot && boss->m_bulletRocket && boss->m_bulletParabol);
    ASSERT_TRUE(boss->m_trailLeft && boss->m_trailRight && boss->healthProgress);
    EXPECT_EQ(boss->m_trailLeft->GetComponent<game::ObjectBoss1Trail>()->_dusts.size(), 3u);
    EXPECT_EQ(boss->m_trailLeft->GetComponent<game::ObjectBoss1Trail>()->m_boss.Get(), boss);

    // Returns just after ReadyPlay, so the wait that follows is counted from the start of play.
    IntroAndPlay(*boss);
    // That makes 2 + 0.8 + 6 / 6 = 3.8 s to the hit, leaving 0.7 s to spare.
    Step(4.5);  // 2 s, then the right gun's shot at 0.8 s flies 6 units at 6 a second
    EXPECT_FALSE(HurtSources().empty()) << "a shot of the first volley reached the player";
    // This loop passes on an empty list, so it proves something only together with the check
    // before it.
    for (const std::string& source : HurtSources()) EXPECT_EQ(source, "5-object-boss-1/bullet-shoot(Clone)");

    // Taken while the boss still exists, so its destruction can be observed later; the raw pointer
    // must not be used after that.
    engine::Ref<engine::GameObject> alive(*go);
    // No frame runs between this hit and the next check, so the death has to be declared within
    // the call itself.
    boss->Hurt(boss->health);
    EXPECT_TRUE(boss->deathDeclared()) << "the bar's redraw declared the death";
    Step(8.0);
    EXPECT_FALSE(alive);
    EXPECT_EQ(Calls("HideUIBoss").size(), 1u);
    // Compares the whole list, so an extra trigger at any point of the test, intro included, fails
    // too.
    EXPECT_EQ(Texts("DoTrigger"), (std::vector<std::string>{"DoTrigger(boss-1-dead, true)"}));
}

// The shipped bosses 4 to 6: their skeletons hold every animation and bone the fights use, with
// the events the gunfire, the laser shots and the intro's shock wave need.
TEST_F(BossPrefabTest, ShippedBossesFourToSixHaveWhatTheirFightsPlay) {
    using B4 = game::ObjectBoss4;
    using B5 = game::ObjectBoss5;
    using B6 = game::ObjectBoss6;
    struct Case {
        const char* address;
        std::vector<const char*> animations;
        std::vector<const char*> bones;
    };
    const Case cases[] = {
        {"boss-4",
         {"idle", "attack_4", B4::ANIM_JUMP_STEP_1, B4::ANIM_JUMP_STEP_2, B4::ANIM_JUMP_STEP_3, B4::ANIM_SPOT_JUMP,
          B4::ANIM_DEAD, B4::ANIM_HIT, B4::ANIM_RUN, B4::ANIM_ATTACK_PUNCH, B4::ANIM_READY_ATTACK},
         {B4::BONE_FIRE_LEFT, B4::BONE_FIRE_RIGHT}},
        {"boss-5",
         {"idle", "attack_4", B5::ANIM_READY_ATTACK, B5::ANIM_AIM_SHOT_LOOP, B5::ANIM_AIM_SHOT_END, B5::ANIM_AT1_JUMP1,
          B5::ANIM_AT1_JUMP2, B5::ANIM_AT1_JUMP3, B5::ANIM_AT1_JUMP4, B5::ANIM_AT1_JUMP5, B5::ANIM_AT1_JUMP6,
          B5::ANIM_SPOT_JUMP, B5::ANIM_DEAD, B5::ANIM_HIT_MIX, B5::ANIM_RUN},
         {B5::BONE_AIM_LEFT, B5::BONE_AIM_RIGHT, B5::BONE_MUZZLE_LEFT, B5::BONE_MUZZLE_RIGHT}},
        {"boss-6",
         {"idle", "idle_overheated", "attack_4", B6::ANIM_TAKE_OFF, B6::ANIM_FLY_TRANSFORM, B6::ANIM_FLY, B6::ANIM_LAND,
          B6::ANIM_OVERHEAT, B6::ANIM_RUN, B6::ANIM_HIT_MIX, B6::ANIM_DEAD, "shoot_L", "shoot_R", "shoot_L_R",
          "shoot_L_overheated", "shoot_R_overheated", "shoot_L_R_overheated"},
         {B6::BONE_AIM_LEFT, B6::BONE_AIM_RIGHT, B6::BONE_RAY_ROOT}},
    };
    // A failed assertion in this loop ends the whole test, leaving later bosses unchecked, while a
    // failed expectation only reports the missing name and goes on.
    for (const Case& c : cases) {
        engine::GameObject* go = engine::AssetCatalog::Main().Instantiate(c.address);
        ASSERT_NE(go, nullptr) << c.address;
        auto* boss = go->GetComponent<game::ObjectBoss>();
        ASSERT_TRUE(boss && boss->spine) << c.address;
        // No frame has run since the boss was instantiated, so the skeleton may not be built yet.
        if (!boss->spine->valid()) boss->spine->Initialize();
        const engine::SkeletonData& data = *boss->spine->skeletonData();
        for (const char* animation : c.animations)
            EXPECT_NE(data.FindAnimation(animation), nullptr) << c.address << " " << animation;
        for (const char* bone : c.bones) EXPECT_GE(data.FindBoneIndex(bone), 0) << c.address << " " << bone;
        engine::DestroyImmediate(go);
    }
    // The instances are destroyed by now, so the skeleton is fetched by name from the assets.
    const engine::SkeletonData* five = engine::AnimationAssets::Skeleton("boss-5").get();
    ASSERT_NE(five, nullptr);
    EXPECT_EQ(Events(*five, B5::ANIM_READY_ATTACK), 1u);
    EXPECT_EQ(Events(*five, B5::ANIM_AIM_SHOT_LOOP), 2u);
    // Read directly because Events would skip an event with a name other than "attack".
    const engine::SkeletalAnimation* intro = five->FindAnimation("attack_4");
    ASSERT_NE(intro, nullptr);
    // Guards the access to element 0 and also rules out a second event.
    ASSERT_EQ(intro->events().size(), 1u);
    EXPECT_EQ(intro->events()[0].name, B5::EVENT_BEGIN);
    const engine::SkeletonData* six = engine::AnimationAssets::Skeleton("boss-6").get();
    ASSERT_NE(six, nullptr);
    // The two-gun animations also carry a single event, not one per gun.
    for (const char* shot :
         {"shoot_L", "shoot_R", "shoot_L_R", "shoot_L_overheated", "shoot_R_overheated", "shoot_L_R_overheated"})
        EXPECT_EQ(Events(*six, shot), 1u) << shot;
}

}  // namespace
}  // namespace bosses_test
