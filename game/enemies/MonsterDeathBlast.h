#pragma once

namespace engine {
class GameObject;
}

namespace game {

class ObjectBase;

/// The explosion a monster leaves at its death: a copy of its effect template (kept as an
/// inactive part of the monster) under the monster's parent at its centre, sized by the effect
/// scale times the monster's x scale (so it faces the same way), removed a while later.
class MonsterDeathBlast {
public:
    MonsterDeathBlast() = delete;

    /// The explosion outlives the monster, but not by long.
    static constexpr float SECONDS = 2.0f;

    /// Places the explosion; nothing without a template.
    static void Place(const ObjectBase& monster, const engine::GameObject* effect, float scale);
};

}  // namespace game
