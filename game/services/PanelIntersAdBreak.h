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

    /// The break panel, shown and hidden with the break.
    engine::Ref<engine::GameObject> m_panel;
    /// The full-screen mask under the panel that takes every tap.
    engine::Ref<engine::GameObject> m_mask;
    /// The coin reward line ("+" and the break's coins).
    engine::Ref<engine::Text> m_valueText;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;

    void OnPanelActive(const std::string& key, bool isActive);

private:
    void Show(bool show);
};

}  // namespace game
