#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

namespace game {

/// The overlay shown around an interstitial request with an ad-break key: opened it shows
/// "+10"; closed after a shown break it grants those 10 coins. An empty key only hides it.
class PanelIntersAdBreak final : public engine::Behaviour {
    ENGINE_COMPONENT(PanelIntersAdBreak)

public:
    static constexpr int BREAK_COINS = 10;

    engine::Ref<engine::GameObject> m_panel;
    engine::Ref<engine::GameObject> m_mask;
    engine::Ref<engine::Text> m_valueText;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;

    void OnPanelActive(const std::string& key, bool isActive);

private:
    void Show(bool show);
};

}  // namespace game
