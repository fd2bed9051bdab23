#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/frame/BoosterType.h"

namespace engine {
class Image;
}

namespace game {

/// One item of a booster reel's strip: a booster kind and its icon from the auto-fire
/// configuration. The kind is set in the template, and the reel's target item changes it to the
/// rolled booster.
class ItemBoosterUI final : public engine::Behaviour {
    ENGINE_COMPONENT(ItemBoosterUI)

public:
    /// The booster this strip item shows.
    BoosterType m_booster = BoosterType::DamageUp;
    /// Shows the booster's sprite.
    engine::Ref<engine::Image> m_iconBooster;

    BoosterType booster() const { return m_booster; }

    void Fields(engine::FieldVisitor& v) override;
    void Start() override;

    /// Shows `type`: its kind and its icon.
    void ChangeInfo(BoosterType type);
};

}  // namespace game
