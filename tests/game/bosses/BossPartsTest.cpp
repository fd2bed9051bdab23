/*
 * Exercises three helpers of the boss fights with no boss in the scene: the minion spawner, the
 * dropped rocket and the delayed explosion sound. The spawner tests follow its cycle: a batch of
 * inactive clones is prepared, a release shows an effect and then the minion for each row, and the
 * next batch replaces the old rows. The tests advance time with Step and Frames, so the expected
 * values are sums of the configured waits. Tests that look for sounds call InstallSound before
 * they create anything that plays one.
 */
#include <algorithm>

#include "BossTestSupport.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/audio/AudioClipTable.h"
#include "engine/audio/AudioModule.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/physics/Physics2D.h"
#include "game/bosses/EffectExplosionBoss.h"
#include "game/bosses/ObjectBossBulletRocket.h"
#include "game/bosses/ObjectBossSummonMonster.h"
#include "game/frame/SoundManager.h"

namespace bosses_test {
namespace {

using game::ObjectBossSummonMonster;

class BossPartsTest : public BossTest {
public:
    ~BossPartsTest() override {
        if (!m_sound) return;
    }

    /// The sound service with the content's clips on a silent backend.
    void InstallSound() {
        // The fixture shares ownership of the backend with the audio module; the pointer stays
        // null in tests that install no sound.
        m_sound = std::make_shared<engine::NullAudioBackend>();
        engine::AudioModule::Install(m_sound);
        // A failed ASSERT returns from this helper only, not from the calling test, so the sound
        // manager is then never created and the test goes on without it.
        ASSERT_TRUE(engine::AudioClipTable::Main().Load(SourceDir() + "/content/audio.json"));
        ASSERT_TRUE(engine::AssetCatalog::Main().Load(SourceDir() + "/content/catalog.json"));
        engine::GameObject::Create("sound-manager").AddComponent<game::SoundManager>();
    }

    /// The players of a clip that exist now.
    static std::vector<engine::AudioSource*> Players(const std::string& clip) {
        std::vector<engine::AudioSource*> out;
        // Sources without a clip are skipped before the name is read. The match is on the exact
        // clip name.
        for (auto* source : engine::GameObject::FindObjectsOfType<engine::AudioSource>())
            if (source->clip && source->clip->name == clip) out.push_back(source);
        return out;
    }

    /// An inactive minion template; with `damageable` it is a monster with a skeleton child.
    static engine::GameObject& Minion(const std::string& name, bool damageable) {
        engine::GameObject& go = engine::GameObject::Create(name);
        // Switched off before the monster component is attached, so the template itself never
        // takes part in the scene; the tests check its clones.
        go.SetActive(false);
        if (damageable) {
            auto* monster = go.AddComponent<game::ObjectBase>();
            engine::GameObject& skin = engine::GameObject::Create("skin", &go.transform());
            // A scale other than 1 lets the release test tell a skeleton grown back to its own
            // scale from one that merely ended at 1.
            skin.transform().SetLocalScale({2, 2, 1});
            monster->spine = skin.AddComponent<engine::SkeletonAnimation>();
        }
        return go;
    }

    /// A spawner under an arena object, with a spawn effect template tagged "spawn-fx".
    ObjectBossSummonMonster& Spawner(std::vector<game::SummonMonster> groups) {
        // Prepared minions are placed under the spawner's parent, so the spawner needs one for
        // that check to mean anything.
        engine::GameObject& arena = engine::GameObject::Create("arena");
        engine::GameObject& go = engine::GameObject::Create("spawner", &arena.transform());
        // Kept inactive until the groups and the effect are assigned, so the spawner is already
        // configured when it is switched on.
        go.SetActive(false);
        auto* spawner = go.AddComponent<ObjectBossSummonMonster>();
        spawner->summonMonster = std::move(groups);
        engine::GameObject& effect = engine::GameObject::Create("spawn-fx");
        // Clones of the template carry the tag too, which is how Effects() finds them.
        effect.tag = "spawn-fx";
        effect.SetActive(false);
        spawner->m_effectSpawn = &effect;
        go.SetActive(true);
        return *spawner;
    }

    // The inactive template is not counted: the tests expect 0 before the first release. Effects
    // already shown stay in the count, so it reads as a running total.
    static size_t Effects() { return engine::GameObject::FindGameObjectsWithTag("spawn-fx").size(); }

private:
    std::shared_ptr<engine::NullAudioBackend> m_sound;
};

// One batch: each group's templates in turn, all of a group at one of its nodes, inactive under
// the spawner's parent; ready 1.5 s after the start and not before.
TEST_F(BossPartsTest, SpawnerPreparesItsBatchInTurnAtOneNode) {
    engine::GameObject& a = Minion("A", false);
    engine::GameObject& b = Minion("B", false);
    // Each group lists its templates, the wait before each of its rows, its nodes and its row
    // count. Here 5 + 1 gives the 6 rows checked below.
    ObjectBossSummonMonster& spawner = Spawner({{{&a, &b}, 0.5f, {{3, 1, 0}, {-3, 1, 0}}, 5}, {{&b}, 1.0f, {}, 1}});
    Frames(1);
    Step(1.4);
    // At 1.4 s the rows exist but the batch is not ready until 1.5 s. This early request must be
    // dropped, not remembered: the 3 s that follow would be long enough for effects to show.
    spawner.ActiveMonster();
    EXPECT_FALSE(spawner.isReady);
    ASSERT_EQ(spawner.m_monsters.size(), 6u);
    Step(3.0);
    EXPECT_EQ(Effects(), 0u) << "a release before the batch is ready does nothing";
    EXPECT_TRUE(spawner.isReady);

    std::vector<std::string> names;
    for (const game::MonsterSpawned& row : spawner.m_monsters) {
        names.push_back(row.objectMonster->name);
        EXPECT_FALSE(row.objectMonster->activeSelf());
        EXPECT_EQ(row.objectMonster->transform().parent(), spawner.transform().parent());
        EXPECT_FLOAT_EQ(row.effectSize, 1.0f);
    }
    // The first group alternates A, B, A, B, A; the last B is the second group's single row.
    EXPECT_EQ(names,
              (std::vector<std::string>{"A(Clone)", "B(Clone)", "A(Clone)", "B(Clone)", "A(Clone)", "B(Clone)"}));
    const Vector3 node = spawner.m_monsters[0].objectMonster->transform().position();
    // Either node is accepted, since the spawner picks one; what matters is that rows 1 to 4 share
    // the x of row 0.
    EXPECT_TRUE(std::abs(node.x) == 3.0f) << "one of the group's nodes";
    for (int i = 1; i < 5; ++i) EXPECT_EQ(spawner.m_monsters[i].objectMonster->transform().position().x, node.x);
    EXPECT_EQ(spawner.m_monsters[5].objectMonster->transform().position().x, 0.0f) << "no nodes: the origin";
}

// Two groups of two minions, waits 1 and 0.5: the effects show at 1, 2, 2.5 and 3 s after the
// release; a monster shows 1 s after its effect, growing from nothing, and acts 0.5 s later.
TEST_F(BossPartsTest, SpawnerReleasesOnItsTimingAndPreparesTheNextBatch) {
    engine::GameObject& a = Minion("A", true);
    ObjectBossSummonMonster& spawner = Spawner({{{&a}, 1.0f, {{2, 0, 0}}, 2}, {{&a}, 0.5f, {{-2, 0, 0}}, 2}});
    Frames(1);
    Step(1.6);
    ASSERT_TRUE(spawner.isReady);
    // Copied because the spawner refills its own list with the next batch, while the checks below
    // still need the released minions.
    const std::vector<game::MonsterSpawned> rows = spawner.m_monsters;
    spawner.ActiveMonster();
    // A second request during a release must not start another one, or more than four effects
    // would appear.
    spawner.ActiveMonster();
    std::vector<size_t> shown;
    for (int i = 0; i < 7; ++i) {
        Step(0.5);
        shown.push_back(Effects());
    }
    // Samples fall at 0.5 s steps from 0.5 to 3.5 s. The waits add up as 1, 1 + 1 = 2, 2 + 0.5 =
    // 2.5 and 2.5 + 0.5 = 3, so the count rises at the second, fourth, fifth and sixth samples.
    EXPECT_EQ(shown, (std::vector<size_t>{0, 1, 1, 2, 3, 4, 4}));
    engine::GameObject& first = *rows[0].objectMonster;
    EXPECT_TRUE(first.activeSelf());
    auto* monster = first.GetComponent<game::ObjectBase>();
    EXPECT_TRUE(monster->enabled());
    EXPECT_FLOAT_EQ(monster->spine->transform().localScale().x, 2.0f) << "grown back to its scale";
    engine::GameObject& last = *rows[3].objectMonster;
    EXPECT_FALSE(last.activeSelf()) << "its effect showed at 3 s; it shows at 4 s";
    // Now 4.1 s after the release: the last minion showed at 4 s but is enabled only at 4.5 s,
    // which the next step passes.
    Step(0.6);
    EXPECT_TRUE(last.activeSelf());
    EXPECT_FALSE(last.GetComponent<game::ObjectBase>()->enabled()) << "it acts 0.5 s after it shows";
    Step(0.5);
    EXPECT_TRUE(last.GetComponent<game::ObjectBase>()->enabled());
    EXPECT_TRUE(spawner.isReady) << "the next batch, 1 s after the last row started";
    // A different object in row 0 proves the list was refilled, not just marked ready again.
    EXPECT_NE(spawner.m_monsters[0].objectMonster.Get(), rows[0].objectMonster.Get());
}

// With a wait of 1 s the effects are due at 1, 2 and 3 s. Death comes at 1.5 s, between the first
// effect and its minion, so that minion still appears at 2 s while the other two rows are
// cancelled.
TEST_F(BossPartsTest, ADeadBossEndsTheReleaseAndPreparesNothing) {
    engine::GameObject& a = Minion("A", false);
    ObjectBossSummonMonster& spawner = Spawner({{{&a}, 1.0f, {{2, 0, 0}}, 3}});
    Frames(1);
    Step(1.6);
    const std::vector<game::MonsterSpawned> rows = spawner.m_monsters;
    spawner.ActiveMonster();
    Step(1.5);
    spawner.isDead = true;
    // Long enough to pass the remaining rows and the moment when a new batch would have been
    // prepared.
    Step(4.0);
    EXPECT_EQ(Effects(), 1u) << "no row after the death";
    EXPECT_TRUE(rows[0].objectMonster->activeSelf()) << "a minion whose effect showed still comes";
    EXPECT_FALSE(rows[1].objectMonster->activeSelf());
    EXPECT_FALSE(spawner.isReady);
    EXPECT_EQ(spawner.m_monsters[0].objectMonster.Get(), rows[0].objectMonster.Get()) << "no new batch";
}

// The dropped rocket falls past monsters, hurts the player once with its own name (even though
// it disappears in that step) and is gone two thirds of a second after it explodes.
TEST_F(BossPartsTest, DroppedRocketHurtsThePlayerOnceAndEndsOnTheFloor) {
    InstallSound();
    engine::Physics2D::gravity = {0, -9.81f};
    auto drop = [](Vector2 at) {
        engine::GameObject& go = engine::GameObject::Create("drop-rocket");
        go.transform().SetPosition(at);
        go.transform().SetRotationZ(game::ObjectBossBulletRocket::DROP_ROTATION);
        auto* body = go.AddComponent<engine::Rigidbody2D>();
        auto* box = go.AddComponent<engine::BoxCollider2D>();
        box->SetSize({0.6f, 0.25f});
        auto* rocket = go.AddComponent<game::ObjectBossBulletRocket>();
        // The body and collider are wired by hand because the rocket is built in code; this is
        // done before Init starts it.
        rocket->m_rigidbody = body;
        rocket->m_collider = box;
        rocket->Init(15);
        return rocket;
    };
    Floor();
    engine::GameObject& hero = Hero({0, 0.65f}).gameObject();
    // Gravity is on in this test; a kinematic body keeps the player at its spot and, below, the
    // walker hanging at y = 3 in the second rocket's path.
    hero.GetComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Kinematic);
    engine::GameObject& walker = PlaceBody("walker", "monster", {5, 3});
    walker.GetComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Kinematic);

    auto* onPlayer = drop({0, 6});
    ASSERT_EQ(Players("rocket_drop").size(), 1u);
    EXPECT_EQ(Players("rocket_drop")[0]->transform().parent(), &onPlayer->transform()) << "the sound falls with it";
    auto* pastMonster = drop({5, 6});
    // These references turn false once the objects are destroyed, whereas the raw rocket pointers
    // must not be used after that.
    engine::Ref<engine::GameObject> first = &onPlayer->gameObject();
    engine::Ref<engine::GameObject> second = &pastMonster->gameObject();
    for (int i = 0; i < 200 && HurtSources().empty(); ++i) Frames(1);
    EXPECT_EQ(HurtSources(), (std::vector<std::string>{"drop-rocket/"}));
    Step(1.0);
    EXPECT_FALSE(pastMonster->m_dead) << "a monster does not set it off";
    // Still above the walker's centre, so the walker has to be removed before the rocket can reach
    // the floor.
    EXPECT_GT(pastMonster->transform().position().y, 3.0f);
    engine::Destroy(&walker);
    for (int i = 0; i < 200 && !pastMonster->m_dead; ++i) Frames(1);
    EXPECT_LT(pastMonster->transform().position().y, 1.0f) << "it went on to the floor";
    // One shake for each rocket: the one that hit the player and the one that hit the floor.
    EXPECT_EQ(Calls("ShakeCamera(").size(), 2u);
    Step(0.7);
    EXPECT_FALSE(first);
    EXPECT_FALSE(second);
    EXPECT_TRUE(Players("rocket_drop").empty());
}

// The sound must be absent 0.1 s before the wait ends and present 0.05 s after it, unless
// stopSound is set. The 0.5 s case shows that the delay follows timeWait.
TEST_F(BossPartsTest, ExplosionSoundComesAfterItsRealTimeWait) {
    InstallSound();
    struct Case {
        bool stopSound;
        float timeWait;
        size_t expected;
    };
    for (const Case& c : {Case{false, 2.0f, 1}, Case{true, 2.0f, 0}, Case{false, 0.5f, 1}}) {
        engine::GameObject& go = engine::GameObject::Create("explosion");
        // Both fields have to be set before activation, which starts the wait.
        go.SetActive(false);
        auto* effect = go.AddComponent<game::EffectExplosionBoss>();
        effect->stopSound = c.stopSound;
        effect->timeWait = c.timeWait;
        go.SetActive(true);
        // At a quarter speed, a 2 s wait in game time would take 8 real seconds and miss the
        // check.
        engine::Time::timeScale = 0.25f;  // a death slow motion does not stretch the wait
        Step(c.timeWait - 0.1);
        EXPECT_TRUE(Players("boss_explosion").empty());
        Step(0.15);
        EXPECT_EQ(Players("boss_explosion").size(), c.expected) << "stop " << c.stopSound << " wait " << c.timeWait;
        // The time scale is global and leftover players would be counted in the next case, so both
        // are cleared at once.
        engine::Time::timeScale = 1.0f;
        for (auto* player : Players("boss_explosion")) engine::DestroyImmediate(&player->gameObject());
        engine::DestroyImmediate(&go);
    }
}

}  // namespace
}  // namespace bosses_test
