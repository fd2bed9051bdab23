/*
 * Traces a room's outline by casting one ray after another, turning a quarter at each surface hit,
 * and returns the points as a polyline. Corners are added while the path stays within the wanted
 * distance; a last piece along the current direction then uses up the remainder. Outline changes a
 * global physics setting while it casts, so every way out of the loop must reach the line that
 * restores it.
 */
#include "game/bosses/BossSweepPath.h"

#include "engine/core/Vector2.h"
#include "engine/physics/Physics2D.h"

namespace game {

namespace {

engine::Vector2 Flat(engine::Vector3 v) { return {v.x, v.y}; }

}  // namespace

std::vector<engine::Vector3> BossSweepPath::Outline(engine::Vector3 startPos, engine::Vector3 updatePos, float distance,
                                                    const Sweep& sweep) {
    // The offset lifts the ray off the surface being followed and is subtracted from the hit
    // again: a floor ray from (0, 0.1) that hits at (10, 0.1) gives the corner (10, 0).
    struct Probe {
        engine::Vector2 offset;
        engine::Vector2 dir;
    };
    // Forward along the floor, up the far wall, back along the ceiling, down the near wall.
    static constexpr Probe RIGHT[4] = {
        {{0, 0.1f}, {1, 0}}, {{-0.1f, 0}, {0, 1}}, {{0, -0.1f}, {-1, 0}}, {{0.1f, 0}, {0, -1}}};
    static constexpr Probe LEFT[4] = {
        {{0, 0.1f}, {-1, 0}}, {{0.1f, 0}, {0, 1}}, {{0, -0.1f}, {1, 0}}, {{-0.1f, 0}, {0, -1}}};
    const Probe* probes = sweep.facingRight ? RIGHT : LEFT;
    const bool right = sweep.rightGun;
    const uint32_t mask = sweep.groundMask;
    // A probe looks for the next surface ahead of it: one that starts on a corner of the outline
    // (on the wall it just left) must not find that wall at its own start.
    const bool startsIn = engine::Physics2D::queriesStartInColliders;
    engine::Physics2D::queriesStartInColliders = false;

    std::vector<engine::Vector3> path{startPos};
    int k = 0;
    bool first = true;
    engine::Vector2 u = probes[0].dir;
    for (int tries = 0; tries < MAX_PROBES; ++tries) {
        const Probe& probe = probes[k % 4];
        u = probe.dir;
        const engine::Vector2 last = Flat(path.back());
        const engine::RaycastHit2D hit = engine::Physics2D::Raycast(last + probe.offset, u, RAY_LENGTH, mask);
        if (!hit) {
            if (path.size() == 1) {
                const engine::Vector2 shift = right ? engine::Vector2{0, 0} : u * sweep.del;
                const engine::Vector3 own = sweep.own;
                path[0] = {own.x + shift.x, own.y + shift.y, 0.0f};
            }
            break;
        }
        // The first ray leaves from startPos, but once it hits, the path begins at updatePos and
        // is measured from there.
        if (first) path.back() = updatePos;
        const engine::Vector2 p = hit.point - probe.offset;
        // With distance 12, a corner 10 away is kept; the next, 6 further up, would make 16, so
        // the loop stops.
        if (Length(path, {p.x, p.y, 0.0f}) <= distance) {
            path.push_back({p.x, p.y, 0.0f});
            ++k;
            first = false;
            continue;
        }
        if (!right) path[0] = path[0] + engine::Vector3{u.x * sweep.del, u.y * sweep.del, 0.0f};
        break;
    }
    engine::Physics2D::queriesStartInColliders = startsIn;
    const engine::Vector3 last = path.back();
    const float walked = Length(path, last);
    // In that case 2 units remain, and a right gun with del 1 closes with 3 units upward.
    const engine::Vector2 closing = u * (distance - walked) + (right ? u * sweep.del : engine::Vector2{0, 0});
    path.push_back(last + engine::Vector3{closing.x, closing.y, 0.0f});
    return path;
}

// Only x and y count, and an empty path measures 0.
float BossSweepPath::Length(const std::vector<engine::Vector3>& path, engine::Vector3 endPoint) {
    float length = 0.0f;
    for (size_t i = 1; i < path.size(); ++i) length += (Flat(path[i]) - Flat(path[i - 1])).magnitude();
    if (!path.empty()) length += (Flat(endPoint) - Flat(path.back())).magnitude();
    return length;
}

}  // namespace game
