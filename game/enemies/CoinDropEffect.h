#pragma once

#include <string>

#include "game/enemies/CoinMonster.h"

namespace game {

/// A coin of a chest's fountain: the monster coin's twin, but with no time limit of its own (the
/// fountain collects it), settling only on "ground" one second after landing, and keeping its
/// body while it follows the magnet.
class CoinDropEffect final : public CoinMonster {
    ENGINE_COMPONENT(CoinDropEffect)

    static constexpr float SETTLE_SECONDS = 1.0f;

protected:
    bool Expires() const override { return false; }
    bool SettlesOn(const std::string& tag) const override;
    bool KeepsBodyOnMagnet() const override { return true; }
    engine::Routine DelayRemoveRb() override;
};

}  // namespace game
