/*
 * Opens and closes the quit warning on button messages and, when the player confirms, leaves the
 * level. The text is rebuilt from the remote price at each opening, so a changed price shows up
 * the next time the warning opens.
 */
#include "game/modes/play/PanelWarningQuitLevel.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/GameController.h"
#include "game/frame/GameConstant.h"
#include "game/frame/GameExtension.h"
#include "game/frame/MainModel.h"
#include "game/frame/RemoteConfig.h"
#include "game/frame/SoundManager.h"

namespace game {

void PanelWarningQuitLevel::Fields(engine::FieldVisitor& v) {
    v.Field("m_textDescription", m_textDescription);
    v.Field("m_panel", m_panel);
}

void PanelWarningQuitLevel::Awake() {
    Messages("OpenOnClick", &PanelWarningQuitLevel::OpenOnClick);
    Messages("CloseOnClick", &PanelWarningQuitLevel::CloseOnClick);
    Messages("HomeOnclick", &PanelWarningQuitLevel::HomeOnclick);
}

// The sign of the price picks the text: zero means an ad, a negative price means free, and 300
// gives a text ending in "300 coins".
std::string PanelWarningQuitLevel::Description(int costCoin) {
    if (costCoin == 0) return TEXT_WATCH_AD;
    if (costCoin < 0) return TEXT_FREE;
    std::string text = TEXT_PAY_COINS;
    // TEXT_PAY_COINS has to keep its {0} mark: without it find returns npos and replace throws.
    text.replace(text.find("{0}"), 3, std::to_string(costCoin));
    return text;
}

void PanelWarningQuitLevel::Show(bool shown) { GameExtension::SetActive(m_panel, shown); }

void PanelWarningQuitLevel::OpenOnClick() {
    SoundManager::PlaySound(GameConstant::AUDIO_CLICK);
    Show(true);
    if (engine::Text* text = m_textDescription.Get()) text->SetText(Description(RemoteConfig::costCoinAutoFire));
}

void PanelWarningQuitLevel::CloseOnClick() {
    SoundManager::PlaySound(GameConstant::AUDIO_CLICK);
    Show(false);
}

void PanelWarningQuitLevel::HomeOnclick() {
    SoundManager::PlaySound(GameConstant::AUDIO_CLICK);
    Show(false);
    MainModel::canRivive = true;
    MainModel::CompleteLevelTryWeapon();
    // Comes before the coins are cleared, so code run by this call still sees the run's amount.
    GameController::QuitLevel();
    // The warning told the player the run is not kept: its coins go with it.
    MainModel::levelCoin = 0;
}

}  // namespace game
