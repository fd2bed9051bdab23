#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/frame/BoosterType.h"
#include "game/modes/autofire/AutoFireController.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

/// One entry of the collected-booster list of an auto-fire room: a booster's icon and how many
/// times it was gained in the run, updated as the run gains it again.
class ItemBoosterCollected final : public engine::Behaviour {
    ENGINE_COMPONENT(ItemBoosterCollected)

public:
    /// The booster's icon.
    engine::Ref<engine::Image> m_icon;
    /// The count gained this run.
    engine::Ref<engine::Text> m_quantityText;
    /// The booster this entry counts.
    BoosterType m_boosterType = BoosterType::Unknown;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;

    /// Shows `boosterType` with its icon and `quantity`.
    void Init(BoosterType boosterType, int quantity);
    /// A gain of this entry's booster shows the run's count of it.
    void OnUpdateBoosterEffect(const AutoFireController::BoosterValues& dictBooster);
};

}  // namespace game
