#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/anim/BoneRef.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "game/bosses/BossFlyer.h"
#include "game/bosses/ObjectBoss.h"

namespace engine {
class Collider2D;
class Collision2D;
class Rigidbody2D;
class Transform;
}  // namespace engine

namespace game {

class ObjectBossSummonMonster;

/// The sixth main boss: a heavy flying machine. It takes off, flies a path between the two walls
/// of its arena dropping bombs in bursts, and lands again. While its health is above its angry
/// ratio a landing releases acid minions; at or below it (its animations take their
/// "_overheated" variants) it flies shorter paths and every landing is a laser attack: a stomp
/// that sends fire trails along the ground to both sides and a volley of three laser shots along
/// its facing. Damage fills the power gauge; with a full gauge the next flight ends in the mega
/// attack: an unhurtable charge along the ground at the player, a quick volley and a release of
/// acid shooters.
///
/// Its front is +x: it faces by the sign of its x scale (toward its flight while flying, toward
/// the player otherwise). A stop or a revive leaves the chase: no chasing, no speed, no
/// after-image; a full gauge stays armed for the next flight.
class ObjectBoss6 : public BossFlyer<ObjectBoss> {
    ENGINE_COMPONENT(ObjectBoss6)

    enum class State { Idle = 0, Stun = 1, Fly = 2, Fire = 3, Summon = 4, Mega = 5, Dead = 6 };

    static constexpr const char* ANIM_IDLE_OVERHEATED = "idle_overheated";
    static constexpr const char* ANIM_RUN = "run";
    static constexpr const char* ANIM_HIT_MIX = "hit_mix";
    static constexpr const char* ANIM_DEAD = "dead";
    static constexpr const char* DAMAGE_SOURCE = "5-object-boss-6";

    static constexpr float HIT_MIX_OUT = 0.1f;
    static constexpr double MEGA_VOLLEY_PAUSE = 0.2;
    static constexpr float MEGA_SIDE_SHORT = 2.0f;
    static constexpr double MEGA_APPROACH = 1.0;
    static constexpr float DEAD_SHAKE_SHARE = 0.65f;
    static constexpr double TRAIL_LIVE = 0.1;
    static constexpr double TRAIL_HIDE_STEP = 0.5;
    static constexpr double TRAIL_LINGER = 1.0;
    /// Longest a charge may take to reach the player or a wall.
    static constexpr float CHARGE_LIMIT = 6.0f;

    // Editor fields (besides the flying machine's own).
    /// Damage that fills the gauge and arms the mega attack; 0 or less means no gauge.
    float m_powerSummon = 0.0f;
    /// Distance to the player at which the mega charge stops, units.
    float m_megaChaseDistance = 3.0f;
    /// Speed of the mega charge, units/s.
    float m_chaseSpeed = 10.0f;
    /// The after-image, on only during the mega attack.
    engine::Ref<engine::GameObject> m_ghosting;
    /// Spawner of the acid monsters called in when a flight of the boss not yet angry ends.
    engine::Ref<ObjectBossSummonMonster> m_acidSpawner;
    /// Spawner of the acid shooters called in at the end of the mega attack.
    engine::Ref<ObjectBossSummonMonster> m_acidShootSpawner;
    /// Clip name of each summon.
    std::string m_audioSpawn = "boss_spawn";
    /// Clip names of the laser shots, played in turn.
    std::vector<std::string> m_audioShoots{"boss_shoot"};
    /// Clip name of the stomp before each shot of a volley.
    std::string m_audioStomp = "boss_stomp";

    State m_state = State::Idle;
    /// The gauge is full: the next flight ends in the mega attack.
    bool m_isMegaAngry = false;
    bool m_chasing = false;
    int m_chaseDirection = 1;
    int m_countFireLaser = 0;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    void FixedUpdate() override;
    engine::Routine IHurt() override;
    void Dead() override;
    void OnResetSavePoint(std::optional<engine::Vector2> position) override;
    void OnFinish(bool isFinish) override;
    void Init() override;
    void OnAnimStartEvent(engine::TrackEntry& entry, const engine::SkeletonEvent& event) override;
    float powerThreshold() const override { return m_powerSummon; }

    bool dead() const override { return isDead() || deathRun() || m_state == State::Dead; }
    /// Arms the mega attack for the next flight.
    void Angry() { m_isMegaAngry = true; }
    /// The next flight ends in the mega attack: armed by hand or by a full gauge.
    bool megaArmed() const { return m_isMegaAngry || powerFull(); }
    void SummonAcid();
    void SummonAcidShoot();

    // Landings.
    engine::Routine ISpawnAcid();
    engine::Routine ISpawnAcidShoot();
    engine::Routine IFire() override;
    engine::Routine IMoveToPlayer(engine::Vector3 leftPoint, engine::Vector3 rightPoint);

    // Stomp and trails.
    engine::Routine IStomp();
    engine::Routine IShowTrail();
    engine::Routine IHideTrail();

protected:
    bool CanBeHurt() const override;
    void EnterIdle() override { m_state = State::Idle; }
    void EnterFlight() override { m_state = State::Fly; }
    bool flying() const override { return m_state == State::Fly; }
    /// A flight that ends in the mega attack is not cut short.
    bool CutsFlightShort() const override { return angry() && !megaArmed(); }
    void OnFlightEnd(engine::Vector3 leftPoint, engine::Vector3 rightPoint) override;
    void OnVolleyShot() override;
    void PlayLaserSound() override;
    const char* damageSource() const override { return DAMAGE_SOURCE; }

private:
    void OnAnimComplete(engine::TrackEntry& entry);
    void Ghost(bool on);
    /// Ends the charge: no chasing, no speed.
    void LeaveChase();
    /// Stops everything the fight runs (sequences, tweens, trails, the charge, the after-image).
    void StopEverything();

    bool m_subscribed = false;
};

}  // namespace game
