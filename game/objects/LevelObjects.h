#pragma once

namespace game {

/// The objects level templates are built from: trigger devices and listeners, doors and keys,
/// exits, pick-ups, the pet and the guidance zones.
class LevelObjects {
public:
    LevelObjects() = delete;

    /// Registers the components that level templates and prefabs name by type.
    static void RegisterComponents();
};

}  // namespace game
