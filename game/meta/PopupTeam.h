#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/meta/PopupCoinCounter.h"

namespace engine {
class Text;
}

namespace game {

/// The teams popup: the coin total over the tab of teams.
class PopupTeam : public engine::Behaviour {
    ENGINE_COMPONENT(PopupTeam)

public:
    /// The coin counter.
    engine::Ref<engine::Text> m_textCoin;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void CloseOnclick();

    const PopupCoinCounter& coinCounter() const { return m_coinCounter; }

private:
    PopupCoinCounter m_coinCounter;
};

}  // namespace game
