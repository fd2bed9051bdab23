#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class TextMesh;
}

namespace game {

/// The room label of an auto-fire room: "Area: room/rooms" of the current world.
class ObjectLevelAutoFire final : public engine::Behaviour {
    ENGINE_COMPONENT(ObjectLevelAutoFire)

public:
    static constexpr const char* FORMAT_AREA = "Area: {0}/{1}";

    /// The world-space label.
    engine::Ref<engine::TextMesh> m_textLevel;

    void Fields(engine::FieldVisitor& v) override;
    void Start() override;

    /// The label of the current room of the current world.
    static std::string Label();
};

}  // namespace game
