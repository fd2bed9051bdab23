#pragma once

#include "game/frame/RescueSkinConfig.h"
#include "game/meta/TrySkinPanel.h"

namespace engine {
class Text;
}

namespace game {

/// The carousel's panel of a rescue skin: Select when owned, Try ("TRY_SKIN_RESCUE")
/// otherwise. Its Get-free button (the skin for a video) works but nothing shows it, and its
/// unlock text stays hidden.
class TrySkinRescue : public TrySkinPanel {
    ENGINE_COMPONENT(TrySkinRescue)

public:
    static constexpr const char* PLACEMENT_TRY = "TRY_SKIN_RESCUE";
    static constexpr const char* PLACEMENT_ADS = "TRY_SKIN_RESCUE_COIN";
    static constexpr const char* PLACEMENT_GET_FREE = "TRY_SKIN_RESCUE_FREE";

    /// The get-for-a-video button.
    engine::Ref<engine::GameObject> m_buttonGetFree;
    /// The level that unlocks the skin.
    engine::Ref<engine::Text> m_textUnlock;
    RescueSkinConfig m_config;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;

    /// The fifth flag of the original panels is not used.
    void Init(const RescueSkinConfig& record, bool active, bool selected);
    void OnclickTry();
    void OnClickGetFree();

protected:
    const char* AdsPlacement() const override { return PLACEMENT_ADS; }
    bool Active() const override;
    void ShowChoice(bool active, bool selected) override;
};

}  // namespace game
