/*
 * Puts a monster built on ObjectBase through hits and kills, and checks its health, death, hit
 * reaction, health bar and pop-up effects in simulated time. The fixture registers the components
 * and loads the catalog first, because a monster refers to its skeleton and blood effect by name.
 * A typical test builds a monster, hurts it, then steps the harness to just short of a delay or
 * just past it, so the step lengths encode the timing rules. Deaths are observed twice: by the
 * counters of the test subclass and by the challenge events that the fixture collects in kills.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "engine/anim/AnimationModule.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/platform/LogCapture.h"
#include "engine/render/RenderModule.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/testing/Harness.h"
#include "game/GameComponents.h"
#include "game/core/DamageEffect.h"
#include "game/core/ObjectBase.h"
#include "game/core/PlatformerCore.h"
#include "game/frame/MainModel.h"
#include "game/modes/challenge/ChallengeController.h"

using namespace game;

namespace {

// A monster as the enemies build them on the base: it counts the base's calls.
class CountingMonster : public ObjectBase {
public:
    int deaths = 0;
    int slows = 0;
    int resumes = 0;
    // The base runs first, so its own death handling still takes place. The counter then tells how
    // often the virtual was called, which is how the tests distinguish one declaration from two.
    void Dead() override {
        ObjectBase::Dead();
        ++deaths;
    }
    // Neither override calls the base, so a hit reaction leaves just a count here. A reaction that
    // runs to its end adds one to each; one cut short by death never reaches the resume.
    void DOSlowSpeed() override { ++slows; }
    void DoResumeSpeed() override { ++resumes; }
};

class ObjectBaseTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::RenderModule::RegisterComponents();
        engine::AnimationModule::RegisterComponents();
        PlatformerCore::RegisterComponents();
        // Shipped levels and prefabs also name the level objects.
        game::GameComponents::RegisterAll();
        const char* root = std::getenv("GAME_SOURCE_DIR");
        // A null pointer must not reach the std::string built below. The fatal assertion returns
        // from SetUp, and gtest then skips the test body.
        ASSERT_NE(root, nullptr);
        ASSERT_TRUE(engine::AssetCatalog::Main().Load(std::string(root) + "/content/catalog.json"));
        listener = &engine::GameObject::Create("listener");
        // Both callbacks append to the same vector, so a test can check the order of the two
        // events as well as their number.
        ChallengeController::onBoostHealOnKillEvent.AddCallback(
            listener, std::function<void()>([this] { kills.push_back("heal-on-kill"); }));
        ChallengeController::onUpdateMonstersEvent.AddCallback(
            listener, std::function<void(int)>([this](int) { kills.push_back("wave"); }));
    }

    /// A monster with a skeleton looping "run", a health bar with its trailing bar, blood and a
    /// damage-number template; `bar` false leaves the bar out. Built asleep, then woken whole,
    /// as templates are.
    CountingMonster& Monster(bool bar = true) {
        auto& object = engine::GameObject::CreateDormant("monster");
        auto& skeletonObject = engine::GameObject::Create("spine", &object.transform());
        auto* skeleton = skeletonObject.AddComponent<engine::SkeletonAnimation>();
        // This skeleton has to hold a "hit" animation besides "run", since the reaction tests read
        // both names from track 0.
        skeleton->m_skeletonDataName = "player";
        skeleton->m_animationName = "run";
        auto* monster = object.AddComponent<CountingMonster>();
        monster->spine = skeleton;
        monster->m_effectBlood = "effect-blood";
        if (bar) {
            auto& holder = engine::GameObject::Create("hp", &object.transform());
            holder.transform().SetLocalPosition({0, 1, 0});
            // The bar starts hidden, so finding it shown later proves that a hit brought it up.
            holder.SetActive(false);
            auto& front = engine::GameObject::Create("hp-progress", &holder.transform());
            auto* frontSprite = front.AddComponent<engine::SpriteRenderer>();
            frontSprite->SetSize({ObjectBase::MAX_WIDTH_PROGRESS, 0.1f});
            // The trailing bar has to be a sibling of the front bar and carry this exact name,
            // because TrailWidth looks it up by name under the shared parent. Both bars start at
            // the full width, so width divided by MAX_WIDTH_PROGRESS is the share of health shown.
            auto& back = engine::GameObject::Create(ObjectBase::TRAIL_BAR, &holder.transform());
            back.AddComponent<engine::SpriteRenderer>()->SetSize({ObjectBase::MAX_WIDTH_PROGRESS, 0.1f});
            monster->healthProgress = frontSprite;
        }
        auto& number = engine::GameObject::Create("damage", &object.transform());
        number.transform().SetLocalPosition({0, 1.5f, 0});
        number.SetActive(false);
        auto* text = number.AddComponent<engine::TextMesh>();
        number.AddComponent<DamageEffect>()->m_textDamage = text;
        monster->m_effectDamage = number;
        // Waking comes last so that all fields are in place by then. The zero-health test shows
        // why the order matters: the death check already runs inside this call.
        object.WakeDormant();
        return *monster;
    }
    // Searching backwards from position 0 can match only at the start, so this compares prefixes:
    // "effect-blood" also finds "effect-blood(Clone)". Inactive objects are not listed, which
    // keeps hidden templates out of the counts.
    static std::vector<engine::GameObject*> Named(const std::string& name) {
        std::vector<engine::GameObject*> found;
        for (auto* o : engine::GameObject::FindActiveObjects())
            if (o->name.rfind(name, 0) == 0) found.push_back(o);
        return found;
    }
    // The three bar helpers dereference healthProgress and its parent, so they need a monster
    // built with a bar.
    static float FrontWidth(const ObjectBase& m) { return m.healthProgress->size().x; }
    static float TrailWidth(const ObjectBase& m) {
        return m.healthProgress->transform()
            .parent()
            ->Find(ObjectBase::TRAIL_BAR)
            ->GetComponent<engine::SpriteRenderer>()
            ->size()
            .x;
    }
    static bool BarShown(const ObjectBase& m) {
        return m.healthProgress->transform().parent()->gameObject().activeSelf();
    }
    static std::string Track0(const ObjectBase& m) { return m.spine->state()->GetCurrent(0)->animationName(); }

    // Members are constructed in this order and destroyed in reverse, so the harness exists before
    // the log capture and outlives it.
    engine::Harness harness;
    engine::LogCapture log;
    engine::GameObject* listener = nullptr;
    std::vector<std::string> kills;
};

}  // namespace

TEST_F(ObjectBaseTest, HitsWithinATenthShowOneFeedbackAndOneSummedDamageNumber) {
    CountingMonster& monster = Monster();
    harness.Frames(1);
    // The hits fall at about 0, 0.03 and 0.06 s and the loop ends at 0.09 s, inside the 0.1 s
    // window and before the number is due.
    for (int i = 0; i < 3; ++i) {
        monster.Hurt(1);
        harness.Frame(0.03f);
    }
    EXPECT_EQ(monster.currentHp(), 97);
    EXPECT_EQ(Named("effect-blood").size(), 1u) << "one blood burst for hits within 0.1 s";
    EXPECT_TRUE(Named("damage(Clone)").empty());
    harness.Step(0.2);
    const auto numbers = Named("damage(Clone)");
    ASSERT_EQ(numbers.size(), 1u) << "one number 0.25 s after the first hit";
    // The number shows ten for each health point: three hits of 1 add up to 3 and read "-30",
    // while the health itself drops only to 97.
    EXPECT_EQ(numbers[0]->GetComponent<engine::TextMesh>()->text(), "-30");
    EXPECT_TRUE(BarShown(monster));
    EXPECT_NEAR(FrontWidth(monster), 0.97f * ObjectBase::MAX_WIDTH_PROGRESS, 1e-4f);
    harness.Step(1.2);
    EXPECT_TRUE(Named("effect-blood").empty()) << "the blood goes after 1 s";
    EXPECT_TRUE(Named("damage(Clone)").empty()) << "the number goes after its drift";
    // About 1.49 s have passed since the first hit, and the last came at 0.06 s, so hiding is due
    // near 1.56 s. This step ends at about 1.79 s.
    harness.Step(0.3);
    EXPECT_FALSE(BarShown(monster)) << "hidden 1.5 s after the last hit";
    EXPECT_EQ(monster.deaths, 0);
}

TEST_F(ObjectBaseTest, ALethalHitDeclaresDeathOnceAndTheTrailFollows) {
    CountingMonster& monster = Monster();
    harness.Frames(1);
    // The hit exceeds the 100 health, so the checks below also prove that health stops at 0
    // instead of going to -50.
    monster.Hurt(150);
    EXPECT_EQ(monster.currentHp(), 0);
    EXPECT_TRUE(monster.isDead());
    EXPECT_FLOAT_EQ(monster.remainHp(), 0.0f);
    EXPECT_FLOAT_EQ(FrontWidth(monster), 0.0f) << "the front bar at once";
    EXPECT_EQ(monster.deaths, 1);
    EXPECT_EQ(kills, (std::vector<std::string>{"heal-on-kill", "wave"}));
    EXPECT_FALSE(monster.hurting) << "the reaction starts only on a living object";
    EXPECT_EQ(monster.slows, 0);
    // 0.25 s is still inside the trail's wait. The next step ends at 0.55 s, long before the usual
    // 1.5 s hiding, so a bar hidden by then was hidden by the death rule.
    harness.Step(0.25);
    EXPECT_FLOAT_EQ(TrailWidth(monster), ObjectBase::MAX_WIDTH_PROGRESS) << "the trail waits 0.3 s";
    harness.Step(0.3);
    EXPECT_FLOAT_EQ(TrailWidth(monster), 0.0f);
    EXPECT_FALSE(BarShown(monster)) << "a dead object's bar hides when the trail ends";

    // The count is taken just before the extra hit instead of being assumed zero, because blood
    // lasts 1 s and only 0.55 s have passed.
    const size_t blood = Named("effect-blood").size();
    monster.Hurt(10);
    EXPECT_EQ(monster.currentHp(), 0);
    EXPECT_EQ(Named("effect-blood").size(), blood) << "further hits change nothing";
    EXPECT_EQ(monster.deaths, 1);
}

TEST_F(ObjectBaseTest, AnObjectKilledDuringItsReactionKeepsItsLastPose) {
    CountingMonster& monster = Monster();
    harness.Frames(1);
    monster.Hurt(50);
    ASSERT_TRUE(monster.hurting);
    harness.Step(0.1);
    // 50 health is left after the first hit, so 60 kills while the reaction is still running. The
    // 0.6 s step then passes the moment at which a living monster would have resumed.
    monster.Hurt(60);
    EXPECT_EQ(monster.deaths, 1);
    harness.Step(0.6);
    EXPECT_TRUE(monster.hurting) << "a dead object stays hurting";
    EXPECT_EQ(monster.resumes, 0);
    EXPECT_EQ(Track0(monster), "hit") << "no return to the last loop once dead";
}

TEST_F(ObjectBaseTest, DeathIsDeclaredOnceHoweverManyKillsArrive) {
    CountingMonster& monster = Monster();
    harness.Frames(1);
    monster.Dead();  // killed by a kill event while alive
    EXPECT_TRUE(monster.deathDeclared());
    // Dead() left the health at 100, so this hit has to be refused because of the declared death
    // and not because the health ran out.
    monster.Hurt(200);  // a lethal bullet arrives afterwards
    EXPECT_EQ(monster.deaths, 1);
    EXPECT_EQ(kills.size(), 2u);
    EXPECT_EQ(monster.currentHp(), 100) << "a dead object takes no hits";
}

TEST_F(ObjectBaseTest, WithoutABarHitsCountButDeathIsLeftToTheSubclass) {
    CountingMonster& monster = Monster(false);
    harness.Frames(1);
    // Two hits of 60 take the health from 100 to 40 and then to 0. It is the missing bar that
    // keeps the base from declaring the death.
    monster.Hurt(60);
    monster.Hurt(60);
    EXPECT_EQ(monster.currentHp(), 0);
    EXPECT_EQ(monster.deaths, 0);
    EXPECT_TRUE(kills.empty());
}

TEST_F(ObjectBaseTest, TheHitReactionSlowsOnceAndReturnsToTheLastLoopUnlessLocked) {
    CountingMonster& monster = Monster();
    harness.Frames(1);
    ASSERT_EQ(Track0(monster), "run");
    monster.Hurt(5);
    EXPECT_EQ(Track0(monster), "hit");
    EXPECT_EQ(monster.slows, 1);
    harness.Step(0.2);
    monster.Hurt(5);  // while hurting: no new reaction
    EXPECT_EQ(monster.slows, 1);
    // This ends 0.5 s after the first hit. One resume for two hits shows that the second neither
    // restarted the reaction nor queued another.
    harness.Step(0.3);
    EXPECT_EQ(monster.resumes, 1);
    EXPECT_FALSE(monster.hurting);
    EXPECT_EQ(Track0(monster), "run");
    // The name alone is not enough: without the loop flag the run would play once and then stand
    // still.
    EXPECT_TRUE(monster.spine->state()->GetCurrent(0)->loop);

    // Locked: health and bar change, no reaction.
    monster.lockHurt = true;
    monster.Hurt(10);
    // 5, 5 and 10 taken from 100 leave 80, so a locked monster still pays for the hit.
    EXPECT_EQ(monster.currentHp(), 80);
    EXPECT_NEAR(FrontWidth(monster), 0.8f * ObjectBase::MAX_WIDTH_PROGRESS, 1e-4f);
    EXPECT_EQ(Track0(monster), "run");
    EXPECT_EQ(monster.slows, 1);
    harness.Step(0.5);
    EXPECT_EQ(monster.resumes, 1);
}

TEST_F(ObjectBaseTest, TheBarKeepsItsSizeWhenTheObjectTurnsOrScales) {
    CountingMonster& monster = Monster();
    monster.transform().SetLocalScale({-2, 1, 1});
    monster.Hurt(1);
    harness.Frames(1);
    const engine::Vector3 scale = monster.healthProgress->transform().parent()->localScale();
    // The holder takes the inverse of the monster's scale, 1 / -2 = -0.5. The product of the two
    // is 1, so the bar is neither mirrored nor stretched.
    EXPECT_FLOAT_EQ(scale.x, -0.5f);
    EXPECT_FLOAT_EQ(scale.y, 1.0f);
    EXPECT_FLOAT_EQ(monster.healthProgress->transform().parent()->lossyScale().x, 1.0f);
}

TEST_F(ObjectBaseTest, AZeroMaximumHealthIsDeadAtCreationWithoutDividingByIt) {
    auto& object = engine::GameObject::CreateDormant("broken");
    auto& holder = engine::GameObject::Create("hp", &object.transform());
    auto& front = engine::GameObject::Create("hp-progress", &holder.transform());
    auto* sprite = front.AddComponent<engine::SpriteRenderer>();
    sprite->SetSize({0.5f, 0.1f});
    // This monster gets no skeleton, trailing bar, blood or number template, so waking and dying
    // have to work without them.
    auto* monster = object.AddComponent<CountingMonster>();
    monster->health = 0;
    monster->healthProgress = sprite;
    object.WakeDormant();
    EXPECT_EQ(monster->deaths, 1);
    // Dividing 0 by 0 would give NaN, which equals nothing, so this also guards the share of
    // health against that.
    EXPECT_FLOAT_EQ(monster->remainHp(), 0.0f);
    EXPECT_FLOAT_EQ(sprite->size().x, 0.0f);
}
