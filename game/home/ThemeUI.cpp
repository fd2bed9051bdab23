/*
 * Runs the room's decoration editor around two maps keyed by slot name: the previewed choice and
 * the owned choices, both filled from the stored settings. Clicking a choice changes the preview
 * and the room, while the saved choice changes in the select handler alone, so closing can return
 * to the saved look. Buying or watching a video adds to the owned list and saves that list without
 * selecting the choice. Slot names tie the parts together, since they name the slot buttons, room
 * objects and templates and end the settings keys. Start fills both maps, and opening waits a few
 * frames before rebuilding the choices.
 */
#include "game/home/ThemeUI.h"

#include <algorithm>

#include "engine/anim/TransformTweens.h"
#include "engine/anim/Tween.h"
#include "engine/anim/Tweens.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/core/Engine.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Wait.h"
#include "engine/platform/Log.h"
#include "engine/platform/SettingsStore.h"
#include "engine/render/SpriteTable.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/frame/GameConstant.h"
#include "game/frame/GameExtension.h"
#include "game/frame/GameUtils.h"
#include "game/frame/MainController.h"
#include "game/frame/MainModel.h"
#include "game/frame/SoundManager.h"
#include "game/services/AdsManager.h"
#include "game/services/TrackingManager.h"

namespace game {

/// One decoration slot: its name, its sprite array and its priced choices.
struct ThemeUI::Slot {
    // Must equal the name of the slot's objects in m_items, m_decoObjects and m_itemsPrefab,
    // because the look-ups compare the two texts.
    const char* name;
    // Both lists are pointers to members, so one static table serves any editor; SpritesOf and
    // InfosOf apply them to the actual object.
    std::vector<std::string> ThemeUI::*sprites;
    std::vector<DecoInfo> ThemeInfo::*infos;
};

namespace {

constexpr const char* CHECK = "check";
constexpr const char* NOTICE = "notice";
constexpr const char* NOTHING = "nothing";
constexpr const char* BUTTON_SELECT = "button-select";
constexpr const char* BUTTON_GET = "button-get";
constexpr const char* BUTTON_BUY = "button-buy";
constexpr float ITEM_DIMMED = 0.5f;

// Accepts a null parent and returns null for a missing child, so look-ups can be nested without a
// test at each step.
engine::GameObject* Child(engine::GameObject* parent, const char* path) {
    if (!parent) return nullptr;
    engine::Transform* child = parent->transform().Find(path);
    return child ? &child->gameObject() : nullptr;
}

// Skips references whose object is gone. With duplicate names the first one in the list wins.
engine::GameObject* Named(const std::vector<engine::Ref<engine::GameObject>>& objects, const std::string& name) {
    for (const engine::Ref<engine::GameObject>& ref : objects)
        if (engine::GameObject* object = ref.Get(); object && object->name == name) return object;
    return nullptr;
}

/// Puts `sprite` on the image, or makes it see-through when there is none.
void ShowSprite(engine::Image* image, const std::string& sprite, bool nativeSize) {
    if (!image) return;
    engine::Color color = image->color();
    // The old sprite stays on the image here and alpha 0 hides it; the next real sprite puts alpha
    // back to 1.
    if (sprite.empty()) {
        color.a = 0.0f;
        image->SetColor(color);
        return;
    }
    image->SetSprite(sprite);
    color.a = 1.0f;
    image->SetColor(color);
    if (nativeSize) image->SetNativeSize();
}

void SetImageAlpha(engine::GameObject* object, float alpha) {
    auto* image = object ? object->GetComponent<engine::Image>() : nullptr;
    if (!image) return;
    engine::Color color = image->color();
    color.a = alpha;
    image->SetColor(color);
}

// Starts with one empty piece, so the result is never an empty list: "a,b" gives two names, "a,,b"
// gives three with an empty one in the middle, and an empty text gives one empty name. Nothing is
// trimmed or escaped, so a sprite name must not contain a comma.
std::vector<std::string> SplitAtCommas(const std::string& text) {
    std::vector<std::string> pieces(1);
    for (char c : text) {
        if (c == ',') {
            pieces.emplace_back();
        } else {
            pieces.back() += c;
        }
    }
    return pieces;
}

}  // namespace

// Loading, resetting, drawing and the notice check all walk this table, so a new slot needs a row
// here as well as its lists in ThemeUI and ThemeInfo.
const std::vector<ThemeUI::Slot>& ThemeUI::Slots() {
    static const std::vector<Slot> slots = {
        {ITEM_WALL, &ThemeUI::m_spritesWall, &ThemeInfo::wall},
        {ITEM_BED, &ThemeUI::m_spritesBed, &ThemeInfo::bed},
        {ITEM_CURTAINS, &ThemeUI::m_spritesCurtains, &ThemeInfo::curtains},
        {ITEM_DECO, &ThemeUI::m_spritesDeco, &ThemeInfo::deco},
        {ITEM_DECO_LEFT, &ThemeUI::m_spritesDecoLeft, &ThemeInfo::deco_left},
        {ITEM_DECO_RIGHT, &ThemeUI::m_spritesDecoRight, &ThemeInfo::deco_right},
        {ITEM_PAINT, &ThemeUI::m_spritesPaint, &ThemeInfo::paint},
    };
    return slots;
}

void ThemeUI::Fields(engine::FieldVisitor& v) {
    v.Field("m_configText", m_configText);
    v.Field("m_container", m_container);
    v.Field("m_notice", m_notice);
    v.Field("m_control", m_control);
    v.Field("m_panelItems", m_panelItems);
    v.Field("m_itemsDetailContent", m_itemsDetailContent);
    v.Field("m_panelItemsDetail", m_panelItemsDetail);
    v.Field("m_showItemArrow", m_showItemArrow);
    v.Field("m_showItemDetailArrow", m_showItemDetailArrow);
    v.Field("m_buttonNothing", m_buttonNothing);
    v.Field("m_decoObjects", m_decoObjects);
    v.Field("m_items", m_items);
    v.Field("m_itemsPrefab", m_itemsPrefab);
    v.Field("m_spritesBed", m_spritesBed);
    v.Field("m_spritesWall", m_spritesWall);
    v.Field("m_spritesCurtains", m_spritesCurtains);
    v.Field("m_spritesDeco", m_spritesDeco);
    v.Field("m_spritesDecoLeft", m_spritesDecoLeft);
    v.Field("m_spritesDecoRight", m_spritesDecoRight);
    v.Field("m_spritesPaint", m_spritesPaint);
}

void ThemeUI::Awake() {
    Messages("ExitOnclick", &ThemeUI::ExitOnclick);
    Messages("SelectDecoOnclick", &ThemeUI::SelectDecoOnclick);
    Messages("BuyDecoOnclick", &ThemeUI::BuyDecoOnclick);
    Messages("GetDecoOnclick", &ThemeUI::GetDecoOnclick);
    Messages("ShowItemOnclick", &ThemeUI::ShowItemOnclick);
    Messages("ShowPanelDetailOnclick", &ThemeUI::ShowPanelDetailOnclick);
    Messages("ItemOnclick", &ThemeUI::ItemOnclick);
    Messages("ItemDetailOnclick", &ThemeUI::ItemDetailOnclick);
    Messages("NoneOnclick", &ThemeUI::NoneOnclick);
    // Subscribed even while the container is hidden, because the request to open arrives through
    // this event. OnDestroy has to remove the same two handlers.
    MainController::editThemeEvent.Add(this, &ThemeUI::OnShow);
    MainController::unlockThemeEvent.Add(this, &ThemeUI::OnUnlock);
    OnShow(false);
}

void ThemeUI::Start() {
    // An empty address skips the load without a log entry. With no prices in m_config, PreviewInfo
    // finds nothing and InitControl offers just the select button.
    if (!m_configText.empty() && !engine::AssetCatalog::Main().LoadRecord(m_configText, m_config))
        engine::Log::Error("ThemeUI: no decoration prices '" + m_configText + "'; every choice is owned");
    LoadData();
    ResetSelectedData();
    ResetDecoObjects();
    StartCoroutine(DelayInit());
    m_isShowPanelItems = false;
    m_isShowPanelDetail = false;
}

void ThemeUI::OnDestroy() {
    // The slide tweens are made with SetAutoKill(false), so finishing does not end them; they are
    // killed here because they move panels of this editor.
    if (engine::Tween* tween = m_tweenItems.Get()) tween->Kill();
    if (engine::Tween* tween = m_tweenItemsDetail.Get()) tween->Kill();
    MainController::editThemeEvent.Remove(this, &ThemeUI::OnShow);
    MainController::unlockThemeEvent.Remove(this, &ThemeUI::OnUnlock);
}

// ---- Stored choices --------------------------------------------------------------------------

std::string ThemeUI::GetDecoDefault(const std::string& decoName) {
    if (decoName == ITEM_BED) return "Giuong1";
    if (decoName == ITEM_WALL) return "Tuong1";
    return "";
}

std::string ThemeUI::GetCurrentDecoData(const std::string& decoName) {
    // The default applies when nothing is stored under the key, such as "theme-bed" for the bed. A
    // stored empty text is a real choice, "nothing", and must not be replaced by the default.
    return engine::SettingsStore::GetString(PREFIX_DATA + decoName, GetDecoDefault(decoName));
}

void ThemeUI::SaveCurrentDecoData(const std::string& decoName, const std::string& data) {
    engine::SettingsStore::SetString(PREFIX_DATA + decoName, data);
}

void ThemeUI::LoadData() {
    for (const Slot& slot : Slots()) {
        // A slot without a stored list starts from its default, so the bed begins with "Giuong1"
        // owned. Slots without a default begin with one empty name, not with an empty list.
        const std::string text =
            engine::SettingsStore::GetString(std::string(PREFIX_DATA_UNLOCK) + slot.name, GetDecoDefault(slot.name));
        m_unlocked[slot.name] = SplitAtCommas(text);
    }
}

void ThemeUI::SaveData(const std::string& decoName) {
    std::string text;
    // Adds a comma after each name and then drops the last one: A and B become "A,B", the form
    // that SplitAtCommas reads back.
    for (const std::string& name : m_unlocked[decoName]) text += name + ",";
    if (!text.empty()) text.pop_back();
    engine::SettingsStore::SetString(PREFIX_DATA_UNLOCK + decoName, text);
}

void ThemeUI::UnlockDeco(const std::string& decoName, const std::string& data) {
    std::vector<std::string>& unlocked = m_unlocked[decoName];
    // A name already owned is neither added nor saved again, so repeated unlocks leave no
    // duplicates in the settings.
    if (std::find(unlocked.begin(), unlocked.end(), data) == unlocked.end()) {
        unlocked.push_back(data);
        SaveData(decoName);
    }
    // Refreshes the buttons for the slot shown now, which may differ from decoName when a video
    // ends after the player has moved on.
    InitControl();
}

void ThemeUI::ResetSelectedData() {
    for (const Slot& slot : Slots()) m_selected[slot.name] = GetCurrentDecoData(slot.name);
}

// ---- The room --------------------------------------------------------------------------------

void ThemeUI::ResetDecoObjects() {
    // Draws from the saved settings and not from m_selected, so any unsaved previews vanish from
    // the room.
    for (const Slot& slot : Slots()) InitDecoObject(slot.name, GetCurrentDecoData(slot.name), true);
}

void ThemeUI::InitDecoObject(const std::string& decoName, const std::string& spriteName, bool isReset) {
    engine::GameObject* deco = GetDecoObject(decoName);
    const Slot* slot = FindSlot(decoName);
    if (!deco || !slot) return;
    // A name that is not (or no longer) among the slot's sprites shows nothing.
    const std::string sprite = GetSprite(SpritesOf(*slot), spriteName) ? spriteName : "";
    // Curtains are two child images that share one sprite, while the other slots have a single
    // image on the object itself.
    if (decoName == ITEM_CURTAINS) {
        for (const char* side : {"curtains-left", "curtains-right"}) {
            engine::GameObject* half = Child(deco, side);
            auto* image = half ? half->GetComponent<engine::Image>() : nullptr;
            ShowSprite(image, sprite, false);
            if (image && !sprite.empty())
                if (engine::RectTransform* rect = image->rectTransform()) {
                    // Converts the sprite's width from units to pixels: a sprite 2 units wide at
                    // 100 pixels per unit gives 200.
                    const float width = engine::SpriteTable::Get(sprite).size.x * engine::SpriteTable::pixelsPerUnit();
                    rect->SetSizeDelta({width, 0.0f});
                }
        }
    } else {
        // The wall keeps the size it already has; the other single-image slots take the native
        // size of their sprite.
        ShowSprite(deco->GetComponent<engine::Image>(), sprite, decoName != ITEM_WALL);
    }
    // Stops a squash or shake that may still be running and restores full scale; otherwise a
    // decoration reset halfway through a squash could stay flattened. Previews pass false because
    // their own tween handles the scale.
    if (isReset) {
        engine::TransformTweens::DOKill(deco->transform());
        deco->transform().SetLocalScale({1.0f, 1.0f, 1.0f});
    }
}

// ---- Opening and closing ---------------------------------------------------------------------

void ThemeUI::OnShow(bool show) {
    if (!show) {
        GameExtension::SetActive(m_container.Get(), false);
        MainController::ShowMainUI();
        return;
    }
    GameExtension::SetActive(m_container.Get(), true);
    // Both flags are cleared first because ShowDetailPanel and ShowItemPanel return early when the
    // requested state is already set.
    m_isShowPanelItems = false;
    m_isShowPanelDetail = false;
    ShowDetailPanel(true);
    ShowItemPanel(true);
    ResetSelectedData();
    // The central decoration is the slot for the first opening. Later openings keep the slot used
    // last, though its unsaved preview has been dropped just above.
    if (!m_currentItem) m_currentItem = GetItem(ITEM_DECO);
    StartCoroutine(DelayStart());
}

engine::Routine ThemeUI::DelayInit() {
    co_await engine::WaitFrames(SETUP_FRAMES);
    if (engine::RectTransform* panel = m_panelItems.Get()) m_posHideItems = panel->anchoredPosition();
    if (engine::RectTransform* panel = m_panelItemsDetail.Get()) m_posHidePanelDetail = panel->anchoredPosition();
}

engine::Routine ThemeUI::DelayStart() {
    co_await engine::WaitFrames(SETUP_FRAMES);
    // Previews were reset to the saved choices on opening, so no slot can differ yet and the
    // notices are cleared without comparing.
    GameExtension::SetActive(m_notice.Get(), false);
    ResetItemsMenu();
    HideItemNotices();
    InitItemsSelected();
    ResetDecoObjects();
    // InitItemsSelected returns before its own InitControl when the current slot is unknown; this
    // call still puts the buttons in a defined state.
    InitControl();
}

void ThemeUI::ExitOnclick() {
    SoundManager::PlayClick();
    StartCoroutine(DelayExit());
}

engine::Routine ThemeUI::DelayExit() {
    // Lets the panels slide out for 0.5 seconds before the container is hidden, which would cut
    // the movement short. With both already in, one frame is enough.
    if (m_isShowPanelItems || m_isShowPanelDetail) {
        ShowItemPanel(false);
        ShowDetailPanel(false);
        co_await engine::WaitSeconds(PANEL_SECONDS);
    } else {
        co_await engine::WaitFrames(1);
    }
    // Leaving without select drops the previews: the map and the room both return to the saved
    // choices before the home screen is shown.
    ResetSelectedData();
    ResetDecoObjects();
    HideItemNotices();
    OnShow(false);
}

// ---- Panels ----------------------------------------------------------------------------------

void ThemeUI::ShowItemOnclick() {
    SoundManager::PlayClick();
    ShowItemPanel(!m_isShowPanelItems);
}

void ThemeUI::ShowPanelDetailOnclick() {
    SoundManager::PlayClick();
    ShowDetailPanel(!m_isShowPanelDetail);
}

void ThemeUI::ShowItemPanel(bool isShow) {
    // Repeating the current state must do nothing, or the arrow and tween would be driven again.
    // ShowDetailPanel follows the same rule.
    if (isShow == m_isShowPanelItems) return;
    m_isShowPanelItems = isShow;
    SlidePanel(m_panelItems.Get(), m_showItemArrow.Get(), isShow, true, m_tweenItems);
}

void ThemeUI::ShowDetailPanel(bool isShow) {
    if (isShow == m_isShowPanelDetail) return;
    m_isShowPanelDetail = isShow;
    SlidePanel(m_panelItemsDetail.Get(), m_showItemDetailArrow.Get(), isShow, false, m_tweenItemsDetail);
}

// Slides a panel along one axis with a single reusable tween. The first showing creates it,
// running from the panel's present position to 0; hiding plays it backwards to that start, and
// later showings play it forward again. Hiding before any showing turns the arrow and moves
// nothing.
void ThemeUI::SlidePanel(engine::RectTransform* panel, engine::Transform* arrow, bool isShow, bool horizontal,
                         engine::Ref<engine::Tween>& tween) {
    if (arrow) arrow->SetLocalScale({isShow ? 1.0f : -1.0f, 1.0f, 1.0f});
    if (!isShow) {
        if (engine::Tween* t = tween.Get()) t->PlayBackwards();
        return;
    }
    if (engine::Tween* t = tween.Get()) {
        t->PlayForward();
        return;
    }
    if (!panel) return;
    // The accessors touch one axis, so the panel's other coordinate stays as laid out: x for the
    // slots panel, y for the choices panel.
    auto get = [horizontal](engine::RectTransform& rect) {
        return horizontal ? rect.anchoredPosition().x : rect.anchoredPosition().y;
    };
    auto set = [horizontal](engine::RectTransform& rect, float value) {
        engine::Vector2 at = rect.anchoredPosition();
        (horizontal ? at.x : at.y) = value;
        rect.SetAnchoredPosition(at);
    };
    // Without SetAutoKill(false) the tween would end after the first slide, leaving nothing to
    // play backwards.
    tween = &engine::Tweens::ToProperty(*panel, get, set, 0.0f, PANEL_SECONDS).SetAutoKill(false);
}

// ---- Slots and choices -----------------------------------------------------------------------

void ThemeUI::ItemOnclick(std::string slot) {
    SoundManager::PlayClick();
    engine::GameObject* item = GetItem(slot);
    // Clicking the open slot again changes nothing, so its choices are not rebuilt and its
    // decoration does not shake.
    if (!item || item == m_currentItem.Get()) return;
    ShowDetailPanel(true);
    // Set before the next two calls, which both read m_currentItem. Previews of the slot being
    // left stay in m_selected.
    m_currentItem = item;
    ResetItemsMenu();
    InitItemsSelected();
    if (engine::GameObject* deco = GetDecoObject(slot)) {
        engine::ShakeOptions shake;
        shake.vibrato = 10;
        shake.randomness = 90.0f;
        shake.fadeOut = true;
        shake.mode = engine::ShakeRandomness::Full;
        engine::TransformTweens::DOShakeScale(deco->transform(), 0.2f, 1.0f, shake);
    }
}

void ThemeUI::ResetItemsMenu() {
    for (const engine::Ref<engine::GameObject>& ref : m_items)
        if (engine::GameObject* item = ref.Get()) SetImageAlpha(item, item == m_currentItem.Get() ? 1.0f : ITEM_DIMMED);
}

void ThemeUI::HideItemNotices() {
    for (const engine::Ref<engine::GameObject>& ref : m_items)
        GameExtension::SetActive(Child(ref.Get(), NOTICE), false);
}

// Rebuilds the list of choices for the current slot, one copy of the slot's template per sprite
// name, and ticks the one previewed.
void ThemeUI::InitItemsSelected() {
    const std::string slotName = CurrentSlot();
    const Slot* slot = FindSlot(slotName);
    if (engine::Transform* content = m_itemsDetailContent.Get()) {
        // Children are collected first and destroyed afterwards, so the child list is not changed
        // while it is being walked by index. The child named "nothing" is part of the panel and
        // survives each rebuild.
        std::vector<engine::GameObject*> old;
        for (int i = 0; i < content->childCount(); ++i)
            if (engine::GameObject& child = content->GetChild(i)->gameObject(); child.name != NOTHING)
                old.push_back(&child);
        for (engine::GameObject* child : old) engine::Destroy(child);
    }
    // The old entries refer to the ticks of choices just destroyed.
    m_currentItemsDetail.clear();
    if (!slot) return;
    const std::string& preview = m_selected[slotName];
    engine::GameObject* nothing = m_buttonNothing.Get();
    GameExtension::SetActive(Child(nothing, CHECK), preview.empty());
    // Bed and wall are the two slots with a default sprite, so they are not offered the empty
    // choice.
    GameExtension::SetActive(nothing, slotName != ITEM_BED && slotName != ITEM_WALL);

    engine::GameObject* prefab = GetItemPrefab(slotName);
    engine::Transform* content = m_itemsDetailContent.Get();
    if (prefab && content) {
        for (const std::string& sprite : SpritesOf(*slot)) {
            engine::GameObject* choice = engine::Instantiate(*prefab, content);
            if (!choice) continue;
            choice->transform().SetLocalPosition({0.0f, 0.0f, 0.0f});
            choice->transform().SetLocalScale({1.0f, 1.0f, 1.0f});
            choice->SetActive(true);
            choice->name = sprite;
            if (slotName == ITEM_CURTAINS) {
                for (const char* side : {"Image-left", "Image-right"})
                    if (engine::GameObject* half = Child(choice, side))
                        ShowSprite(half->GetComponent<engine::Image>(), sprite, false);
            } else if (engine::GameObject* image = Child(choice, "Image")) {
                ShowSprite(image->GetComponent<engine::Image>(), sprite, true);
            }
            engine::GameObject* check = Child(choice, CHECK);
            GameExtension::SetActive(check, sprite == preview);
            // Keeps the tick by sprite name so that ItemDetailOnclick can switch it without
            // searching the panel.
            m_currentItemsDetail[sprite] = check;
            if (auto* button = choice->GetComponent<engine::Button>()) {
                // The listener holds a reference and checks it, so a click after the editor is
                // gone does nothing. The sprite name is copied into it because the loop variable
                // ends with this pass.
                engine::Ref<ThemeUI> self(this);
                button->onClick().AddListener([self, sprite] {
                    if (ThemeUI* theme = self.Get()) theme->ItemDetailOnclick(sprite);
                });
            }
        }
    }
    InitControl();
}

void ThemeUI::NoneOnclick() { ItemDetailOnclick(""); }

void ThemeUI::ItemDetailOnclick(std::string choice) {
    SoundManager::PlayClick();
    const std::string slotName = CurrentSlot();
    engine::GameObject* deco = GetDecoObject(slotName);
    if (!deco) return;
    // A reference into m_selected: the old name must be unticked before the assignment below
    // overwrites it. Clicking the same choice again unticks and then re-ticks it.
    std::string& preview = m_selected[slotName];
    // The previous preview may be a saved name no longer among the choices: nothing to untick.
    if (!preview.empty())
        if (auto it = m_currentItemsDetail.find(preview); it != m_currentItemsDetail.end())
            GameExtension::SetActive(it->second.Get(), false);
    preview = choice;
    GameExtension::SetActive(Child(m_buttonNothing.Get(), CHECK), choice.empty());
    if (!choice.empty())
        if (auto it = m_currentItemsDetail.find(choice); it != m_currentItemsDetail.end())
            GameExtension::SetActive(it->second.Get(), true);

    engine::Ref<ThemeUI> self(this);
    engine::Ref<engine::GameObject> room(deco);
    // Squashes the decoration flat in 0.1 seconds, swaps the sprite while its height is 0, then
    // stretches it back in another 0.1, so the change itself is not seen.
    engine::TransformTweens::DOScaleY(deco->transform(), 0.0f, SQUASH_SECONDS)
        .OnComplete([self, room, slotName, choice] {
            ThemeUI* theme = self.Get();
            engine::GameObject* object = room.Get();
            if (!theme || !object) return;
            // Passes false for isReset, since the scale must stay at 0 for the stretch that
            // follows.
            theme->InitDecoObject(slotName, choice, false);
            engine::TransformTweens::DOScaleY(object->transform(), 1.0f, SQUASH_SECONDS);
        });
    // Runs after the preview is stored, because the notice compares m_selected with the saved
    // choice.
    CheckNotice(slotName);
    InitControl();
}

// Lights the slot's own dot when its preview differs from the saved choice, and the shared dot
// when any slot differs. With wall and bed both changed, saving the wall clears the wall's dot
// while the shared one stays on for the bed.
void ThemeUI::CheckNotice(const std::string& decoName) {
    GameExtension::SetActive(Child(GetItem(decoName), NOTICE), m_selected[decoName] != GetCurrentDecoData(decoName));
    bool any = false;
    for (const Slot& slot : Slots()) any = any || m_selected[slot.name] != GetCurrentDecoData(slot.name);
    GameExtension::SetActive(m_notice.Get(), any);
}

// ---- Buttons ---------------------------------------------------------------------------------

void ThemeUI::InitControl() {
    engine::GameObject* control = m_control.Get();
    engine::GameObject* select = Child(control, BUTTON_SELECT);
    engine::GameObject* get = Child(control, BUTTON_GET);
    engine::GameObject* buy = Child(control, BUTTON_BUY);
    const DecoInfo* info = PreviewInfo();
    // A preview without a price entry, which includes no current slot, counts as free to select.
    if (!info) {
        GameExtension::SetActive(select, true);
        GameExtension::SetActive(get, false);
        GameExtension::SetActive(buy, false);
        return;
    }
    const std::vector<std::string>& unlocked = m_unlocked[CurrentSlot()];
    const bool owned = std::find(unlocked.begin(), unlocked.end(), info->sprite_name) != unlocked.end();
    GameExtension::SetActive(select, owned);
    GameExtension::SetActive(get, !owned);
    // Something not owned can be had by video, and also for coins when it has a price. At price
    // 500 with 300 coins both buttons show but buy cannot be pressed; with exactly 500 it can. At
    // price 0 just the video button shows.
    GameExtension::SetActive(buy, !owned && info->price > 0);
    if (buy && !owned && info->price > 0) {
        if (auto* button = buy->GetComponent<engine::Button>())
            button->SetInteractable(MainModel::totalCoin >= info->price);
        if (engine::GameObject* label = Child(buy, "text"))
            if (auto* text = label->GetComponent<engine::Text>()) text->SetText(GameUtils::CoinToString(info->price));
    }
}

void ThemeUI::SelectDecoOnclick() {
    SoundManager::PlayClick();
    const std::string slot = CurrentSlot();
    if (slot.empty()) return;
    // Saved before CheckNotice, which reads the setting back and so finds the slot equal to its
    // preview. The select button stays hidden until the next InitControl.
    SaveCurrentDecoData(slot, m_selected[slot]);
    GameExtension::SetActive(Child(m_control.Get(), BUTTON_SELECT), false);
    CheckNotice(slot);
}

void ThemeUI::BuyDecoOnclick() {
    SoundManager::PlayClick();
    const DecoInfo* info = PreviewInfo();
    // Tests the balance again at the click, since the button's state dates from the last
    // InitControl.
    if (!info || MainModel::totalCoin < info->price) return;
    const DecoInfo bought = *info;
    MainController::UpdateCoin(-bought.price);
    // Adds the previewed choice to the owned list and swaps buy for select; the player still has
    // to press select to save it.
    OnUnlock();
    TrackingManager::BuyTheme(CurrentSlot(), bought.sprite_name);
}

void ThemeUI::GetDecoOnclick() {
    SoundManager::PlayClick();
    AdsManager* ads = AdsManager::api.Get();
    if (!ads) {
        engine::Log::Error("ThemeUI: no ad service for the decoration");
        return;
    }
    // The choice is the one previewed now: the player may preview others while the video plays.
    const std::string slot = CurrentSlot();
    if (slot.empty()) return;
    const std::string choice = m_selected[slot];
    engine::Ref<ThemeUI> self(this);
    ads->ShowVideoReward(PLACEMENT, [self, slot, choice] {
        // The watched video is counted even if the editor has gone meanwhile; the unlock itself
        // needs the editor.
        TrackingManager::WatchAd(PLACEMENT);
        if (ThemeUI* theme = self.Get()) theme->UnlockDeco(slot, choice);
    });
}

void ThemeUI::OnUnlock() {
    const std::string slot = CurrentSlot();
    if (slot.empty()) return;
    UnlockDeco(slot, m_selected[slot]);
}

// ---- Look-ups --------------------------------------------------------------------------------

const ThemeUI::Slot* ThemeUI::FindSlot(const std::string& name) const {
    // The returned pointer is into the static table, so it stays valid for the rest of the
    // program.
    for (const Slot& slot : Slots())
        if (name == slot.name) return &slot;
    return nullptr;
}

const std::vector<std::string>& ThemeUI::SpritesOf(const Slot& slot) const { return this->*slot.sprites; }

const std::vector<DecoInfo>& ThemeUI::InfosOf(const Slot& slot) const { return m_config.*slot.infos; }

// Returns null for an unknown slot or a preview without a price entry. Otherwise the pointer is
// into m_config and holds as long as that list is unchanged.
const DecoInfo* ThemeUI::PreviewInfo() const {
    const Slot* slot = FindSlot(CurrentSlot());
    if (!slot) return nullptr;
    const std::string& preview = Preview(slot->name);
    for (const DecoInfo& info : InfosOf(*slot))
        if (info.sprite_name == preview) return &info;
    return nullptr;
}

// The slot is identified by the name of its button object; the result is empty when no slot is
// current.
std::string ThemeUI::CurrentSlot() const {
    engine::GameObject* item = m_currentItem.Get();
    return item ? item->name : std::string();
}

const std::string& ThemeUI::Preview(const std::string& slot) const {
    // A static empty text lets the method return a reference for an unknown slot without adding an
    // entry to the map. Unlocked does the same with an empty list.
    static const std::string none;
    auto it = m_selected.find(slot);
    return it == m_selected.end() ? none : it->second;
}

const std::vector<std::string>& ThemeUI::Unlocked(const std::string& slot) const {
    static const std::vector<std::string> none;
    auto it = m_unlocked.find(slot);
    return it == m_unlocked.end() ? none : it->second;
}

engine::GameObject* ThemeUI::currentItem() const { return m_currentItem.Get(); }

engine::GameObject* ThemeUI::GetItem(const std::string& name) const { return Named(m_items, name); }
engine::GameObject* ThemeUI::GetDecoObject(const std::string& name) const { return Named(m_decoObjects, name); }
engine::GameObject* ThemeUI::GetItemPrefab(const std::string& name) const { return Named(m_itemsPrefab, name); }

bool ThemeUI::GetSprite(const std::vector<std::string>& sprites, const std::string& name) {
    // An empty name never counts as a sprite, even if the list contains one; it stands for showing
    // nothing.
    return !name.empty() && std::find(sprites.begin(), sprites.end(), name) != sprites.end();
}

}  // namespace game
