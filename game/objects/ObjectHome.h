#pragma once

#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"

namespace engine {
class BoxCollider2D;
class SkeletonAnimation;
class TextMesh;
}  // namespace engine

namespace game {

/// The door exit: the door opens when the player comes into its approach area (reported by
/// ObjectHomeChild), and entering it hands the player to the win walk (GameController::DoorWin).
/// In a boss level the area opens the door only once no points are left, so the level cannot be
/// won past the boss.
class ObjectHome final : public engine::Behaviour {
    ENGINE_COMPONENT(ObjectHome)

    /// The player is inside (true) or has left (false) an approach area; shared by every door exit.
    static inline engine::Event<bool> areaEvent;
    /// Seconds between the start of the opening and the entry trigger's switch-on.
    static constexpr float HIT_BOX_DELAY = 1.0f;

    /// Counter of the remaining points.
    engine::Ref<engine::TextMesh> m_textStar;
    /// The entry trigger, on this object.
    engine::Ref<engine::BoxCollider2D> m_hitBox;
    /// Where the walk-in ends, inside the door.
    engine::Ref<engine::Transform> m_finishPoint;
    /// Where the walk-in starts, in front of the door.
    engine::Ref<engine::Transform> m_startFinishPont;
    /// The star goal's icon over the exit.
    engine::Ref<engine::GameObject> m_starIcon;
    /// The ball goal's icon over the exit.
    engine::Ref<engine::GameObject> m_ballIcon;
    /// The door, with "open" and "open2".
    engine::Ref<engine::SkeletonAnimation> m_spine;
    bool m_stop = false;
    bool m_area = false;
    bool m_opened = false;
    engine::Ref<engine::GameObject> m_soundWheel;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    void OnUpdatePoint(int remaining, std::optional<engine::Vector3> itemPos, int direction);
    void OnActiveBoss(engine::Component* avatar, bool activeItem);
    void OnArea(bool status);

private:
    void TryOpen();
    void Open();
    engine::Routine IEnableHitBox();
};

}  // namespace game
