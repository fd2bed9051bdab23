#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "game/objects/MovePath.h"

namespace game {

/// A floating island that travels between its points, back and forth or around a loop, and
/// carries the player standing in its zone.
class ObjectIsland final : public engine::Behaviour {
    ENGINE_COMPONENT(ObjectIsland)

    /// The route, point 0 first.
    std::vector<MovePath> paths;
    /// After the last point go on to point 0 instead of turning back.
    bool isLoop = false;

    /// The point it is heading for or standing at.
    int m_pathIndex = 0;
    /// Travelling towards higher points.
    bool m_forward = true;

    void Fields(engine::FieldVisitor& v) override;
    void Start() override;
    void OnDestroy() override;
    void OnTriggerStay2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

    /// Starts the next leg back and forth.
    void StartPath();
    /// Starts the next leg around the loop.
    void StartClosedPath();
    std::vector<engine::Vector3> GetPaths() const;
    void UpdatePath(engine::Vector2 value, int index);

private:
    void MoveLeg(int to, const MovePath& times, bool closed);
};

}  // namespace game
