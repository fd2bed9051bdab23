/*
 * Shows up to two boost offers and closes the panel once they are taken. After Init subscribes to
 * the hub, OnActiveItem copies each announced offer, keeps a reference to its item and has
 * ShowOffer fill the row and raise m_count. Buying and watching a video both end in
 * GameController::UseBoostItem, and OnUseItem handles the hub's use event by hiding the row's
 * buttons and lowering the count. At 0 a short coroutine ends the offer the same way CloseOnclick
 * does: BoostItem first, then Hide.
 */
#include "game/core/PanelBoostItems.h"

#include <charconv>
#include <string_view>

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/GameController.h"
#include "game/frame/GameConstant.h"
#include "game/frame/GameUtils.h"
#include "game/frame/MainController.h"
#include "game/frame/MainModel.h"
#include "game/frame/SoundManager.h"
#include "game/services/AdsManager.h"
#include "game/services/TrackingManager.h"

namespace game {

namespace {

// Gives null when the row, the path or the component is missing, so callers can pass an unset row
// and test one result.
template <class T>
T* Child(engine::GameObject* row, std::string_view path) {
    if (!row) return nullptr;
    engine::Transform* child = row->transform().Find(path);
    return child ? child->gameObject().GetComponent<T>() : nullptr;
}

void SetChildActive(engine::GameObject* row, std::string_view path, bool active) {
    if (!row) return;
    if (engine::Transform* child = row->transform().Find(path)) child->gameObject().SetActive(active);
}

// The shortest text that reads back as the same single-precision value ("50", "33.333332").
std::string FloatText(float value) {
    char buffer[32];
    // The shortest form of a float fits easily in 32 characters, so the error code is not checked.
    // No terminator is written, hence the length taken from result.ptr.
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

}  // namespace

void PanelBoostItems::Fields(engine::FieldVisitor& v) {
    v.Field("m_itemDamage", m_itemDamage);
    v.Field("m_itemHealth", m_itemHealth);
}

void PanelBoostItems::Awake() {
    Messages("BuyItemDamageOnclick", &PanelBoostItems::BuyItemDamageOnclick);
    Messages("GetItemDamageOnclick", &PanelBoostItems::GetItemDamageOnclick);
    Messages("BuyItemHealthOnclick", &PanelBoostItems::BuyItemHealthOnclick);
    Messages("GetItemHealthOnclick", &PanelBoostItems::GetItemHealthOnclick);
    Messages("CloseOnclick", &PanelBoostItems::CloseOnclick);
}

// The hub events are static and can outlive the panel, so its handlers must be removed before it
// goes.
void PanelBoostItems::OnDestroy() { Clear(); }

void PanelBoostItems::Init() {
    // Removing first keeps a repeated Init from handling every offer twice.
    Clear();
    GameController::activeBoostItemEvent.Add(this, &PanelBoostItems::OnActiveItem);
    GameController::useBoostItemEvent.Add(this, &PanelBoostItems::OnUseItem);
    m_count = 0;
}

void PanelBoostItems::Clear() {
    GameController::activeBoostItemEvent.Remove(this, &PanelBoostItems::OnActiveItem);
    GameController::useBoostItemEvent.Remove(this, &PanelBoostItems::OnUseItem);
}

// The ratio divides the boss's damage: 4 gives "-25% BOSS DAMAGE". It must not be 0, which
// OnActiveItem checks before calling.
std::string PanelBoostItems::HealthTitle(int ratio) {
    return "-" + FloatText(100.0f / static_cast<float>(ratio)) + "% BOSS DAMAGE";
}

std::string PanelBoostItems::DamageTitle(int ratio) { return "+" + std::to_string(ratio * 50) + "% DAMAGE"; }

void PanelBoostItems::OnActiveItem(engine::Object* item) {
    const auto* offer = dynamic_cast<const BoostOffer*>(item);
    if (!offer) return;
    if (offer->kind == BoostOffer::Kind::Health) {
        // The copy keeps the price and ratio as announced, while the reference kept beside it
        // tells later whether the item still exists.
        m_health = *offer;
        m_healthItem = item;
        // The title divides by the ratio: an offer without a positive ratio cannot be shown.
        bool usable = offer->ratio > 0 && offer->price >= 0;
        ShowOffer(m_health, m_itemHealth.Get(), usable ? HealthTitle(offer->ratio) : "", usable, "boss-damage");
    } else {
        m_damage = *offer;
        m_damageItem = item;
        ShowOffer(m_damage, m_itemDamage.Get(), DamageTitle(offer->ratio), offer->price >= 0, "damage");
    }
}

void PanelBoostItems::ShowOffer(const BoostOffer& offer, engine::GameObject* row, const std::string& title, bool usable,
                                const char* kind) {
    // An inactive offer hides its row silently; only an active one with bad values is worth a
    // warning.
    if (offer.active && !usable) {
        engine::Log::Warning(std::string("PanelBoostItems: ") + kind + " offer with price " +
                             std::to_string(offer.price) + " and ratio " + std::to_string(offer.ratio) +
                             " is not shown");
    }
    bool shown = offer.active && usable;
    if (row) row->SetActive(shown);
    if (!shown) return;
    if (auto* text = Child<engine::Text>(row, TITLE)) text->SetText(title);
    if (auto* text = Child<engine::Text>(row, BUTTON_BUY_TEXT)) text->SetText(GameUtils::CoinToString(offer.price));
    // A fresh offer brings back the buttons an offer taken earlier in the level hid.
    SetChildActive(row, BUTTON_BUY, true);
    SetChildActive(row, BUTTON_GET, true);
    // Too few coins disable only the purchase; the video button stays available.
    if (auto* buy = Child<engine::Button>(row, BUTTON_BUY)) buy->SetInteractable(MainModel::totalCoin >= offer.price);
    // Reached only for a row that is shown, so a rejected or inactive offer cannot hold the panel
    // open.
    ++m_count;
}

void PanelBoostItems::Buy(int price, engine::Object* item, engine::GameObject* otherRow, int otherPrice) {
    // Checked again at the click, since the balance may have changed after the row was filled.
    if (MainModel::totalCoin < price) return;
    if (!item) {
        engine::Log::Warning("PanelBoostItems: the offer is gone; nothing is bought");
        return;
    }
    // Payment comes after the item check, so a vanished offer costs nothing, and before the other
    // row is judged. With 800 coins and prices of 500 and 400, 300 remain and the other purchase
    // is disabled.
    MainController::UpdateCoin(-price);
    GameController::UseBoostItem(item);
    if (auto* buy = Child<engine::Button>(otherRow, BUTTON_BUY))
        buy->SetInteractable(MainModel::totalCoin >= otherPrice);
}

void PanelBoostItems::BuyItemDamageOnclick() {
    SoundManager::PlayClick();
    Buy(m_damage.price, m_damageItem.Get(), m_itemHealth.Get(), m_health.price);
}

void PanelBoostItems::BuyItemHealthOnclick() {
    SoundManager::PlayClick();
    Buy(m_health.price, m_healthItem.Get(), m_itemDamage.Get(), m_damage.price);
}

void PanelBoostItems::OfferVideo(const char* placement, engine::Ref<engine::Object> item) {
    AdsManager* ads = AdsManager::api.Get();
    if (!ads) {
        engine::Log::Warning("PanelBoostItems: no ad service; the offer video cannot be shown");
        return;
    }
    // The callback captures no panel, only the placement pointer and the item reference. The
    // placement must therefore be a string that lives on, as the two constants do, and the item is
    // looked up again because it may be gone by then.
    ads->ShowVideoReward(placement, [placement, item] {
        TrackingManager::WatchAd(placement);
        if (engine::Object* offer = item.Get()) GameController::UseBoostItem(offer);
    });
}

void PanelBoostItems::GetItemDamageOnclick() {
    SoundManager::PlayClick();
    OfferVideo(DAMAGE_PLACEMENT, m_damageItem);
}

void PanelBoostItems::GetItemHealthOnclick() {
    SoundManager::PlayClick();
    OfferVideo(HEALTH_PLACEMENT, m_healthItem);
}

void PanelBoostItems::OnUseItem(engine::Object* item) {
    const auto* offer = dynamic_cast<const BoostOffer*>(item);
    if (!offer) return;
    engine::GameObject* row = offer->kind == BoostOffer::Kind::Damage ? m_itemDamage.Get() : m_itemHealth.Get();
    --m_count;
    SetChildActive(row, BUTTON_BUY, false);
    SetChildActive(row, BUTTON_GET, false);
    // The buttons are already hidden at this point; only the automatic close depends on the count
    // and on the panel being visible.
    if (m_count > 0 || !gameObject().activeInHierarchy()) return;
    // Replaces a wait already running, so the panel does not close and start the fight twice.
    StopCoroutine(m_closeWait);
    m_closeWait = StartCoroutine(ICloseAfterLastOffer());
}

engine::Routine PanelBoostItems::ICloseAfterLastOffer() {
    co_await engine::WaitSeconds(CLOSE_DELAY);
    m_closeWait = {};
    m_count = 0;
    GameController::BoostItem();
    Hide();
}

void PanelBoostItems::CloseOnclick() {
    SoundManager::PlayClick();
    // A pending automatic close must be stopped first, or BoostItem could run a second time after
    // the player closed the panel.
    StopCoroutine(m_closeWait);
    m_closeWait = {};
    // The offers end with the panel; a later fight starts its own count.
    m_count = 0;
    GameController::BoostItem();
    Hide();
}

void PanelBoostItems::Hide() { gameObject().SetActive(false); }

}  // namespace game
