#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

class TrySkinCoin;
class TrySkinPremium;
class TrySkinRescue;

/// The home skin carousel: the arrows beside the home character go through every skin of the
/// store, the character previews the skin looked at, and the skin's panel below offers what
/// can be done with it. The order is the locked skins, then the skin in use, then the owned
/// skins, each group in store order (premium, coin, rescue); it is sorted again on every skin
/// event, while the panel on screen stays until an arrow is pressed.
class ChangeSkinUI : public engine::Behaviour {
    ENGINE_COMPONENT(ChangeSkinUI)

public:
    /// A place of the order: a store record, or none (the skin in use has no record).
    struct Place {
        enum class Kind { None, Premium, Coin, Rescue };
        Kind kind = Kind::None;
        /// The record's index in its store list.
        int index = -1;
        int skin = -1;
        bool operator==(const Place&) const = default;
    };

    /// The try panel of a premium skin.
    engine::Ref<TrySkinPremium> m_premium;
    /// The try panel of a coin skin.
    engine::Ref<TrySkinCoin> m_coin;
    /// The try panel of a rescue skin.
    engine::Ref<TrySkinRescue> m_rescue;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void LeftOnclick();
    void RightOnclick();
    void UpdateSkins();
    /// The first place of the skin in use, or 0.
    int GetCurrentSkinIndex() const;
    /// Shows the panel of the place looked at and previews its skin.
    void ChangeSkin();
    void HideAllUI();
    void OnUpdate(int skin);
    void OnSelect(int previous, int skin);

    const std::vector<Place>& skins() const { return m_skins; }
    int index() const { return m_index; }

private:
    std::vector<Place> m_skins;
    int m_index = 0;
};

}  // namespace game
