#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

class DropCoins;

/// Joins a level chest to its coin fountain: when the chest on this object releases its coins,
/// the fountain m_dropCoins throws them.
class ChestCoinFountain final : public engine::Behaviour {
    ENGINE_COMPONENT(ChestCoinFountain)

    /// The fountain that throws the chest's coins (the first one below when not set).
    engine::Ref<DropCoins> m_dropCoins;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;

private:
    void OnDropCoins(int coin, int piece);
};

}  // namespace game
