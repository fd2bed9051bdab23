#pragma once

#include <optional>

#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"

namespace engine {
class GameObject;
class TextMesh;
class Transform;
}  // namespace engine

namespace game {

/// What the exits share: the goal icons and counter beside the door, and their editor points.
class ObjectExitParts {
public:
    ObjectExitParts() = delete;

    /// Hides the star and ball icons and the counter's object.
    static void HideGoal(const engine::Ref<engine::GameObject>& starIcon,
                         const engine::Ref<engine::GameObject>& ballIcon, const engine::Ref<engine::TextMesh>& counter);
    /// The point's world position; the exit's own when the point is not set.
    static engine::Vector2 PointOf(const engine::Ref<engine::Transform>& point, const engine::Transform& exit);
    /// Where the scene's first active exit stands, looked for in the order door, keyed exit,
    /// helicopter; none when the scene holds none of them. The player faces it at its start.
    static std::optional<engine::Vector2> FirstExitPosition();
};

}  // namespace game
