/*
 * Answers whether a point is within the level from one cached box shared by all callers. Contains
 * refreshes the box through Measure when it is missing, stale or from another scene, then tests
 * the point against it with the margin added.
 */
#include "game/enemies/LevelBounds.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "game/frame/GameConstant.h"

namespace game {

namespace {

struct Measured {
    engine::ObjectId scene{};
    int frame = 0;
    bool valid = false;
    bool any = false;
    engine::Vector2 min;
    engine::Vector2 max;
};

Measured& State() {
    static Measured measured;
    return measured;
}

}  // namespace

// Only the valid flag is dropped; the old box stays until Measure overwrites it.
void LevelBounds::Forget() { State().valid = false; }

void LevelBounds::Measure() {
    Measured& m = State();
    m.scene = engine::Engine::ActiveScene().hostId();
    m.frame = engine::Time::frameCount;
    m.valid = true;
    m.any = false;
    for (const char* tag : {GameConstant::TAG_GROUND, GameConstant::TAG_WALL, GameConstant::TAG_WOOD}) {
        for (engine::GameObject* go : engine::GameObject::FindGameObjectsWithTag(tag)) {
            const auto* collider = go->GetComponent<engine::Collider2D>();
            // Triggers block nothing, so they do not widen the level.
            if (!collider || collider->isTrigger()) continue;
            const engine::Bounds2D b = collider->bounds();
            const engine::Vector2 lo = b.center - b.extents;
            const engine::Vector2 hi = b.center + b.extents;
            // The first collider sets the box outright, since min and max hold no meaningful start
            // value to compare with.
            if (!m.any) {
                m.min = lo;
                m.max = hi;
                m.any = true;
                continue;
            }
            m.min = {std::min(m.min.x, lo.x), std::min(m.min.y, lo.y)};
            m.max = {std::max(m.max.x, hi.x), std::max(m.max.y, hi.y)};
        }
    }
}

bool LevelBounds::Contains(engine::Vector2 point) {
    const Measured& m = State();
    // A box measured at frame 100 serves up to frame 159 and is replaced at 160. A frame count
    // below the stored one means the counter has restarted, so the box is stale too.
    if (!m.valid || m.scene != engine::Engine::ActiveScene().hostId() ||
        engine::Time::frameCount - m.frame >= REMEASURE_FRAMES || engine::Time::frameCount < m.frame) {
        Measure();
    }
    // Without any solid collider there is no box to leave, so every point counts as inside.
    if (!m.any) return true;
    return point.x >= m.min.x - MARGIN && point.x <= m.max.x + MARGIN && point.y >= m.min.y - MARGIN &&
           point.y <= m.max.y + MARGIN;
}

}  // namespace game
