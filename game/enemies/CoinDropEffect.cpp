/*
 * Lets only ground settle the coin, then drops its body after a fixed wait, with no flight to the
 * player.
 */
#include "game/enemies/CoinDropEffect.h"

#include "game/frame/GameConstant.h"

namespace game {

bool CoinDropEffect::SettlesOn(const std::string& tag) const { return tag == GameConstant::TAG_GROUND; }

engine::Routine CoinDropEffect::DelayRemoveRb() {
    co_await engine::WaitSeconds(SETTLE_SECONDS);
    EndFlightBody();
}

}  // namespace game
