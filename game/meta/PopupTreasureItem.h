#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
class Image;
class SkeletonGraphic;
class Text;
class TrackEntry;
}  // namespace engine

namespace game {

/// One chest of the treasure board: a closed cover that idles, opens and then shows its gift.
class PopupTreasureItem : public engine::Behaviour {
    ENGINE_COMPONENT(PopupTreasureItem)

public:
    static constexpr const char* ANIM_IDLE = "idle";
    static constexpr const char* ANIM_OPEN = "open";

    engine::Ref<engine::SkeletonGraphic> m_cover;
    engine::Ref<engine::GameObject> m_gift;
    engine::Ref<engine::Image> m_giftIcon;
    engine::Ref<engine::Text> m_text;

    void Awake() override;
    void OnDestroy() override;

    /// Finds the cover ("cover"), the gift ("fx"), its icon ("fx/icon") and text ("fx/text").
    void InitComponent();
    /// Closed again: the cover shown and, two frames later, idling.
    void Init();
    /// Opens with the quantity written ("+n"; nothing for 0) and returns the gift's icon for
    /// the caller to fill.
    engine::Image* Open(int quantity);
    /// Opens showing the sprite at its own size and the quantity.
    void Open(const std::string& sprite, int quantity);
    /// The cover's animations ending: once "open" has played, the gift replaces the cover.
    void OnComplete(engine::TrackEntry& entry);

    bool opened() const { return m_opened; }

private:
    engine::Routine DelayIdle();

    bool m_opened = false;
};

}  // namespace game
