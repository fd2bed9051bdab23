/*
 * Shows the level and coin boards as two tabs. Choosing a tab asks LeaderBoardManager for that
 * board, and the answer comes back through the static rankEvent, to which the popup listens only
 * while enabled. OnRank writes the player's own line at once and leaves the rows to a coroutine
 * that adds them over several frames.
 */
#include "game/services/PopupLeaderBoard.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Wait.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/frame/GameConstant.h"
#include "game/frame/GameExtension.h"
#include "game/frame/MainController.h"
#include "game/frame/SoundManager.h"
#include "game/services/LeaderBoardManager.h"

namespace game {

namespace {
// Lets callers pass the result of Get() directly; a null text is skipped.
void SetText(engine::Text* text, const std::string& value) {
    if (text) text->SetText(value);
}
}  // namespace

void PopupLeaderBoard::Fields(engine::FieldVisitor& v) {
    v.Field("m_tabLevel", m_tabLevel);
    v.Field("m_tabCoin", m_tabCoin);
    v.Field("m_levelContainer", m_levelContainer);
    v.Field("m_coinContainer", m_coinContainer);
    v.Field("m_levelItem", m_levelItem);
    v.Field("m_coinItem", m_coinItem);
    v.Field("m_toggleLevel", m_toggleLevel);
    v.Field("m_toggleCoin", m_toggleCoin);
    v.Field("m_myRank", m_myRank);
    v.Field("m_myValue", m_myValue);
    v.Field("m_loading", m_loading);
}

void PopupLeaderBoard::Awake() {
    // Handlers are registered under text names, so renaming a method does not change the name its
    // message is sent under.
    Messages("LevelToggleOnclick", &PopupLeaderBoard::LevelToggleOnclick);
    Messages("CoinToggleOnclick", &PopupLeaderBoard::CoinToggleOnclick);
    Messages("CloseOnclick", &PopupLeaderBoard::CloseOnclick);
}

void PopupLeaderBoard::OnEnable() {
    LeaderBoardManager::rankEvent.Add(this, &PopupLeaderBoard::OnRank);
    SetText(m_myRank.Get(), "0");
    SetText(m_myValue.Get(), "0");
    // Opens on the level tab. If the toggle is already on, switching it on would change nothing,
    // so the tab is shown directly; otherwise SetIsOn makes the change and notifies.
    if (engine::Toggle* level = m_toggleLevel.Get()) {
        if (level->isOn()) {
            ShowTab(LeaderBoard::Level);
        } else {
            level->SetIsOn(true);
        }
    }
}

void PopupLeaderBoard::OnDisable() {
    LeaderBoardManager::rankEvent.Remove(this, &PopupLeaderBoard::OnRank);
    // Both toggles are reset silently, because a notification here could run the click handlers
    // while the popup is closing. The next OnEnable then finds the level toggle off.
    if (engine::Toggle* level = m_toggleLevel.Get()) level->SetIsOnWithoutNotify(false);
    if (engine::Toggle* coin = m_toggleCoin.Get()) coin->SetIsOnWithoutNotify(false);
    StopAllCoroutines();
}

void PopupLeaderBoard::LevelToggleOnclick() {
    // The message also arrives when a toggle goes off, so the state is checked and only the tab
    // being switched on loads its board.
    if (engine::Toggle* toggle = m_toggleLevel.Get(); toggle && toggle->isOn()) ShowTab(LeaderBoard::Level);
}

void PopupLeaderBoard::CoinToggleOnclick() {
    if (engine::Toggle* toggle = m_toggleCoin.Get(); toggle && toggle->isOn()) ShowTab(LeaderBoard::Coin);
}

void PopupLeaderBoard::ShowTab(LeaderBoard type) {
    GameExtension::SetActive(m_loading.Get(), true);
    GameExtension::SetActive(m_tabLevel.Get(), type == LeaderBoard::Level);
    GameExtension::SetActive(m_tabCoin.Get(), type == LeaderBoard::Coin);
    if (LeaderBoardManager* manager = LeaderBoardManager::api.Get()) manager->LoadBoard(type);
}

void PopupLeaderBoard::CloseOnclick() {
    SoundManager::PlaySound(GameConstant::AUDIO_CLICK);
    MainController::ClosePopup(PopupType::LeaderBoard);
}

void PopupLeaderBoard::OnRank(LeaderBoard type, const std::optional<RankResponse>& data) {
    // The popup has no tab for the skin order, so such a board is ignored before it can disturb a
    // running fill.
    if (type != LeaderBoard::Level && type != LeaderBoard::Coin) return;
    // Stops an earlier fill that may still be adding rows; otherwise two fills could mix their
    // rows in one container.
    StopAllCoroutines();
    StartCoroutine(IFill(type, data));
    if (!data) return;
    SetText(m_myRank.Get(), std::to_string(data->current_user.rank));
    const UserDataInfo& own = data->current_user.criteria;
    SetText(m_myValue.Get(), std::to_string(type == LeaderBoard::Coin ? own.coin : own.level));
}

// Takes the board by value, since the event passes a reference and this coroutine goes on reading
// it in later frames.
engine::Routine PopupLeaderBoard::IFill(LeaderBoard type, std::optional<RankResponse> data) {
    co_await engine::WaitFrames(1);
    const bool coin = type == LeaderBoard::Coin;
    engine::Transform* container = coin ? m_coinContainer.Get() : m_levelContainer.Get();
    if (!container) co_return;
    // Goes from the last child to the first, so the remaining indexes stay valid even if a child
    // leaves the list during the loop.
    for (int i = container->childCount() - 1; i >= 0; --i) engine::Destroy(&container->GetChild(i)->gameObject());
    if (!data) co_return;
    const int ownRank = data->current_user.rank;
    for (const RankInfo& row : data->top_users) {
        engine::GameObject* item = coin ? m_coinItem.Get() : m_levelItem.Get();
        // Item and container are fetched again for each row, because either may have been
        // destroyed during the one-frame wait below.
        container = coin ? m_coinContainer.Get() : m_levelContainer.Get();
        if (!item || !container) co_return;
        engine::GameObject* copy = engine::Instantiate(*item, container, false);
        copy->SetActive(true);
        // The player's row is found by rank, not by user id: with an own rank of 7, the row ranked
        // 7 gets the OWN_ROW colour and the name "You".
        const bool own = row.rank == ownRank;
        const engine::Color colour = own ? OWN_ROW : engine::Color::white();
        auto fill = [copy, colour](const char* child, const std::string& value) {
            // The item's texts are found by child name; a child that is missing or has no Text is
            // skipped, and the other columns are still filled.
            engine::Transform* at = copy->transform().Find(child);
            auto* text = at ? at->gameObject().GetComponent<engine::Text>() : nullptr;
            if (!text) return;
            text->SetText(value);
            text->SetColor(colour);
        };
        fill("rank", std::to_string(row.rank));
        fill("name", own ? "You" : row.name);
        fill(coin ? "coin" : "level", std::to_string(coin ? row.criteria.coin : row.criteria.level));
        // Creates one row per frame, which spreads the cost of a long list; 50 rows take about 50
        // frames.
        co_await engine::WaitFrames(1);
    }
    // The loading mark goes off only after the last row has been added.
    GameExtension::SetActive(m_loading.Get(), false);
}

}  // namespace game
