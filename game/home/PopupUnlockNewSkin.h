#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class SkeletonGraphic;
}

namespace game {

/// The news that the level just finished put a new skin on sale for coins: the player's figure
/// in that skin and the way to the store's coin-skin tab.
class PopupUnlockNewSkin : public engine::Behaviour {
    ENGINE_COMPONENT(PopupUnlockNewSkin)

public:
    /// Frames the figure waits before it is dressed, so the popup's own set-up has run.
    static constexpr int DRESS_DELAY_FRAMES = 2;

    /// The new skin's figure.
    engine::Ref<engine::SkeletonGraphic> m_skeletonGraphic;
    /// The skin on sale, or -1 when this level put none on sale.
    int m_config = -1;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void Start() override;

    void OpenStoreOnclick();
    void CloseOnclick();

private:
    engine::Routine IDelayStart();
};

}  // namespace game
