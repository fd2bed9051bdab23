#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/frame/BoosterType.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

/// One line of the list of boosters just gained: the booster's icon and its description with
/// the value gained.
class ItemBoosterInfoUI final : public engine::Behaviour {
    ENGINE_COMPONENT(ItemBoosterInfoUI)

public:
    /// Shows the booster's sprite.
    engine::Ref<engine::Image> m_icon;
    /// Shows the booster's description with its percent filled in.
    engine::Ref<engine::Text> m_text;

    void Fields(engine::FieldVisitor& v) override;

    /// Shows the booster's icon and its description for `percent`.
    void Init(BoosterType type, float percent);

    /// `description` with every "{0}" replaced by `value` rounded to a whole number.
    static std::string LineText(const std::string& description, float value);
};

}  // namespace game
