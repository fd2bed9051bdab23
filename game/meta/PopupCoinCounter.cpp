#include "game/meta/PopupCoinCounter.h"

#include "game/frame/GameUtils.h"
#include "game/frame/MainController.h"
#include "game/frame/MainModel.h"

namespace game {

void PopupCoinCounter::Show(engine::Ref<engine::Text> text) {
    Hide();
    m_text.Attach(
        std::move(text), [](int coins) { return GameUtils::CoinToString(coins); }, false);
    MainController::updateCoinEvent.Add(this, &PopupCoinCounter::OnUpdateCoin);
    MainController::updateCoinFakeEvent.Add(this, &PopupCoinCounter::OnUpdateFakeCoin);
    m_listening = true;
    MainController::UpdateCoin(0);
    m_text.Set(MainModel::totalCoin);
}

void PopupCoinCounter::Hide() {
    m_text.Stop();
    if (!m_listening) return;
    m_listening = false;
    MainController::updateCoinEvent.Remove(this, &PopupCoinCounter::OnUpdateCoin);
    MainController::updateCoinFakeEvent.Remove(this, &PopupCoinCounter::OnUpdateFakeCoin);
}

// The counted value follows the written total, so a fly-in after a purchase counts on from
// what the player sees.
void PopupCoinCounter::OnUpdateCoin(int total) { m_text.Set(total); }

void PopupCoinCounter::OnUpdateFakeCoin(int shownTotal) { m_text.CountTo(shownTotal, COUNT_SECONDS); }

}  // namespace game
