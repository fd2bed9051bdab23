#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

class MovingPlatform;

/// Sends the moving platform of its object forward when its key turns true and back when it
/// turns false; a repeated state is ignored.
class ObjectActiveElevatorPath final : public engine::Behaviour {
    ENGINE_COMPONENT(ObjectActiveElevatorPath)

    /// The trigger key that starts the elevator path.
    std::string m_key;
    bool m_state = false;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;

    void OnTrigger(const std::string& key, bool state);

private:
    engine::Ref<MovingPlatform> m_movingPlatform;
};

}  // namespace game
