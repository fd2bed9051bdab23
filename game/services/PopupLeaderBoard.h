#pragma once

#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/services/LeaderBoard.h"
#include "game/services/RankResponse.h"

namespace engine {
class GameObject;
class Text;
class Toggle;
class Transform;
}  // namespace engine

namespace game {

/// The two-tab leaderboard popup (by level, by coins). Each time it is shown it listens for
/// boards and switches the level tab on; a tab switched on shows the loading indicator and asks
/// LeaderBoardManager for its board, and the answer fills the tab one row a frame. Without a
/// login nothing answers and the loading indicator stays.
class PopupLeaderBoard : public engine::Behaviour {
    ENGINE_COMPONENT(PopupLeaderBoard)

public:
    /// The colour of the player's own row (a yellow); other rows are white.
    static constexpr engine::Color OWN_ROW{1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f};

    /// The level tab's page, shown while the level board is picked.
    engine::Ref<engine::GameObject> m_tabLevel;
    /// The coin tab's page, shown while the coin board is picked.
    engine::Ref<engine::GameObject> m_tabCoin;
    /// Parent of the level board's rows.
    engine::Ref<engine::Transform> m_levelContainer;
    /// Parent of the coin board's rows.
    engine::Ref<engine::Transform> m_coinContainer;
    /// The level board's row template, outside the containers (children "rank", "name", "level").
    engine::Ref<engine::GameObject> m_levelItem;
    /// The coin board's row template (children "rank", "name" and "coin").
    engine::Ref<engine::GameObject> m_coinItem;
    /// The toggle that picks the level board.
    engine::Ref<engine::Toggle> m_toggleLevel;
    /// The toggle that picks the coin board.
    engine::Ref<engine::Toggle> m_toggleCoin;
    /// The player's own rank (0 until the board answers).
    engine::Ref<engine::Text> m_myRank;
    /// The player's own level or coins, as the open board counts them.
    engine::Ref<engine::Text> m_myValue;
    /// The spinner shown while a board is being fetched.
    engine::Ref<engine::GameObject> m_loading;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    /// The tab toggles' handlers: a toggle switched on shows its tab and asks for its board.
    void LevelToggleOnclick();
    void CoinToggleOnclick();
    void CloseOnclick();

    void OnRank(LeaderBoard type, const std::optional<RankResponse>& data);

private:
    void ShowTab(LeaderBoard type);
    engine::Routine IFill(LeaderBoard type, std::optional<RankResponse> data);
};

}  // namespace game
