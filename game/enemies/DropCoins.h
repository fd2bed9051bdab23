#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/frame/GameplayTypes.h"

namespace game {

class CoinDropEffect;

/// A chest's coin fountain: asked once, it throws coin / piece coins, one per frame, each worth
/// piece level coins, up (or down) from 1.5 above itself; each collects itself 1.5 s after its
/// throw unless the player takes it first. The coins live under the fountain: should it be
/// destroyed first, the coins still owed are credited then, so none is lost.
class DropCoins final : public engine::Behaviour {
    ENGINE_COMPONENT(DropCoins)

    static constexpr float SPAWN_HEIGHT = 1.5f;
    static constexpr float FORCE_X = 150.0f;
    static constexpr float FORCE_Y_MIN = 300.0f;
    static constexpr float FORCE_Y_MAX = 600.0f;
    static constexpr float SELF_COLLECT_SECONDS = 1.5f;

    /// The coin template cloned for each coin thrown.
    engine::Ref<engine::GameObject> m_objectCoin;
    /// Throws the coins upwards (false: downwards).
    bool m_pushUp = true;
    int m_coins = 0;
    int m_pieceCoin = 1;
    int m_dircetion = 1;
    bool m_done = false;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;
    void OnApplicationQuit() override;

    void Drop(int coin, int piece);
    /// The coins of a drop: coin / piece, none for a piece of 0 or less.
    static int CoinCount(int coin, int piece);

private:
    engine::Routine IWait();
    engine::Routine IDelayDestroyRB(engine::Ref<CoinDropEffect> coin);
    void OnQuit(QuitGameReason reason);
    /// Coins thrown so far.
    int m_thrown = 0;
    bool m_quitting = false;
};

}  // namespace game
