#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

/// Hides a list of objects once: when its key is raised (either state) or when anything enters
/// its zone.
class ObjectDeactivation final : public engine::Behaviour {
    ENGINE_COMPONENT(ObjectDeactivation)

    /// The objects hidden when the key comes.
    std::vector<engine::Ref<engine::GameObject>> m_objects;
    /// The trigger key that hides the objects.
    std::string m_key;
    bool m_isActive = false;

    void Fields(engine::FieldVisitor& v) override;
    void Start() override;
    void OnDestroy() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    void OnTriggerEvent(const std::string& key, bool state);
    void OnTrigger();
    void DeActiveChildImmediate();
};

}  // namespace game
