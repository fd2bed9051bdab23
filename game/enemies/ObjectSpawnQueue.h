#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

/// Runs spawners strictly one after another once the player enters its zone: each is shown and
/// told "Active", and the next waits until the monsters of its rows are gone. After the last the
/// queue raises its key and removes itself.
class ObjectSpawnQueue final : public engine::Behaviour {
    ENGINE_COMPONENT(ObjectSpawnQueue)

    /// The trigger key raised once the whole queue is gone.
    std::string m_keyTrigger;
    /// The spawners started one after another, first to last.
    std::vector<engine::Ref<engine::GameObject>> m_queue;
    bool m_active = false;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

private:
    engine::Routine IQueue();
};

}  // namespace game
