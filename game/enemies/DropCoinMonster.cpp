/*
 * Answers a Drop message by starting one coroutine for each coin asked for; each waits a frame,
 * clones the template beside the dropper and throws the copy with a random push. The coroutines
 * run under the canceller's token, which OnDestroy cancels. The opened flag lets one Drop through
 * until OnInit clears it.
 */
#include "game/enemies/DropCoinMonster.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/enemies/CoinMonster.h"

namespace game {

void DropCoinMonster::Fields(engine::FieldVisitor& v) {
    v.Field("m_objectCoin", m_objectCoin);
    v.Field("m_piece", m_piece);
}

void DropCoinMonster::Awake() {
    Messages("Drop", &DropCoinMonster::Drop);
    Messages("OnInit", &DropCoinMonster::OnInit);
}

void DropCoinMonster::OnDestroy() { m_asyncCanceller.Cancel(); }

void DropCoinMonster::Drop(int coin) {
    if (m_opened) return;
    m_opened = true;
    m_coins = coin;
    for (int i = 0; i < m_coins; ++i) StartCoroutine(CreateCoin(), m_asyncCanceller.Token());
}

void DropCoinMonster::OnInit() { m_opened = false; }

// The copy is made at the next frame's update, as an asynchronous copy would be ready.
engine::Routine DropCoinMonster::CreateCoin() {
    co_await engine::NextFrame();
    const engine::GameObject* original = m_objectCoin.Get();
    if (!original) co_return;
    engine::GameObject* coin = engine::Instantiate(*original, transform().parent(), false);
    if (!coin) co_return;
    if (auto* value = coin->GetComponent<CoinMonster>()) value->m_quantity = m_piece;
    const engine::Vector3 at = transform().position() + engine::Vector3(0.0f, SPAWN_HEIGHT, 0.0f);
    coin->transform().SetPosition(at);
    // Templates kept in a level are inactive; the copy shows once placed.
    coin->SetActive(true);
    auto* body = coin->GetComponent<engine::Rigidbody2D>();
    if (!body) body = coin->AddComponent<engine::Rigidbody2D>();
    // The body gets the same point as the transform, so the two agree before the push is added.
    body->SetPosition({at.x, at.y});
    const float x = engine::Random::Range(-FORCE_X, FORCE_X);
    // The sideways push may go either way, but the vertical one stays between 200 and 450, so it
    // never points down.
    const float y = engine::Random::Range(FORCE_Y_MIN, FORCE_Y_MAX);
    body->AddForce({x, y});
}

}  // namespace game
