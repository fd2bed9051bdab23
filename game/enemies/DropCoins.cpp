/*
 * Throws a coin fountain from one coroutine, a coin per frame, and starts a second coroutine for
 * each coin that collects it if nobody has by then. The coins are parented to the fountain and the
 * copies made are counted, so OnDestroy can work out what is still unpaid from the count and from
 * its remaining children. Leaving the level or quitting sets a flag that skips this last payment.
 */
#include "game/enemies/DropCoins.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/core/GameController.h"
#include "game/enemies/CoinDropEffect.h"

namespace game {

void DropCoins::Fields(engine::FieldVisitor& v) {
    v.Field("m_objectCoin", m_objectCoin);
    v.Field("m_pushUp", m_pushUp);
}

void DropCoins::Awake() {
    m_dircetion = m_pushUp ? 1 : -1;
    GameController::quitEvent.Add(this, &DropCoins::OnQuit);
}

// Whole coins only: 23 in pieces of 5 gives 4 coins. The check on piece also keeps the division
// away from zero.
int DropCoins::CoinCount(int coin, int piece) { return piece > 0 && coin > 0 ? coin / piece : 0; }

void DropCoins::Drop(int coin, int piece) {
    if (m_done) return;
    m_done = true;
    m_coins = coin;
    m_pieceCoin = piece;
    StartCoroutine(IWait());
}

engine::Routine DropCoins::IWait() {
    const int n = CoinCount(m_coins, m_pieceCoin);
    for (int i = 0; i < n; ++i) {
        if (const engine::GameObject* original = m_objectCoin.Get()) {
            if (engine::GameObject* copy = engine::Instantiate(*original, &transform(), false)) {
                // Counted only once a copy exists, so a coin whose copy could not be made still
                // shows up as owed in OnDestroy.
                ++m_thrown;
                auto* coin = copy->GetComponent<CoinDropEffect>();
                if (coin) coin->m_quantity = m_pieceCoin;
                const engine::Vector3 at = transform().position() + engine::Vector3(0.0f, SPAWN_HEIGHT, 0.0f);
                copy->transform().SetPosition(at);
                copy->SetActive(true);
                auto* body = copy->GetComponent<engine::Rigidbody2D>();
                if (!body) body = copy->AddComponent<engine::Rigidbody2D>();
                body->SetPosition({at.x, at.y});
                const float x = engine::Random::Range(-FORCE_X, FORCE_X);
                const float y = engine::Random::Range(FORCE_Y_MIN, FORCE_Y_MAX);
                body->AddForce({x, y * static_cast<float>(m_dircetion)});
                if (coin) StartCoroutine(IDelayDestroyRB(engine::Ref<CoinDropEffect>(coin)));
            }
        }
        co_await engine::NextFrame();
    }
}

engine::Routine DropCoins::IDelayDestroyRB(engine::Ref<CoinDropEffect> coin) {
    co_await engine::WaitSeconds(SELF_COLLECT_SECONDS);
    // The coin may have been destroyed or collected during the wait, so it is looked up again
    // through the Ref and its stop flag is tested.
    CoinDropEffect* live = coin.Get();
    if (!live || live->m_stop) co_return;
    if (auto* body = live->GetComponent<engine::Rigidbody2D>()) engine::Destroy(body);
    live->DoTrigger();
}

// Coins collected so far were credited one by one; whatever the drop still owes is credited
// here, so a fountain destroyed early (its chest goes 2.5 s after the drop) loses no coin. Not
// when the level is being left.
void DropCoins::OnDestroy() {
    GameController::quitEvent.Remove(this, &DropCoins::OnQuit);
    if (!m_done || m_quitting) return;
    // Owed are the coins not yet thrown plus those thrown but not collected. With 50 coins in
    // pieces of 5, 6 thrown and 2 of them still uncollected, that is 10 - 6 + 2 = 6 coins,
    // credited as 30.
    int owed = CoinCount(m_coins, m_pieceCoin) - m_thrown;
    for (int i = 0; i < transform().childCount(); ++i) {
        engine::GameObject& child = transform().GetChild(i)->gameObject();
        // The template can itself be a child of the fountain; it was never thrown and must not be
        // paid for.
        if (&child == m_objectCoin.Get()) continue;
        const CoinDropEffect* coin = child.GetComponent<CoinDropEffect>();
        if (coin && !coin->m_stop) ++owed;
    }
    if (owed > 0) GameController::UpdateCoin(owed * m_pieceCoin);
}

void DropCoins::OnQuit(QuitGameReason /*reason*/) { m_quitting = true; }

void DropCoins::OnApplicationQuit() { m_quitting = true; }

}  // namespace game
