#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "game/frame/GameplayTypes.h"

namespace game {

/// Scatters items when its object is destroyed during play: `m_value` copies of the `m_item`
/// template appear under the object's parent in the upper half circle around it, each pushed
/// outwards. Nothing drops once the level quits, the app quits, or Stop(true) was called.
class ItemExtension : public engine::Behaviour {
    ENGINE_COMPONENT(ItemExtension)

    /// Drops are on from the start.
    bool m_active = true;
    /// Number of items dropped.
    int m_value = 0;
    /// Strength of the push given to each item.
    int m_force = 1000;
    /// Catalog address of the dropped item's template.
    std::string m_item;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;
    void OnApplicationQuit() override;

    /// true switches the drop off, false on.
    void Stop(bool active) { m_stop = active; }
    bool stopped() const { return m_stop; }

private:
    void OnQuit(QuitGameReason reason);
    void Drop();

    bool m_stop = false;
};

}  // namespace game
