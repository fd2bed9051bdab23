#pragma once

#include <optional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"

namespace engine {
class BoxCollider2D;
class Renderer;
class SkeletonAnimation;
}  // namespace engine

namespace game {

class Player;

/// The helicopter exit: opens like the door exit (approach area, or no points left); the player
/// who walks in boards along a three-point path, dances at the second point, and the hub's
/// helicopter win follows (the player's handler completes the level 3 s later).
class ObjectHelicopter final : public engine::Behaviour {
    ENGINE_COMPONENT(ObjectHelicopter)

    /// The player is inside (true) or has left (false) an approach area; shared by every helicopter.
    static inline engine::Event<bool> areaEvent;
    /// Boarding walk speed, units per second.
    static constexpr float SPEED_MOVE = 4.5f;
    static constexpr float HIT_BOX_DELAY = 1.0f;
    /// Seconds after the dance before the win is raised.
    static constexpr float DANCE_MARGIN = 0.1f;

    /// The boarding trigger, on this object.
    engine::Ref<engine::BoxCollider2D> m_hitBox;
    /// The boarding path; its first three points are used.
    std::vector<engine::Ref<engine::Transform>> m_pathFinishPoint;
    /// With "open", "open_idle", "close" and "start".
    engine::Ref<engine::SkeletonAnimation> m_spine;
    /// A separately drawn part, brought in front before the last leg.
    engine::Ref<engine::Renderer> m_skeletonPartRenderer;
    bool m_stop = false;
    bool m_area = false;
    bool m_opened = false;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    void OnUpdatePoint(int remaining, std::optional<engine::Vector3> itemPos, int direction);
    void OnArea(bool status);
    void OnHelicopterWin();

    /// Seconds a boarding leg takes.
    static float LegTime(engine::Vector3 from, engine::Vector3 to);

private:
    void TryOpen();
    void Open();
    engine::Routine IEnableHitBox();
    engine::Routine IBoarding();
    engine::Routine ILeg(engine::Vector3 from, engine::Vector3 to);
    bool RiderLanded() const;
    engine::Ref<Player> m_rider;
};

}  // namespace game
