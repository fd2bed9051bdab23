#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/CancellationTokenSource.h"
#include "engine/core/Ref.h"

namespace game {

/// Throws a dead monster's coins: asked once, it makes that many copies of its coin template a
/// frame later, each worth m_piece level coins, above itself and throws each with a random push.
class DropCoinMonster final : public engine::Behaviour {
    ENGINE_COMPONENT(DropCoinMonster)

    /// Where the coins appear, above the dropper.
    static constexpr float SPAWN_HEIGHT = 1.5f;
    static constexpr float FORCE_X = 200.0f;
    static constexpr float FORCE_Y_MIN = 200.0f;
    static constexpr float FORCE_Y_MAX = 450.0f;

    /// The coin template cloned for each coin dropped.
    engine::Ref<engine::GameObject> m_objectCoin;
    /// Coins each dropped coin is worth.
    int m_piece = 5;
    int m_coins = 2;
    bool m_opened = false;
    engine::CancellationTokenSource m_asyncCanceller;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;

    /// Drops `coin` coins; a dropper drops once, whatever the count.
    void Drop(int coin);
    /// Arms the dropper again.
    void OnInit();

private:
    engine::Routine CreateCoin();
};

}  // namespace game
