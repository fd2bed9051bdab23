#pragma once

#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "game/bosses/SummonMonster.h"
#include "game/enemies/MonsterSpawned.h"

namespace engine {
class Transform;
}

namespace game {

/// The minion spawner of the bosses' summon attacks. It prepares a batch of inactive minions
/// (each group's templates in turn, all of a group at one of its nodes, under the spawner's
/// parent) and releases it on ActiveMonster: each minion's spawn effect shows after its group's
/// wait, the minion grows from nothing 1 s later and starts acting 0.5 s after that. The next
/// batch is prepared once a release ends. The owning boss sets isDead when it dies, which ends
/// preparing and releasing.
class ObjectBossSummonMonster final : public engine::Behaviour {
    ENGINE_COMPONENT(ObjectBossSummonMonster)

    static constexpr double FIRST_WAIT = 0.5;
    static constexpr double READY_WAIT = 1.0;
    static constexpr double EFFECT_WAIT = 1.0;
    static constexpr float GROW_SECONDS = 0.25f;
    static constexpr double ENABLE_WAIT = 0.5;

    // Editor fields.
    /// A batch is placed and waits: the next summon calls it in (cleared at wake and at each summon).
    bool isReady = false;
    /// The boss is dead: no batch is prepared and a running summon stops (cleared at wake).
    bool isDead = false;
    /// The spawn groups; each batch places every group's minions at one of its positions.
    std::vector<SummonMonster> summonMonster;
    /// Effect template copied at each minion as it appears.
    engine::Ref<engine::GameObject> m_effectSpawn;

    engine::Ref<engine::Transform> m_parent;
    bool m_isStop = false;
    int m_maxSummon = 0;
    std::vector<MonsterSpawned> m_monsters;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void Start() override;

    /// Releases the prepared batch; does nothing while none is ready.
    void ActiveMonster();
    std::vector<engine::Vector3> GetSpawnPosition(int index) const;
    void UpdateSpawnPosition(engine::Vector3 value, int indexParent, int indexChild);

    /// A uniformly random node, or the origin when there is none.
    static engine::Vector3 GetPosition(const std::vector<engine::Vector3>& nodes);
    MonsterSpawned SpawnMonster(const engine::GameObject& objMonster, engine::Vector3 position, float timeSpawn);

private:
    engine::Routine IStart();
    /// Prepares a batch. Run on the shared host it holds the spawner only by a Ref.
    static engine::Routine IReadyMonster(engine::Ref<ObjectBossSummonMonster> spawner);
    engine::Routine ISpawn(std::function<void()> onComplete);
    engine::Routine ICreate(MonsterSpawned row);
    void PrepareBatch();
};

}  // namespace game
