#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "game/enemies/MonsterFlyer.h"

namespace game {

/// The shared body of the path flyers that stop to fire: two frames after it is enabled it
/// flies its path back and forth (one pass in m_moveTime seconds) and fires on the timed cycle;
/// hurts the player on touching its trigger; slows its path to half speed while it reacts to a
/// hit; dies with the flyer death, dropping its coins. With m_autoStart off it waits, unmoving,
/// for StartBehaviour. The kinds differ in their bullet and their damage source.
class MonsterPathShooter : public MonsterFlyer {
public:
    /// Seconds of one pass along the path.
    float m_moveTime = 4.0f;
    /// Speed of the flyer's bullet (units/s).
    float m_bulletSpeed = 5.0f;
    /// Health a bullet takes from the player (points).
    int m_damage = 20;
    /// Direction code handed to each bullet (0 along x, 1 along y, 2 thrown).
    int m_direction = 0;
    /// The bullet's template: an inactive part of the flyer.
    engine::Ref<engine::GameObject> m_bullet;
    /// Drops the flyer's coins at death.
    engine::Ref<DropCoinMonster> m_dropCoinMonster;
    /// Starts flying at once (false: when told to start).
    bool m_autoStart = true;
    /// The path loop and the fire cycle have been started.
    bool m_startBehaviour = false;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    void Dead() override;
    void DOSlowSpeed() override;
    void DoResumeSpeed() override;

    /// Template hook: starts a flyer made with m_autoStart off (once).
    void StartBehaviour();

protected:
    virtual const char* DamageSource() const = 0;
    /// Runs at death after the coins dropped.
    virtual void OnDeathDrops() {}

private:
    engine::Routine IDelayStart();
};

}  // namespace game
