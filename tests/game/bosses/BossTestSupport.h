#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "../enemies/EnemyTestSupport.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/TrackEntry.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/bosses/ObjectBoss1.h"
#include "game/bosses/ObjectBoss1BulletRocket.h"
#include "game/bosses/ObjectBoss1BulletShoot.h"
#include "game/bosses/ObjectBoss1Dust.h"
#include "game/bosses/ObjectBoss1Trail.h"
#include "game/bosses/ObjectBossChallenge.h"
#include "game/bosses/ObjectBossSummonMonster.h"
#include "game/core/CharacterController2D.h"
#include "game/core/GameController.h"
#include "game/enemies/ObjectBulletParabol.h"
#include "game/frame/CoroutineHelper.h"
#include "game/frame/TimeScaleArbiter.h"
#include "game/modes/challenge/ChallengeController.h"

namespace bosses_test {

using engine::Vector2;
using engine::Vector3;

/// One call into the hub, with the game time and the real time it came at.
struct HubCall {
    std::string text;
    float time = 0.0f;
    float realTime = 0.0f;
};

/// The enemy test bed (real physics, the kit recording the player's hurts) with every boss
/// event of the gameplay hub recorded as text, in order, with its time.
class BossTest : public enemies_test::EnemyTest {
public:
    BossTest() {
        using game::GameController;
        game::TimeScaleArbiter::Reset();
        game::CoroutineHelper::m_go.Reset();
        On(GameController::beginBossEvent, [this](Vector3 p) { Log("BeginBoss", p.x, p.y); });
        On(GameController::zoomCameraEvent, [this](float r, float t) { Log("ZoomCamera", r, t); });
        On(GameController::activeWarningBossEvent, [this](bool a) { Log("ActiveWarningBoss", a); });
        On(GameController::updateBossHpEvent, [this](float hp) { Log("UpdateBossHp", hp); });
        On(GameController::activeBossEvent,
           [this](engine::Component* avatar, bool item) { Log("ActiveBoss", avatar != nullptr, item); });
        On(GameController::activeBoostItemEvent, [this](engine::Object* item) {
            const auto* offer = dynamic_cast<const game::BoostOffer*>(item);
            Log("ActiveBoostItem", offer ? static_cast<int>(offer->kind) : -1);
        });
        On(GameController::hideBossEvent, [this] { Log("HideUIBoss"); });
        On(GameController::updatePointEvent,
           [this](int value, std::optional<Vector3> at, int dir) { Log("UpdatePoint", value, at.has_value(), dir); });
        On(GameController::shakeCameraCustomLoopEvent,
           [this](float f, float t) { Log("ShakeCameraCustomLoop", f, t); });
        On(GameController::shakeCameraEvent, [this] { Log("ShakeCamera"); });
        On(GameController::triggerEvent, [this](const std::string& key, bool on) { Log("DoTrigger", key, on); });
        On(GameController::activeCoinEvent, [this](bool on) { Log("ActiveCoin", on); });
        On(GameController::activeMagnetEvent, [this] { Log("ActiveMagnet"); });
        On(GameController::updateProgressBossPowerEvent, [this](float p) { Log("UpdateProgressBossPower", p); });
    }

    std::vector<HubCall> calls;

    /// The calls whose text starts with `prefix`.
    std::vector<HubCall> Calls(const std::string& prefix) const {
        std::vector<HubCall> out;
        for (const HubCall& call : calls)
            if (call.text.rfind(prefix, 0) == 0) out.push_back(call);
        return out;
    }
    std::vector<std::string> Texts(const std::string& prefix = "") const {
        std::vector<std::string> out;
        for (const HubCall& call : Calls(prefix)) out.push_back(call.text);
        return out;
    }

    /// A floor of the wall layer, its top at y = 0.
    engine::GameObject& Floor() { return Block("floor", {0, -0.5f}, {60, 1}); }

    /// Boss 1 as its template has it: a kinematic body with a trigger box, the skeleton of the
    /// content (hidden until the intro) with its body sprite, two trails of three dusts each and
    /// the three projectile templates. Its origin stands at `at`.
    game::ObjectBoss1& Boss(Vector2 at, bool withBar = false) {
        engine::GameObject& go = engine::GameObject::Create("boss");
        go.SetActive(false);
        go.tag = "monster";
        go.layer = MONSTER_LAYER;
        go.transform().SetPosition(at);
        go.AddComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Kinematic);
        auto* box = go.AddComponent<engine::BoxCollider2D>();
        box->SetSize({2.6f, 3.0f});
        box->SetIsTrigger(true);
        auto* boss = go.AddComponent<game::ObjectBoss1>();
        boss->health = 100;
        boss->coin = 0;
        boss->m_collider = box;
        boss->m_angryHpRatio = 0.5f;
        boss->m_power = 0.0f;
        engine::SkeletonAnimation& skeleton = Spine(go, "boss-1");
        skeleton.gameObject().SetActive(false);
        engine::GameObject& body = engine::GameObject::Create("body", &skeleton.transform());
        boss->avatar = body.AddComponent<engine::SpriteRenderer>();
        boss->m_body = &body;
        boss->spine = &skeleton;
        if (withBar) boss->healthProgress = &HealthBar(go);
        boss->m_trailLeft = &Trail(go, *boss, "trail-left", -1.0f);
        boss->m_trailRight = &Trail(go, *boss, "trail-right", 1.0f);
        boss->m_bulletShoot = &ShotTemplate(go);
        boss->m_bulletRocket = &RocketTemplate(go);
        boss->m_bulletParabol = &ParabolTemplate(go);
        engine::GameObject& ghost = engine::GameObject::Create("ghost", &go.transform());
        ghost.SetActive(false);
        boss->m_skeletonGhost = &ghost;
        engine::GameObject& effect = engine::GameObject::Create("effect-dead", &go.transform());
        effect.SetActive(false);
        boss->effectDead = &effect;
        go.SetActive(true);
        return *boss;
    }

    /// Runs the intro to its end and starts play as the HUD does without an offer.
    void IntroAndPlay(game::ObjectBoss& boss) {
        game::GameController::Ready();
        Step(1.0 + boss.AnimationLength(boss.animWin) + 1.0 + 0.05);
        game::GameController::ReadyPlay();
        played.clear();
    }

    /// Runs frames until `done` holds, for at most `seconds`; the game seconds it took.
    double StepUntil(const std::function<bool()>& done, double seconds = 30.0) {
        const float start = engine::Time::time;
        for (int i = 0; i < static_cast<int>(seconds * 60.0) && !done(); ++i) Frames(1);
        EXPECT_TRUE(done()) << "not within " << seconds << " s";
        return engine::Time::time - start;
    }
    /// Runs frames until an animation named `name` starts on track 0.
    double StepUntilPlayed(const std::string& name, double seconds = 30.0) {
        const size_t before = std::count(played.begin(), played.end(), name);
        return StepUntil([&] { return static_cast<size_t>(std::count(played.begin(), played.end(), name)) > before; },
                         seconds);
    }

    /// The live copies of a projectile kind.
    template <class T>
    static std::vector<T*> Live() {
        return engine::GameObject::FindObjectsOfType<T>();
    }

    /// The animations started on track 0 of `skeleton` from now on, in order, leaving out the
    /// idle loop and the hit reaction.
    std::vector<std::string>& RecordAnimations(engine::SkeletonAnimation& skeleton) {
        engine::AnimationState* state = skeleton.state();
        if (state)
            state->start.AddCallback(&skeleton, std::function<void(engine::TrackEntry&)>([this](engine::TrackEntry& e) {
                const std::string& name = e.animationName();
                if (e.trackIndex() == 0 && name != "idle" && name != "hit") played.push_back(name);
            }));
        return played;
    }
    std::vector<std::string> played;

    /// A player whose controller (switched off, so only the test moves it) reports it grounded
    /// or not, as the bosses read it.
    game::Player& GroundedHero(Vector2 at, bool grounded = true) {
        game::Player& hero = Hero(at);
        auto* controller = hero.gameObject().AddComponent<game::CharacterController2D>();
        controller->SetEnabled(false);
        controller->isGrounded = grounded;
        hero.m_controller = controller;
        return hero;
    }

    static constexpr int MONSTER_LAYER = 11;
    static constexpr int DUST_LAYER = 13;

private:
    template <class... A>
    void Log(const std::string& name, const A&... args) {
        std::ostringstream text;
        text << name << "(";
        int i = 0;
        ((text << (i++ ? ", " : "") << std::boolalpha << args), ...);
        text << ")";
        calls.push_back({text.str(), engine::Time::time, engine::Time::unscaledTime});
    }

    static engine::GameObject& Trail(engine::GameObject& boss, game::ObjectBoss1& owner, const std::string& name,
                                     float side) {
        engine::GameObject& go = engine::GameObject::Create(name, &boss.transform());
        go.SetActive(false);
        go.transform().SetLocalPosition({0, -1.1f, 0});
        auto* trail = go.AddComponent<game::ObjectBoss1Trail>();
        trail->m_boss = &owner;
        for (int i = 0; i < 3; ++i) {
            engine::GameObject& dust = engine::GameObject::Create(name + "-dust-" + std::to_string(i), &go.transform());
            dust.SetActive(false);
            dust.layer = DUST_LAYER;
            dust.transform().SetLocalPosition({side * (0.6f + 0.9f * static_cast<float>(i)), 0, 0});
            auto* box = dust.AddComponent<engine::BoxCollider2D>();
            box->SetSize({0.9f, 0.8f});
            box->SetIsTrigger(true);
            dust.AddComponent<game::ObjectBoss1Dust>()->_collider = box;
            trail->_dusts.push_back(&dust);
        }
        return go;
    }

    static engine::GameObject& ShotTemplate(engine::GameObject& boss) {
        engine::GameObject& go = engine::GameObject::Create("shot", &boss.transform());
        go.SetActive(false);
        go.layer = MONSTER_LAYER;
        auto* body = go.AddComponent<engine::Rigidbody2D>();
        body->SetGravityScale(0);
        go.AddComponent<engine::BoxCollider2D>()->SetSize({0.5f, 0.3f});
        auto* shot = go.AddComponent<game::ObjectBoss1BulletShoot>();
        auto* skeleton = go.AddComponent<engine::SkeletonAnimation>();
        skeleton->m_skeletonDataName = "boss-1-shot";
        skeleton->m_animationName = "fx_enemi";
        skeleton->m_loop = false;
        shot->m_spine = skeleton;
        engine::GameObject& blast = engine::GameObject::Create("explosion", &go.transform());
        blast.SetActive(false);
        shot->m_effectExplosion = &blast;
        return go;
    }

    static engine::GameObject& RocketTemplate(engine::GameObject& boss) {
        engine::GameObject& go = engine::GameObject::Create("rocket", &boss.transform());
        go.SetActive(false);
        go.layer = MONSTER_LAYER;
        auto* body = go.AddComponent<engine::Rigidbody2D>();
        body->SetGravityScale(0);
        go.AddComponent<engine::BoxCollider2D>()->SetSize({0.25f, 0.6f});
        auto* rocket = go.AddComponent<game::ObjectBoss1BulletRocket>();
        rocket->m_rigidbody2D = body;
        return go;
    }

    static engine::GameObject& ParabolTemplate(engine::GameObject& boss) {
        engine::GameObject& go = engine::GameObject::Create("parabol", &boss.transform());
        go.SetActive(false);
        go.layer = MONSTER_LAYER;
        auto* body = go.AddComponent<engine::Rigidbody2D>();
        go.AddComponent<engine::BoxCollider2D>()->SetSize({0.6f, 0.25f});
        go.AddComponent<game::ObjectBulletParabol>()->m_rigidbody = body;
        return go;
    }
};

/// The boss test bed with the shipped content: bosses come from their shipped templates.
class ShippedBossTest : public BossTest {
public:
    enemies_test::ShippedContent content;

    /// A shipped boss template at `at`, not started yet (fields set now hold for its set-up).
    template <class B>
    B& MakeBoss(const std::string& address, Vector2 at) {
        engine::GameObject& go = enemies_test::ShippedContentTest::Make(address, at);
        B* boss = go.GetComponent<B>();
        EXPECT_NE(boss, nullptr) << address;
        return *boss;
    }

    /// Removes the arena (bosses, players, floors and what the bosses left) for the next case.
    void ClearArena() {
        for (auto* o : engine::GameObject::FindObjectsOfType<game::ObjectBoss>())
            engine::DestroyImmediate(&o->gameObject());
        for (auto* o : engine::GameObject::FindObjectsOfType<game::ObjectBossChallenge>())
            engine::DestroyImmediate(&o->gameObject());
        for (auto* o : engine::GameObject::FindObjectsOfType<game::Player>())
            engine::DestroyImmediate(&o->gameObject());
        for (engine::GameObject* go : engine::GameObject::FindGameObjectsWithTag("ground"))
            engine::DestroyImmediate(go);
        for (engine::GameObject* go : engine::GameObject::FindGameObjectsWithTag("wall")) engine::DestroyImmediate(go);
        calls.clear();
        played.clear();
    }

    /// A boss spawner of one group of `count` inert minions tagged "minion" at `node`.
    static game::ObjectBossSummonMonster& Spawner(Vector2 node, int count) {
        engine::GameObject& go = engine::GameObject::Create("summon");
        go.SetActive(false);
        engine::GameObject& minion = engine::GameObject::Create("minion", &go.transform());
        minion.tag = "minion";
        minion.SetActive(false);
        auto* spawner = go.AddComponent<game::ObjectBossSummonMonster>();
        spawner->summonMonster = {{{&minion}, 0.0f, {{node.x, node.y, 0}}, count}};
        go.SetActive(true);
        return *spawner;
    }
    /// The objects, active in the scene, that carry a `T` (a boss's hands in play, for instance).
    template <class T>
    static std::vector<engine::GameObject*> ActiveObjectsWith() {
        std::vector<engine::GameObject*> out;
        for (auto* component : engine::GameObject::FindObjectsOfType<T>())
            if (component->gameObject().activeInHierarchy()) out.push_back(&component->gameObject());
        return out;
    }
    static size_t ActiveMinions() {
        size_t n = 0;
        for (engine::GameObject* go : engine::GameObject::FindGameObjectsWithTag("minion"))
            if (go->activeInHierarchy()) ++n;
        return n;
    }
};

/// The shipped-content test bed for the challenge bosses: a floor whose top is y = 0, the player
/// grounded at `hero`, the kills reported to the challenge mode counted.
class ChallengeBossTest : public ShippedBossTest {
public:
    ChallengeBossTest() {
        On(game::ChallengeController::onUpdateMonstersEvent, [this](int) { ++kills; });
    }

    int kills = 0;

    /// A shipped challenge boss template at `at`, through its first frame, its animations recorded;
    /// the player on `heroLayer` from its start (its hurts switch it back to that layer).
    template <class B>
    B& Arena(const std::string& address, Vector2 at = {6, 1.5f}, Vector2 hero = {-1, 0.65f}, int heroLayer = 0) {
        Floor();
        GroundedHero(hero).gameObject().layer = heroLayer;
        B& boss = MakeBoss<B>(address, at);
        Frames(1);
        RecordAnimations(*boss.spine);
        return boss;
    }
    /// Raises the boss's key and runs its intro to its end.
    void Wake(game::ObjectBossChallenge& boss, bool on = true) {
        game::GameController::DoTrigger(boss.keyActive, on);
        Step(boss.timeZoom + boss.AnimationLength(boss.animWin) + boss.timeZoom + 0.05);
    }
    /// Wakes the boss and starts play, as the challenge HUD does at the intro's end.
    void WakeAndPlay(game::ObjectBossChallenge& boss) {
        Wake(boss);
        game::GameController::ReadyPlay();
        played.clear();
    }
    static void StopPlayer() { game::GameController::stopPlayerEvent.Invoke(false); }
    static void Revive() { game::GameController::loadSavePointEvent.Invoke(std::nullopt); }
    /// The animation playing on track 0 of the boss's skeleton.
    static std::string Current(const game::ObjectBossChallenge& boss) {
        const engine::AnimationState* state = boss.spine ? boss.spine->state() : nullptr;
        const engine::TrackEntry* entry = state ? state->GetCurrent(0) : nullptr;
        return entry ? entry->animationName() : std::string();
    }
};

/// A shipped challenge boss `B` whose attacks raise hands out of the floor (objects that carry a
/// `Hand`, kept in the boss's m_bullet while in play), in the default arena: the boss at (6, 1.5),
/// the player grounded at (-1, 0.65).
template <class B, class Hand>
class ChallengeHandBossTest : public ChallengeBossTest {
public:
    explicit ChallengeHandBossTest(std::string address) : m_address(std::move(address)) {}

    B& Arena() { return ChallengeBossTest::Arena<B>(m_address); }
    static std::vector<engine::GameObject*> Hands() { return ActiveObjectsWith<Hand>(); }
    /// Before its key has started it, a stop and a revive leave the boss alone: a hand in its list
    /// stays there and the boss stays idle.
    void ExpectStopAndReviveIgnoredBeforeStart(B& boss) {
        engine::GameObject& stray = engine::GameObject::Create("stray-hand");
        boss.m_bullet.emplace_back(stray);
        StopPlayer();
        Revive();
        Frames(1);
        EXPECT_EQ(boss.m_bullet.size(), 1u) << "not started: nothing changes";
        EXPECT_EQ(boss.m_state, B::State::Idle);
        boss.m_bullet.clear();
        engine::DestroyImmediate(&stray);
    }

private:
    std::string m_address;
};

}  // namespace bosses_test
