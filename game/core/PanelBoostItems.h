#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/frame/BoostOffer.h"

namespace engine {
class GameObject;
class Object;
}  // namespace engine

namespace game {

/// The boost offer shown before a boss fight: a damage boost and a boss-damage reduction, each
/// bought with coins or taken for a rewarded video. The boss announces its offers on the hub
/// (activeBoostItemEvent) as engine objects that are also a BoostOffer, of the damage or the
/// health kind; anything else is ignored. Once every offer shown is taken the panel closes
/// itself after a short wait; Close ends the offer at once. Either way the hub's BoostItem
/// tells the player to apply what was taken and start the fight.
///
/// Each offer row has the children "title" (text), "button-buy" (button) with "button-buy/text"
/// (its price) and "button-get" (button, the video).
class PanelBoostItems : public engine::Behaviour {
    ENGINE_COMPONENT(PanelBoostItems)

    /// Seconds of game time between the last offer taken and the panel closing.
    static constexpr double CLOSE_DELAY = 0.5;
    /// Rewarded-video placements of the two offers.
    static constexpr const char* DAMAGE_PLACEMENT = "INGAME_BOOSTER_BOSS_DMG";
    static constexpr const char* HEALTH_PLACEMENT = "INGAME_BOOSTER_BOSS_HP";
    /// Child names of an offer row.
    static constexpr const char* TITLE = "title";
    static constexpr const char* BUTTON_BUY = "button-buy";
    static constexpr const char* BUTTON_BUY_TEXT = "button-buy/text";
    static constexpr const char* BUTTON_GET = "button-get";

    /// The damage offer row.
    engine::Ref<engine::GameObject> m_itemDamage;
    /// The boss-damage offer row.
    engine::Ref<engine::GameObject> m_itemHealth;

    /// Starts listening to the boss's offers; no offer is pending.
    void Init();
    /// Stops listening.
    void Clear();

    void BuyItemDamageOnclick();
    void GetItemDamageOnclick();
    void BuyItemHealthOnclick();
    void GetItemHealthOnclick();
    /// Ends the offer: what was taken applies and the fight starts.
    void CloseOnclick();

    /// activeBoostItemEvent: fills the row of the offer's kind.
    void OnActiveItem(engine::Object* item);
    /// useBoostItemEvent: the offer is taken; its row keeps no buttons.
    void OnUseItem(engine::Object* item);

    /// The offers shown.
    const BoostOffer& damage() const { return m_damage; }
    const BoostOffer& health() const { return m_health; }
    /// Offers shown and not yet taken.
    int count() const { return m_count; }

    /// The title of a boss-damage offer ("-50% BOSS DAMAGE" for ratio 2).
    static std::string HealthTitle(int ratio);
    /// The title of a damage offer ("+100% DAMAGE" for ratio 2).
    static std::string DamageTitle(int ratio);

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;

private:
    void ShowOffer(const BoostOffer& offer, engine::GameObject* row, const std::string& title, bool usable,
                   const char* kind);
    void TakeOffer(engine::Object* item);
    void Buy(int price, engine::Object* item, engine::GameObject* otherRow, int otherPrice);
    void OfferVideo(const char* placement, engine::Ref<engine::Object> item);
    void Hide();
    engine::Routine ICloseAfterLastOffer();

    BoostOffer m_damage{BoostOffer::Kind::Damage};
    BoostOffer m_health{BoostOffer::Kind::Health};
    engine::Ref<engine::Object> m_damageItem;
    engine::Ref<engine::Object> m_healthItem;
    int m_count = 0;
    engine::CoroutineHandle m_closeWait;
};

}  // namespace game
