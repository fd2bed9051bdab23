#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

namespace game {

/// A typewriter: the label's text appears one character every 0.05 s of game time.
class AnimationText final : public engine::Behaviour {
    ENGINE_COMPONENT(AnimationText)

    static constexpr float CHARACTER_SECONDS = 0.05f;

    /// The label the text is typed into, one letter at a time.
    engine::Ref<engine::Text> m_textLabel;
    /// The text typed out.
    std::string m_textData = "new wave";

    void Fields(engine::FieldVisitor& v) override;
    void WritingTextEffect();

private:
    engine::Routine IWriting(int count);
};

}  // namespace game
