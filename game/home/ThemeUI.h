#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector2.h"
#include "game/home/ThemeInfo.h"

namespace engine {
class GameObject;
class RectTransform;
class Transform;
class Tween;
}  // namespace engine

namespace game {

/// The decoration editor of the home room: seven slots (wall, bed, curtains, a central, a left
/// and a right decoration, a painting), the choices of the current slot shown on the room at
/// once as previews, choices unlocked for coins or by a rewarded video, and each slot's chosen
/// decoration saved in the stored settings. Previews not saved are dropped when it closes.
/// It is opened by the hub's editThemeEvent and gives the home screen back through ShowMainUI.
class ThemeUI : public engine::Behaviour {
    ENGINE_COMPONENT(ThemeUI)

public:
    static constexpr const char* PREFIX_DATA = "theme-";
    static constexpr const char* PREFIX_DATA_UNLOCK = "theme-unlock-";
    static constexpr const char* ITEM_WALL = "wall";
    static constexpr const char* ITEM_BED = "bed";
    static constexpr const char* ITEM_CURTAINS = "curtains";
    static constexpr const char* ITEM_DECO = "deco";
    static constexpr const char* ITEM_DECO_LEFT = "deco-left";
    static constexpr const char* ITEM_DECO_RIGHT = "deco-right";
    static constexpr const char* ITEM_PAINT = "paint";
    static constexpr const char* PLACEMENT = "UNLOCK_DECOR";
    static constexpr float PANEL_SECONDS = 0.5f;
    static constexpr float SQUASH_SECONDS = 0.1f;
    static constexpr int SETUP_FRAMES = 3;

    /// Address of the priced choices (a ThemeInfo text).
    std::string m_configText;
    /// The editor's panels, shown while it is open.
    engine::Ref<engine::GameObject> m_container;
    /// The dot shown while a slot's choice differs from the saved one.
    engine::Ref<engine::GameObject> m_notice;
    /// The choice's buttons (select, get by video, buy).
    engine::Ref<engine::GameObject> m_control;
    /// The panel of the slots, slid in and out.
    engine::Ref<engine::RectTransform> m_panelItems;
    /// Parent of the current slot's choices.
    engine::Ref<engine::Transform> m_itemsDetailContent;
    /// The panel of the current slot's choices, slid in and out.
    engine::Ref<engine::RectTransform> m_panelItemsDetail;
    /// The slots panel's arrow, turned as it slides.
    engine::Ref<engine::Transform> m_showItemArrow;
    /// The choices panel's arrow, turned as it slides.
    engine::Ref<engine::Transform> m_showItemDetailArrow;
    /// The "nothing" choice (child check), offered for every slot but bed and wall.
    engine::Ref<engine::GameObject> m_buttonNothing;
    /// The room's decorations, by slot name.
    std::vector<engine::Ref<engine::GameObject>> m_decoObjects;
    /// The slot buttons, by slot name.
    std::vector<engine::Ref<engine::GameObject>> m_items;
    /// The choice templates, by slot name.
    std::vector<engine::Ref<engine::GameObject>> m_itemsPrefab;
    /// The bed's choices (sprite names).
    std::vector<std::string> m_spritesBed;
    /// The wall's choices (sprite names).
    std::vector<std::string> m_spritesWall;
    /// The curtains' choices (sprite names).
    std::vector<std::string> m_spritesCurtains;
    /// The central decoration's choices (sprite names).
    std::vector<std::string> m_spritesDeco;
    /// The left decoration's choices (sprite names).
    std::vector<std::string> m_spritesDecoLeft;
    /// The right decoration's choices (sprite names).
    std::vector<std::string> m_spritesDecoRight;
    /// The painting's choices (sprite names).
    std::vector<std::string> m_spritesPaint;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    /// Opens (true) or closes (false) the editor.
    void OnShow(bool show);
    /// Unlocks the choice previewed in the current slot.
    void OnUnlock();

    // Buttons.
    void ExitOnclick();
    void SelectDecoOnclick();
    void BuyDecoOnclick();
    void GetDecoOnclick();
    void ShowItemOnclick();
    void ShowPanelDetailOnclick();
    /// A slot button, by its name.
    void ItemOnclick(std::string slot);
    /// A choice, by its name (the empty text is the empty choice).
    void ItemDetailOnclick(std::string choice);
    void NoneOnclick();

    /// The default choice of a slot: "Tuong1" on the wall, "Giuong1" on the bed, else none.
    static std::string GetDecoDefault(const std::string& decoName);
    /// The saved choice of a slot.
    static std::string GetCurrentDecoData(const std::string& decoName);
    static void SaveCurrentDecoData(const std::string& decoName, const std::string& data);

    // What the editor shows, for the home screen and tests.
    const std::string& Preview(const std::string& slot) const;
    const std::vector<std::string>& Unlocked(const std::string& slot) const;
    engine::GameObject* currentItem() const;
    bool isShowPanelItems() const { return m_isShowPanelItems; }
    bool isShowPanelDetail() const { return m_isShowPanelDetail; }

private:
    struct Slot;
    static const std::vector<Slot>& Slots();
    const Slot* FindSlot(const std::string& name) const;
    const std::vector<std::string>& SpritesOf(const Slot& slot) const;
    const std::vector<DecoInfo>& InfosOf(const Slot& slot) const;

    void LoadData();
    void SaveData(const std::string& decoName);
    void UnlockDeco(const std::string& decoName, const std::string& data);
    void ResetSelectedData();
    void ResetDecoObjects();
    void InitDecoObject(const std::string& decoName, const std::string& spriteName, bool isReset);
    void InitItemsSelected();
    void InitControl();
    void CheckNotice(const std::string& decoName);
    void ResetItemsMenu();
    void HideItemNotices();
    void ShowItemPanel(bool isShow);
    void ShowDetailPanel(bool isShow);
    void SlidePanel(engine::RectTransform* panel, engine::Transform* arrow, bool isShow, bool horizontal,
                    engine::Ref<engine::Tween>& tween);
    const DecoInfo* PreviewInfo() const;
    std::string CurrentSlot() const;

    engine::GameObject* GetItem(const std::string& name) const;
    engine::GameObject* GetDecoObject(const std::string& name) const;
    engine::GameObject* GetItemPrefab(const std::string& name) const;
    static bool GetSprite(const std::vector<std::string>& sprites, const std::string& name);

    engine::Routine DelayInit();
    engine::Routine DelayStart();
    engine::Routine DelayExit();

    bool m_isShowPanelItems = false;
    bool m_isShowPanelDetail = false;
    engine::Vector2 m_posHideItems;
    engine::Vector2 m_posHidePanelDetail;
    engine::Ref<engine::Tween> m_tweenItems;
    engine::Ref<engine::Tween> m_tweenItemsDetail;
    engine::Ref<engine::GameObject> m_currentItem;
    std::map<std::string, engine::Ref<engine::GameObject>> m_currentItemsDetail;
    ThemeInfo m_config;
    std::map<std::string, std::vector<std::string>> m_unlocked;
    std::map<std::string, std::string> m_selected;
};

}  // namespace game
