/*
 * Switches the store between three skin pages and keeps the coin counter live while it is enabled.
 * The toggle handlers arrive by message name and lead to ShowTab, which hands the page and label
 * pairs to MetaUi with the index to open. Disabling stops the counter and updates the model's
 * record of the store visit.
 */
#include "game/meta/PopupStore.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/frame/MainController.h"
#include "game/frame/MainModel.h"
#include "game/frame/PopupType.h"
#include "game/meta/MetaUi.h"

namespace game {

void PopupStore::Fields(engine::FieldVisitor& v) {
    v.Field("m_tabPremiumSkins", m_tabPremiumSkins);
    v.Field("m_tabCoinSkins", m_tabCoinSkins);
    v.Field("m_tabRescueSkin", m_tabRescueSkin);
    v.Field("m_textPremiumSkins", m_textPremiumSkins);
    v.Field("m_textCoinSkins", m_textCoinSkins);
    v.Field("m_textRescueSkins", m_textRescueSkins);
    v.Field("m_activeColor", m_activeColor);
    v.Field("m_deactiveColor", m_deactiveColor);
    v.Field("m_textCoin", m_textCoin);
}

void PopupStore::Awake() {
    Messages("TabPremiumSkinOnclick", &PopupStore::TabPremiumSkinOnclick);
    Messages("TabCoinSkinOnclick", &PopupStore::TabCoinSkinOnclick);
    Messages("TabRescueSkinOnclick", &PopupStore::TabRescueSkinOnclick);
    Messages("CloseOnclick", &PopupStore::CloseOnclick);
}

void PopupStore::OnEnable() { m_coinCounter.Show(m_textCoin); }

void PopupStore::OnDisable() {
    m_coinCounter.Hide();
    // Done on disabling and not in CloseOnclick, so that it also happens when the popup is hidden
    // in another way.
    MainModel::UpdateCurrentOpenStore();
}

// The index counts the pairs in the order listed here, so the handlers' 0, 1 and 2 must change
// with that order.
void PopupStore::ShowTab(size_t index) {
    MetaUi::Click();
    MetaUi::ShowTab({{m_tabPremiumSkins, m_textPremiumSkins},
                     {m_tabCoinSkins, m_textCoinSkins},
                     {m_tabRescueSkin, m_textRescueSkins}},
                    index, m_activeColor, m_deactiveColor);
}

void PopupStore::TabPremiumSkinOnclick(bool isOn) {
    if (isOn) ShowTab(0);
}

void PopupStore::TabCoinSkinOnclick(bool isOn) {
    if (isOn) ShowTab(1);
}

void PopupStore::TabRescueSkinOnclick(bool isOn) {
    if (isOn) ShowTab(2);
}

void PopupStore::CloseOnclick() {
    MetaUi::Click();
    MainController::ClosePopup(PopupType::Store);
}

}  // namespace game
