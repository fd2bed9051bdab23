#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

/// The quit warning of the auto-fire pause menu: leaving ends the run, and its text says what a
/// new run will cost by the remote replay price at the moment it opens. Leaving abandons the
/// level without a revive offer and with no result, and the run's coins are forfeit (the home
/// screen pays nothing for it).
class PanelWarningQuitLevel final : public engine::Behaviour {
    ENGINE_COMPONENT(PanelWarningQuitLevel)

public:
    static constexpr const char* TEXT_PAY_COINS =
        "If you exit now, you'll have to <b>restart from the beginning and pay:</b>\n\n{0} coins";
    static constexpr const char* TEXT_WATCH_AD =
        "If you exit now, you'll have to <b>restart from the beginning</b> and pay:\n\nWatch ad to replay";
    static constexpr const char* TEXT_FREE =
        "Your progress <b>will not be saved</b>, and you'll have to <b>start over from the beginning</b> if you "
        "return.";

    /// The warning's text.
    engine::Ref<engine::Text> m_textDescription;
    /// The warning itself, shown over the pause menu (this component's object stays active so
    /// that the menu's button reaches it).
    engine::Ref<engine::GameObject> m_panel;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;

    void OpenOnClick();
    void CloseOnClick();
    void HomeOnclick();

    /// The warning's text for a replay price.
    static std::string Description(int costCoin);

private:
    void Show(bool shown);
};

}  // namespace game
