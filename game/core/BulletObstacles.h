#pragma once

namespace engine {
class Collider2D;
}

namespace game {

/// Level objects that the player's bullets and target finder treat apart from plain ground,
/// but whose classes live in a higher layer: a breakable door (tag "door-health") takes a
/// bullet's damage, and the hidden tiles over a secret area (tag "ground-hidden") let bullets
/// and the view through while the player is inside the area. Each of those objects fills its
/// hook when it is created; until one exists a door takes nothing and hidden tiles count as
/// closed.
class BulletObstacles {
public:
    /// Gives `damage` to the breakable door of the collider; false when it has none.
    using BreakDoorHook = bool (*)(engine::Collider2D& collider, int damage);
    /// True while the secret area of the collider's hidden tiles is open.
    using HiddenOpenHook = bool (*)(const engine::Collider2D& collider);

    BulletObstacles() = delete;

    static void SetBreakDoor(BreakDoorHook hook) { s_breakDoor = hook; }
    static void SetHiddenOpen(HiddenOpenHook hook) { s_hiddenOpen = hook; }

    /// A collider tagged "door-health" takes the damage; false for any other collider.
    static bool BreakDoor(engine::Collider2D& collider, int damage);
    /// A collider tagged "ground-hidden" whose secret area is open: bullets and the view pass.
    static bool IsOpenHiddenTile(const engine::Collider2D& collider);

private:
    static inline BreakDoorHook s_breakDoor = nullptr;
    static inline HiddenOpenHook s_hiddenOpen = nullptr;
};

}  // namespace game
