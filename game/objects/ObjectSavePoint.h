#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

/// A save point: the player's first entry switches its look to reached and makes it the run's
/// revive position (GameController::SavePoint), reported as an in-level action.
class ObjectSavePoint final : public engine::Behaviour {
    ENGINE_COMPONENT(ObjectSavePoint)

    /// The in-game action reported when the point is reached.
    std::string m_trackingName = "_checkpoint";
    /// Plays the save sound when reached.
    bool m_isSound = true;
    /// Unreached and reached looks.
    engine::Ref<engine::GameObject> m_off;
    /// The look once reached.
    engine::Ref<engine::GameObject> m_on;
    bool m_saved = false;

    void Fields(engine::FieldVisitor& v) override;
    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    /// The first-entry look change shared with ObjectOnOff: sound, then off hidden and on shown.
    static void Reach(const engine::Component& zone, bool sound, const engine::Ref<engine::GameObject>& off,
                      const engine::Ref<engine::GameObject>& on);
    /// Shows the unreached look.
    static void Reset(const engine::Ref<engine::GameObject>& off, const engine::Ref<engine::GameObject>& on);
};

}  // namespace game
