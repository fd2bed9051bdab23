#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/enemies/MonsterSpawned.h"

namespace engine {
class CircleCollider2D;
}

namespace game {

/// Holds monsters placed in the level, hidden from the start. When the player enters its zone
/// (or a spawn queue says "Active") it brings them in row by row: a spawn effect, half a second
/// later the monster grows in over 0.25 s, and it starts acting 1 s after its row began. Once
/// every monster of its rows is gone, it raises its key on the trigger bus.
class ObjectSpawnMonster final : public engine::Behaviour {
    ENGINE_COMPONENT(ObjectSpawnMonster)

    static constexpr float EFFECT_LEAD = 0.5f;
    static constexpr float GROW_SECONDS = 0.25f;
    static constexpr float ACT_DELAY = 0.5f;
    static constexpr float WATCH_INTERVAL = 1.0f;

    /// Radius of the zone the player enters to start the spawning (units).
    float _radius = 5.0f;
    /// The trigger key raised once every spawned monster is gone.
    std::string m_keyTrigger;
    /// The rows of monsters brought in, first to last.
    std::vector<MonsterSpawned> _monsters;
    /// The zone's circle; its radius is `_radius`.
    engine::Ref<engine::CircleCollider2D> _collider;
    /// The effect shown where each monster comes in.
    engine::Ref<engine::GameObject> m_effectSpawn;
    bool m_active = false;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    const std::vector<MonsterSpawned>& monster() const { return _monsters; }
    /// Hides every row's monster.
    void Init();
    /// Starts spawning, once.
    void Active();
    void AdjustRange();
    /// True while any monster the spawner brought in still exists (hidden, alive or dying):
    /// its rows' monsters and, once they split, their offspring.
    bool AnyMonsterLeft() const;

    /// The objects a spawner waits for: its rows' monsters, and the offspring of those that split
    /// as they are found. Shared by the spawner and its end watch, which outlives it.
    using Watched = std::vector<engine::Ref<engine::GameObject>>;
    /// Adds the offspring of every watched monster that will split; true while any watched object
    /// exists.
    static bool Sweep(Watched& watched);

private:
    engine::Routine ISpawn();
    engine::Routine ISpawnRow(MonsterSpawned row);
    static engine::Routine IWatchEnd(std::shared_ptr<Watched> watched, std::string key);

    std::shared_ptr<Watched> m_watched;
};

}  // namespace game
