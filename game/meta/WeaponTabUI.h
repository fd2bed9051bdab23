#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
}

namespace game {

/// A category button of the coin weapons: lit while its category is listed. Its category is a
/// text naming the weapons it lists ("all" lists every weapon); hidden, it goes back to "all".
class WeaponTabUI : public engine::Behaviour {
    ENGINE_COMPONENT(WeaponTabUI)

public:
    static constexpr const char* ALL = "all";

    /// The weapon category this tab shows ("ALL" for every weapon).
    std::string nameTab;
    /// The tab is the chosen one.
    bool isSelect = false;
    /// The tab's sprite while chosen.
    std::string spriteOn;
    /// The tab's sprite while not chosen.
    std::string spriteOff;
    /// The button's own image.
    engine::Ref<engine::Image> image;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;
    void OnDisable() override;

    void OnClick();
    void OnSelect(const std::string& category);

private:
    void Light(bool on);
};

}  // namespace game
