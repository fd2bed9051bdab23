/*
 * Spins a strip of items, takes the one that stops under the window as the reward, and hands it
 * out when the player claims it. One class serves two reels, told apart by m_gachaWeapon: a
 * booster is claimed directly, a weapon after a rewarded video. A spin runs from StartRollBooster
 * to CompleteRoll, which fills Reward and enables the claim button; a claim handler then calls
 * GetReward and closes the gacha through ChallengeController. That one button also buys the weapon
 * spin, so its handler is swapped as the reel changes state. The static flags and lock event of
 * PanelGachaChallenge are shared beyond a single reel, so a claim made on one blocks the claims of
 * others.
 */
#include "game/modes/play/RollBoosterChallenge.h"

#include <algorithm>

#include "engine/anim/Tweens.h"
#include "engine/core/Engine.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/platform/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/frame/ConfigLoader.h"
#include "game/frame/GameConstant.h"
#include "game/frame/MainController.h"
#include "game/frame/MainModel.h"
#include "game/frame/SoundManager.h"
#include "game/modes/challenge/ChallengeController.h"
#include "game/modes/play/InfiniteScroll.h"
#include "game/modes/play/ItemBoosterChallenge.h"
#include "game/modes/play/ItemWeaponChallenge.h"
#include "game/modes/play/PanelGachaChallenge.h"
#include "game/services/AdsManager.h"
#include "game/services/TrackingManager.h"

namespace game {

namespace {

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (engine::GameObject* target = object.Get()) target->SetActive(active);
}

// Plain functions, because ToProperty is given the addresses of a getter and a setter.
engine::Vector2 AnchoredPosition(engine::RectTransform& rect) { return rect.anchoredPosition(); }
void SetAnchoredPosition(engine::RectTransform& rect, engine::Vector2 position) { rect.SetAnchoredPosition(position); }

}  // namespace

void RollBoosterChallenge::Fields(engine::FieldVisitor& v) {
    v.Field("m_gachaWeapon", m_gachaWeapon);
    v.Field("m_panelGacha", m_panelGacha);
    v.Field("m_scrollRect", m_scrollRect);
    v.Field("m_content", m_content);
    v.Field("m_collider2D", m_collider2D);
    v.Field("m_itemWeapon", m_itemWeapon);
    v.Field("m_objectIconGun", m_objectIconGun);
    v.Field("m_iconAds", m_iconAds);
    v.Field("m_iconCoin", m_iconCoin);
    v.Field("m_textNameBooster", m_textNameBooster);
    v.Field("m_buttonClaim", m_buttonClaim);
}

void RollBoosterChallenge::Awake() {
    Messages("ClaimItemBoosterOnclick", &RollBoosterChallenge::ClaimItemBoosterOnclick);
    Messages("ClaimWeaponAdsOnclick", &RollBoosterChallenge::ClaimWeaponAdsOnclick);
    Messages("GetGachaWeaponOnclick", &RollBoosterChallenge::GetGachaWeaponOnclick);
    Messages("StartRollWeapon", &RollBoosterChallenge::StartRollWeapon);
    Messages("Reset", &RollBoosterChallenge::Reset);
    // CompleteRoll looks labels up here; a type left out of this list would show an empty label
    // even if BoosterLabel knew it.
    for (BoosterType type : {BoosterType::DamageUp, BoosterType::HealFull, BoosterType::Heal20, BoosterType::Heal50,
                             BoosterType::HealOnKill}) {
        m_dictionaryBooster[type] = BoosterLabel(type);
    }
}

std::string RollBoosterChallenge::BoosterLabel(BoosterType type) {
    switch (type) {
        case BoosterType::DamageUp:
            return "Damage Up";
        case BoosterType::HealFull:
            return "Heal 100% HP";
        case BoosterType::Heal20:
            return "Heal 20% HP";
        case BoosterType::Heal50:
            return "Heal 50% HP";
        case BoosterType::HealOnKill:
            return "Repair";
        default:
            return "";
    }
}

std::string RollBoosterChallenge::Placement(const std::string& name) {
    const int revives = MainModel::countRiviveChallenge;
    // A positive even revive count adds the suffix: 2 and 4 give "_REVIVE", while 0, 1 and 3 keep
    // the plain name.
    return revives > 0 && revives % 2 == 0 ? name + "_REVIVE" : name;
}

void RollBoosterChallenge::OnEnable() {
    // Clearing m_opened is what lets CompleteRoll accept a result again; after one result it
    // ignores further spins until the next enabling.
    m_opened = false;
    m_spinning = false;
    // Unknown with -1 stands for no reward. A weapon result sets the second value, a booster
    // result the first.
    Reward = {BoosterType::Unknown, -1};
    if (engine::Text* label = m_textNameBooster.Get()) label->SetText("");
    // The weapon reel starts with scrolling off; UpdateUI or UpdateAdsUI turns it on just before a
    // spin.
    if (engine::ScrollRect* scroll = m_scrollRect.Get()) scroll->SetEnabled(!m_gachaWeapon);
    SetClaimable(false);
}

InfiniteScroll* RollBoosterChallenge::Scroll() const {
    engine::RectTransform* strip = m_content.Get();
    return strip ? strip->GetComponent<InfiniteScroll>() : nullptr;
}

void RollBoosterChallenge::SetClaimable(bool claimable) {
    if (engine::Button* button = m_buttonClaim.Get()) button->SetInteractable(claimable);
}

void RollBoosterChallenge::Bind(void (RollBoosterChallenge::*handler)()) {
    engine::Button* button = m_buttonClaim.Get();
    if (!button) return;
    // The old listener must go first, or one click would run both the purchase and a claim.
    button->onClick().RemoveAllListeners();
    button->onClick().AddListener(this, handler);
}

// ---- Spinning --------------------------------------------------------------------------------

void RollBoosterChallenge::StartRollBooster(float duration) {
    engine::RectTransform* strip = m_content.Get();
    if (!strip) {
        engine::Log::Error("RollBoosterChallenge: the reel has no strip");
        return;
    }
    // Held as a Ref because the sound object may be gone by the time the spin ends.
    engine::Ref<engine::GameObject> sound(SoundManager::PlaySound(ROLL_SOUND, true));
    const int items = engine::Random::Range(ROLL_MIN, ROLL_MAX);
    const engine::Vector2 from = strip->anchoredPosition();
    m_spinning = true;
    // Stops an earlier tween on this strip, so that two never drive the same position.
    engine::Tweens::Kill(*strip);
    engine::Ref<RollBoosterChallenge> self(this);
    // The distance is a whole number of item heights, so the strip stops at the same offset within
    // an item as it started: a roll of 20 moves it up by 20 * SIZE_CHILD.
    engine::Tweens::ToProperty(*strip, &AnchoredPosition, &SetAnchoredPosition,
                               engine::Vector2{from.x, from.y + items * SIZE_CHILD}, duration)
        .SetUpdate(true)
        .OnComplete([self, sound] {
            // The sound is ended before the reel is checked, so it stops even when the reel was
            // destroyed during the spin.
            if (engine::GameObject* playing = sound.Get()) engine::Destroy(playing);
            RollBoosterChallenge* reel = self.Get();
            if (!reel) return;
            reel->m_spinning = false;
            reel->CompleteRoll();
        });
}

engine::GameObject* RollBoosterChallenge::ItemUnderWindow() const {
    const engine::RectTransform* strip = m_content.Get();
    const engine::RectTransform* window = m_collider2D.Get();
    return strip && window ? InfiniteScroll::ItemUnderWindow(*strip, *window) : nullptr;
}

void RollBoosterChallenge::CompleteRoll() {
    // The first result stands: a later completion in the same enabling changes neither Reward nor
    // the label.
    if (m_opened) return;
    m_opened = true;
    // Runs before the lookup, so that the item is searched for in the layout the strip ends up
    // with.
    if (InfiniteScroll* scroll = Scroll()) scroll->Wrap();
    engine::GameObject* item = ItemUnderWindow();
    engine::Text* label = m_textNameBooster.Get();
    if (m_gachaWeapon) {
        auto* weapon = item ? item->GetComponent<ItemWeaponChallenge>() : nullptr;
        if (weapon) {
            weapon->ShowLight(true);
            const GameConfigObject* games = ConfigLoader::Games();
            const std::optional<WeaponInfo> info = games ? games->GetWeapon(weapon->skin) : std::nullopt;
            // The shown power is ten times the configured damage, so 12 reads as "Power: 120"; a
            // weapon missing from the configuration shows 0 but can still be claimed.
            const int power = info ? info->damage * 10 : 0;
            if (label) label->SetText("Power: " + std::to_string(power));
            Reward = {BoosterType::Unknown, weapon->skin};
        }
        // Releases the lock that UpdateUI or UpdateAdsUI set before the spin. The booster branch
        // sends no such event.
        PanelGachaChallenge::onLockGachaEvent.Invoke(false);
    } else if (auto* booster = item ? item->GetComponent<ItemBoosterChallenge>() : nullptr) {
        if (label) label->SetText(m_dictionaryBooster[booster->m_booster]);
        Reward = {booster->m_booster, -1};
    }
    SetClaimable(true);
}

// ---- The weapon reel -------------------------------------------------------------------------

void RollBoosterChallenge::UpdateUIWeapon(const std::vector<int>& weapons, bool spinNow) {
    if (engine::Text* label = m_textNameBooster.Get()) label->SetText(WEAPON_LABEL);
    engine::RectTransform* strip = m_content.Get();
    engine::GameObject* templateItem = m_itemWeapon.Get();
    if (strip && templateItem) {
        engine::Transform& items = strip->transform();
        // Runs backwards because DestroyImmediate shortens the child list at once, which would
        // make a forward loop skip items. The template may itself sit in the strip, so it is
        // spared for the copies below.
        for (int i = items.childCount() - 1; i >= 0; --i) {
            engine::GameObject& child = items.GetChild(i)->gameObject();
            if (&child != templateItem) engine::DestroyImmediate(&child);
        }
        // Puts the new strip at its vertical start and keeps its horizontal place.
        strip->SetAnchoredPosition({strip->anchoredPosition().x, 0.0f});
        std::vector<engine::RectTransform*> made;
        for (int id : weapons) {
            engine::GameObject* item = engine::Instantiate(*templateItem, &items, false);
            if (!item) continue;
            item->SetActive(true);
            if (auto* weapon = item->GetComponent<ItemWeaponChallenge>()) weapon->Initialized(id);
            made.push_back(item->GetComponent<engine::RectTransform>());
        }
        if (InfiniteScroll* scroll = Scroll()) scroll->SetItems(made);
    }
    SetActive(m_objectIconGun, true);
    SetActive(m_iconCoin, true);
    SetActive(m_iconAds, false);
    // The strip stays hidden behind the gun icon until a spin starts; UpdateUI and UpdateAdsUI
    // show it again.
    if (strip) strip->gameObject().SetActive(false);
    if (spinNow) {
        // A spin started here takes no coins. The flag is cleared before it begins, so the same
        // request does not start another.
        PanelGachaChallenge::rollWeapon = false;
        UpdateAdsUI();
        StartRollBooster(BONUS_SPIN_SECONDS);
        return;
    }
    // Without an immediate spin, the button is live from the start and buys one with coins.
    SetClaimable(true);
    Bind(&RollBoosterChallenge::GetGachaWeaponOnclick);
}

void RollBoosterChallenge::UpdateAdsUI() {
    // Sets the reel up for a spin whose result is claimed through ClaimWeaponAdsOnclick. The lock
    // goes out first, and CompleteRoll lifts it for the weapon reel.
    PanelGachaChallenge::onLockGachaEvent.Invoke(true);
    if (engine::RectTransform* strip = m_content.Get()) strip->gameObject().SetActive(true);
    if (engine::ScrollRect* scroll = m_scrollRect.Get()) scroll->SetEnabled(true);
    SetActive(m_objectIconGun, false);
    SetActive(m_iconCoin, false);
    SetActive(m_iconAds, true);
    // The button stays off during the spin, as there is no result to claim until CompleteRoll
    // enables it.
    SetClaimable(false);
    Bind(&RollBoosterChallenge::ClaimWeaponAdsOnclick);
}

void RollBoosterChallenge::UpdateUI() {
    PanelGachaChallenge::onLockGachaEvent.Invoke(true);
    if (engine::RectTransform* strip = m_content.Get()) strip->gameObject().SetActive(true);
    if (engine::ScrollRect* scroll = m_scrollRect.Get()) scroll->SetEnabled(true);
    SetActive(m_objectIconGun, false);
    SetActive(m_iconAds, true);
    SetActive(m_iconCoin, false);
    SetClaimable(false);
    // The difference from UpdateAdsUI is this handler, which serves both reels: it checks
    // m_gachaWeapon itself and asks for a video when a weapon is at stake.
    Bind(&RollBoosterChallenge::ClaimItemBoosterOnclick);
}

void RollBoosterChallenge::StartRollWeapon() {
    // The interface is switched first, so the strip is visible and the button disabled by the time
    // the tween starts.
    UpdateUI();
    StartRollBooster(WEAPON_SPIN_SECONDS);
}

void RollBoosterChallenge::Reset() {
    if (engine::RectTransform* strip = m_content.Get()) {
        // The tween is killed before the move, since its next step would otherwise overwrite the
        // zero position.
        engine::Tweens::Kill(*strip);
        strip->SetAnchoredPosition(engine::Vector2::zero());
    }
}

void RollBoosterChallenge::GetGachaWeaponOnclick() {
    // Once a reward has been claimed, no further spin can be bought while the flag is set.
    if (PanelGachaChallenge::claimReward) return;
    SoundManager::PlaySound(GameConstant::AUDIO_CLICK);
    if (MainModel::totalCoin < WEAPON_SPIN_PRICE) return;
    // The spun weapon is claimed by video: without one, the coins are not taken.
    AdsManager* ads = AdsManager::api.Get();
    if (!ads || !ads->IsVideoRewardReady()) {
        // The call passes no callback, so nothing is granted from here; the method returns before
        // any coins are touched.
        if (ads) ads->ShowVideoReward(Placement(WEAPON_PLACEMENT), nullptr);
        return;
    }
    // Worked out before the model changes, as reading totalCoin after the deduction would subtract
    // the price twice. With 1000 coins and a price of 300, the panel gets 700 and the model -300.
    const int left = MainModel::totalCoin - WEAPON_SPIN_PRICE;
    if (PanelGachaChallenge* panel = m_panelGacha.Get()) panel->UpdateCoin(left);
    MainModel::UpdateTotalCoin(-WEAPON_SPIN_PRICE);
    StartRollWeapon();
}

// ---- Claims ----------------------------------------------------------------------------------

void RollBoosterChallenge::GetReward() {
    // Set before the checks below, so the claim counts as used even when there is no result to
    // grant.
    PanelGachaChallenge::claimReward = true;
    if (!m_opened) return;
    const auto [type, weapon] = Reward;
    // A weapon id of 0 or more decides the case, so the booster type is not looked at for weapons.
    // Inside a challenge the weapon goes to ChallengeController, elsewhere to MainController.
    if (weapon >= 0) {
        if (MainModel::IsChallenge()) {
            ChallengeController::TryWeaponChallenge(weapon);
        } else {
            MainController::SwapMainCharacter(-1, weapon);
        }
        return;
    }
    // Reached with Unknown when no item was found under the window; no booster is applied then.
    if (type == BoosterType::Unknown) return;
    const ChallengeConfigObject* challenges = ConfigLoader::Challenges();
    const std::optional<BoosterInfo> info = challenges ? challenges->GetBoosterChallenge(type) : std::nullopt;
    // A booster without a configuration entry is still passed on, with a percent of 0.
    ChallengeController::DetailGacha({{type, info ? info->percent : 0.0f}});
}

void RollBoosterChallenge::ClaimItemBoosterOnclick() {
    SoundManager::PlaySound(GameConstant::AUDIO_CLICK);
    if (PanelGachaChallenge::claimReward) return;
    if (!m_gachaWeapon) {
        // The reward is handed over before the gacha is closed, and no video is involved for a
        // booster.
        GetReward();
        ChallengeController::ActiveGacha(false, {});
        return;
    }
    AdsManager* ads = AdsManager::api.Get();
    if (!ads) return;
    // Fixed before the video starts, so the request and the tracking call use the same name even
    // if the revive count changes in between.
    const std::string placement = Placement(WEAPON_PLACEMENT);
    engine::Ref<RollBoosterChallenge> self(this);
    ads->ShowVideoReward(placement, [self, placement] {
        // The reel may be gone when the video ends; then no reward is granted, but the gacha is
        // still closed and the view still tracked.
        if (RollBoosterChallenge* reel = self.Get()) reel->GetReward();
        ChallengeController::ActiveGacha(false, {});
        TrackingManager::WatchAd(placement);
    });
}

void RollBoosterChallenge::ClaimWeaponAdsOnclick() {
    SoundManager::PlaySound(GameConstant::AUDIO_CLICK);
    if (PanelGachaChallenge::claimReward) return;
    AdsManager* ads = AdsManager::api.Get();
    if (!ads) return;
    const std::string placement = Placement(WEAPON_PLACEMENT);
    engine::Ref<RollBoosterChallenge> self(this);
    ads->ShowVideoReward(placement, [self, placement] {
        if (RollBoosterChallenge* reel = self.Get()) {
            // The ad icon is hidden before the grant, which is the one step the video path of
            // ClaimItemBoosterOnclick does not have.
            SetActive(reel->m_iconAds, false);
            reel->GetReward();
        }
        ChallengeController::ActiveGacha(false, {});
        TrackingManager::WatchAd(placement);
    });
}

}  // namespace game
