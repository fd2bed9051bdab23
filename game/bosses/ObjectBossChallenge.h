#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "game/bosses/BossFight.h"
#include "game/core/ObjectBase.h"

namespace engine {
class Collider2D;
class GameObject;
class SpriteRenderer;
class TrackEntry;
struct SkeletonEvent;
}  // namespace engine

namespace game {

class Player;

/// The base of the bosses of the challenge levels, each a reduced copy of the main boss of its
/// number. Placed under a wave it counts as one of the wave's monsters. It starts when the
/// level's trigger bus carries its key (keyActive): the intro plays (zoom, warning, intro
/// animation, full boss bar) whatever the key's state, and the fight begins with the next play
/// start only when the key was raised on. Until the intro shows it the boss has no colliders (a
/// boss on a dynamic body waits out of the simulation), and hits count only from the intro's
/// end. There are no boost offers, coins, slow motion or staged death: hits count at face value.
///
/// The fight runs as timed sequences started with StartFight; StopFight ends all of them and the
/// tweens of the boss's transform, and a restart stops the running fight first, so a chain never
/// runs twice. The shared hurt step updates the boss bar and runs the death once, from the
/// emptying hit, whether or not a health bar's redraw has already run it. A chain step that
/// waits for an animation to complete is bounded (WaitAnimation), and so is the end of the death.
class ObjectBossChallenge : public ObjectBase {
    ENGINE_COMPONENT(ObjectBossChallenge)

    static constexpr float EFFECT_DEAD_HEIGHT = 0.7f;
    /// Hearing distance of the boss's own sounds (stun, jumps, landings).
    static constexpr float SOUND_RANGE = 10.0f;
    /// Longest a step waits for an animation's completion beyond its length.
    static constexpr float STEP_GRACE_SECONDS = 1.0f;
    static constexpr const char* ANIM_STUN = "stun";
    static constexpr const char* ANIM_DEAD = "dead";
    static constexpr const char* ANIM_HIT_MIX = "hit_mix";
    /// Seconds of the mix out of the hit reaction on track 1.
    static constexpr float HIT_MIX_OUT = 0.1f;

    ObjectBossChallenge();

    // Editor fields.
    /// Trigger key that starts the boss.
    std::string keyActive = "boss";
    /// Damage of contact and of the boss's attacks.
    int bossDamage = 50;
    /// Seconds of the stun that ends each attack chain.
    float timeStun = 5.0f;
    /// Camera zoom the intro zooms to first (a zoom factor).
    float beginZoom = 0.7f;
    /// Seconds of each intro camera zoom and of the wait that follows it.
    float timeZoom = 1.0f;
    /// Camera zoom the intro returns to when it ends (a zoom factor).
    float baseZoom = 1.0f;
    /// The idle animation, looped between attacks and after the intro.
    std::string animIdle = "idle";
    /// The intro animation.
    std::string animWin = "attack_4";
    /// Camera shown from the intro's first zoom until the boss UI appears.
    engine::Ref<engine::GameObject> virtualCamera;
    /// Portrait the boss UI shows when the intro ends.
    engine::Ref<engine::SpriteRenderer> avatar;
    /// Effect shown while the boss is stunned.
    engine::Ref<engine::GameObject> effectStun;
    /// Death effect template, inactive: an active copy is placed at the boss at death.
    engine::Ref<engine::GameObject> effectDead;

    engine::Ref<Player> player;
    /// The state of the last raise of keyActive; play start begins the fight only when true.
    bool stateBoss = false;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;
    void Start() override;
    /// The shared hurt step: ignored once dead and before the first intro has ended (the boss
    /// is not shown, or not yet fighting, before); the hit at face value, the boss bar, the death
    /// (the fight stopped first) when it empties the health, OnHurtAlive otherwise.
    void Hurt(int damage) override;
    /// The challenge death, once: the kill reported to the challenge mode, "boss_dead", the
    /// boss's own hiding (OnDeath), "dead" once and the death effect; the boss object is
    /// destroyed when "dead" completes (or its bound runs out).
    void Dead() override;

    virtual void OnResetSavePoint(std::optional<engine::Vector2> position);
    virtual void OnFinish(bool isFinish);
    /// A trigger of the level: the intro starts when the key is this boss's.
    virtual void OnReady(const std::string& key, bool state);
    /// Play starts: the fight (re)starts when the player is known and the key was raised on.
    virtual void OnReadyPlay();
    virtual void Init() {}
    virtual void OnAnimStartEvent(engine::TrackEntry& entry, const engine::SkeletonEvent& event);
    virtual engine::Routine StartBoss();

    engine::Routine WaitBegin();
    void InitEffectDead();

    /// Length in seconds of an animation of the boss's skeleton (0 when it has none).
    float AnimationLength(const std::string& name) const;
    /// Plays an animation on a track of the boss's skeleton; nullptr without one.
    engine::TrackEntry* PlayAnimation(int track, const std::string& name, bool loop);
    /// True once the death has begun (it runs once).
    bool deathRun() const { return m_deathRun; }

protected:
    /// Starts a sequence of the fight; StopFight ends it.
    engine::CoroutineHandle StartFight(engine::Routine routine);
    /// Ends every fight sequence and the tweens of the boss's transform.
    void StopFight();
    /// Stops the running fight and starts StartBoss anew.
    void RestartFight();
    /// Waits until `animation` completes on the boss's skeleton, for at most its length and
    /// STEP_GRACE_SECONDS; a wait that runs out logs one line and goes on as if it had come.
    engine::Routine WaitAnimation(std::string animation);
    /// Waits until `done` holds, for at most `seconds`; a wait that runs out logs one line and
    /// goes on (a rise or a landing that content or physics keeps from coming).
    engine::Routine WaitBounded(std::function<bool()> done, float seconds, std::string what);
    /// Ends the hit reaction on track 1 with a short mix back to track 0.
    void EndHitMix();
    /// The stun every chain ends in: "boss_stunned" at the boss, the stun effect shown and
    /// `animation` looping on track 0.
    void ShowStun(const std::string& animation = ANIM_STUN);
    void HideStun();
    /// Contact damage: a collider tagged "Player" that carries a Player loses bossDamage, with
    /// `source` and the boss object's name as the damage source.
    void HitPlayer(engine::Collider2D& other, const char* source) const;
    /// Back from the hit reaction: the stun loop when stunned, the idle loop when idle (nothing
    /// once dead, nor in an attack, which goes on).
    void BackFromHit(bool stunned, bool idle);
    /// Destroys every object of the list (hands in play) at once and empties it.
    static void DestroyAll(std::vector<engine::Ref<engine::GameObject>>& objects);
    /// The player's position (the boss's own without a player).
    engine::Vector2 PlayerPosition() const;
    /// A hit that leaves the boss alive: its hit reaction, where its state allows one.
    virtual void OnHurtAlive() {}
    /// A completion on the boss's skeleton (any track).
    virtual void OnAnimComplete(engine::TrackEntry&) {}
    /// The boss's own part of the death, before "dead" plays (colliders off, parts hidden).
    virtual void OnDeath() {}
    /// The death animation has ended: the boss object goes.
    virtual void OnDead();

private:
    void OnSkeletonComplete(engine::TrackEntry& entry);
    /// Switches the colliders of the boss's own object (contact, the player's shots).
    void ShowColliders(bool shown);
    engine::Routine IDeathEnd(float seconds);

    BossFight m_fight;
    /// Completions seen per animation name, for the bounded waits.
    std::map<std::string, int> m_completions;
    bool m_deathRun = false;
    /// The intro has ended once: hits count from then on.
    bool m_introDone = false;
    bool m_subscribed = false;
};

}  // namespace game
