#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/frame/BoosterType.h"
#include "game/modes/autofire/SupplyData.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

/// One choice of the supply station: a full heal or a rise of maximum health, shown with its
/// configured icon and description; taking it grants the configured value and closes the
/// station.
class ItemSupplyStation final : public engine::Behaviour {
    ENGINE_COMPONENT(ItemSupplyStation)

public:
    /// Shows the supply's sprite.
    engine::Ref<engine::Image> m_supplyIcon;
    /// Shows the supply's description with its percent filled in.
    engine::Ref<engine::Text> m_supplNameText;

    BoosterType type() const { return m_type; }

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;

    /// Shows the supply `type` from the configuration.
    void Init(BoosterType type);
    /// The choice's button.
    void GetSupplyStationOnClick();

private:
    BoosterType m_type = BoosterType::Unknown;
    SupplyData m_supplyInfo;
};

}  // namespace game
