#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "game/meta/PopupCoinCounter.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

/// The store: the premium, coin and rescue skins in three tabs, the coin total and the store's
/// character. It opens on the tab it was left on. Closing it remembers the map level, so that
/// skins newly on sale stop announcing themselves until the next level is passed.
class PopupStore : public engine::Behaviour {
    ENGINE_COMPONENT(PopupStore)

public:
    /// The premium skins tab's page.
    engine::Ref<engine::GameObject> m_tabPremiumSkins;
    /// The coin skins tab's page.
    engine::Ref<engine::GameObject> m_tabCoinSkins;
    /// The rescue skins tab's page.
    engine::Ref<engine::GameObject> m_tabRescueSkin;
    /// The premium skins tab's label.
    engine::Ref<engine::Text> m_textPremiumSkins;
    /// The coin skins tab's label.
    engine::Ref<engine::Text> m_textCoinSkins;
    /// The rescue skins tab's label.
    engine::Ref<engine::Text> m_textRescueSkins;
    /// The colour of the open tab's label.
    engine::Color m_activeColor = engine::Color::white();
    /// The colour of the other tabs' labels.
    engine::Color m_deactiveColor{0.6f, 0.6f, 0.6f, 1.0f};
    /// The coin counter.
    engine::Ref<engine::Text> m_textCoin;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    /// The tab toggles: each acts only when its toggle turns on.
    void TabPremiumSkinOnclick(bool isOn);
    void TabCoinSkinOnclick(bool isOn);
    void TabRescueSkinOnclick(bool isOn);
    void CloseOnclick();

    const PopupCoinCounter& coinCounter() const { return m_coinCounter; }

private:
    void ShowTab(size_t index);

    PopupCoinCounter m_coinCounter;
};

}  // namespace game
