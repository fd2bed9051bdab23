#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

/// One stop on a world-map page: locked, current (the only one that can be tapped; it starts
/// the player's current level) or complete.
class Checkpoint : public engine::Behaviour {
    ENGINE_COMPONENT(Checkpoint)

public:
    /// The checkpoint's progress label.
    engine::Ref<engine::Text> textProgress;
    /// The mark of the checkpoint the player is at.
    engine::Ref<engine::GameObject> selectImage;
    /// The mark of a passed checkpoint.
    engine::Ref<engine::GameObject> completeImage;
    /// The lock of a checkpoint not reached yet.
    engine::Ref<engine::GameObject> lockIcon;
    bool canClick = false;
    bool isComplete = false;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;

    void SetComplete();
    void SetCanSelect();
    void SetTextProgress(const std::string& text);
    /// The checkpoint's button: the current checkpoint starts the level with the closing iris
    /// around it.
    void OnClick();
};

}  // namespace game
