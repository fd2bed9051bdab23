#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class TextMesh;
}

namespace game {

/// A level-name label: "Bonus", "Tutorial" or "Level " and the map level.
class ObjectLevel final : public engine::Behaviour {
    ENGINE_COMPONENT(ObjectLevel)

    /// The level label.
    engine::Ref<engine::TextMesh> m_text;

    void Fields(engine::FieldVisitor& v) override;
    void Start() override;

    /// The label of a map level.
    static std::string LabelFor(int mapLevel);
};

}  // namespace game
