#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace engine {
class BoxCollider2D;
class GameObject;
class Transform;
}  // namespace engine

namespace game {

/// What the portals share: which bodies may travel, the exit direction, and a body's arrival,
/// growing from nothing beside the exit point while it keeps its speed along the exit.
class PortalArrival {
public:
    PortalArrival() = delete;

    /// Seconds a body takes to grow back to its size.
    static constexpr float GROW_TIME = 0.1f;

    /// The player, a box, or a walking follower monster, each with its own component.
    static bool CanTravel(const engine::GameObject& body);
    /// The normalised direction from `start` to `show` in x and y (zero when they coincide).
    static engine::Vector2 ExitDirection(const engine::Transform* start, const engine::Transform* show);
    /// Puts `body` at `at` with scale 0 and `velocity`, then grows it back over GROW_TIME after
    /// `delay`, pushed out along x by its growing half-width; `onGrown` runs when it is whole.
    static void Arrive(engine::GameObject& body, engine::Vector3 at, engine::Vector2 direction,
                       engine::Vector2 velocity, float delay, std::function<void()> onGrown);
    /// The body's collider bounds meet the zone's.
    static bool InZone(const engine::GameObject& body, const engine::BoxCollider2D* zone);

    static bool Contains(const std::vector<engine::Ref<engine::GameObject>>& list, const engine::GameObject& body);
    /// Removes `body` and every destroyed entry.
    static void Remove(std::vector<engine::Ref<engine::GameObject>>& list, const engine::GameObject& body);
    /// The end of a body's growth at `receiver`: it stays ignored there while it is inside the
    /// receiver's safe zone, and by the sender only while it is inside the sender's.
    template <class Portal>
    static void Settle(Portal& receiver, engine::GameObject& body, Portal* sender) {
        if (receiver.InSafeZone(body)) {
            receiver.AddIgnore(body);
        } else {
            receiver.RemoveIgnore(body);
        }
        if (sender && !sender->InSafeZone(body)) sender->RemoveIgnore(body);
        receiver.StopGrowing(body);
    }
    /// True when one of the object's components has the type name `type`.
    static bool HasComponentNamed(const engine::GameObject& body, std::string_view type);
};

}  // namespace game
