#pragma once

#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "game/frame/GameplayTypes.h"

namespace engine {
class BoxCollider2D;
class TextMesh;
}  // namespace engine

namespace game {

/// The light exit: a finish zone that completes the level at once. It arms (its hit box on)
/// when no points are left, read when it starts and on every change, so a level without stars
/// can be won.
class ObjectHomeLight final : public engine::Behaviour {
    ENGINE_COMPONENT(ObjectHomeLight)

    /// The count of stars still to collect.
    engine::Ref<engine::TextMesh> m_textStar;
    /// The finish trigger, on this object; its start state comes from the template.
    engine::Ref<engine::BoxCollider2D> m_hitBox;
    /// The star goal's icon over the exit.
    engine::Ref<engine::GameObject> m_starIcon;
    /// The ball goal's icon over the exit.
    engine::Ref<engine::GameObject> m_ballIcon;
    bool m_stop = false;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    void OnUpdatePoint(int remaining, std::optional<engine::Vector3> itemPos, int direction);
    void OnActiveBoss(engine::Component* avatar, bool activeItem);
    void OnLevelLoaded();

    /// Home after the level played just before the double-reward level, else NextLevel. Read
    /// before GameController::Finish, which stores the finished level.
    static CompleteAction ActionFor(int playedMapLevel);

private:
    void Arm(int remaining);
};

}  // namespace game
