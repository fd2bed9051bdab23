/*
 * Moves the island leg by leg with tweens: the end of one leg records the point reached and starts
 * the next, so no per-frame code is needed. Start places the island at point 0 and picks the loop
 * or the back-and-forth chain, both of which go through MoveLeg. Apart from that travel, the
 * trigger zone hands the player to ObjectCarrier while inside and resets the player on leaving.
 */
#include "game/objects/ObjectIsland.h"

#include "engine/anim/TransformTweens.h"
#include "engine/core/Transform.h"
#include "game/core/Player.h"
#include "game/objects/ObjectCarrier.h"
#include "game/objects/ObjectSwitchChild.h"

namespace game {

void ObjectIsland::Fields(engine::FieldVisitor& v) {
    v.Field("paths", paths);
    v.Field("isLoop", isLoop);
}

void ObjectIsland::Start() {
    // Point 0 is read below, so an empty route has to stop here. A route of one point places the
    // island and leaves it there, as both chains need two points.
    if (paths.empty()) return;
    m_pathIndex = 0;
    m_forward = true;
    transform().SetPosition({paths[0].position.x, paths[0].position.y, 0.0f});
    if (isLoop) {
        StartClosedPath();
    } else {
        StartPath();
    }
}

void ObjectIsland::OnDestroy() { engine::TransformTweens::DOKill(transform()); }

void ObjectIsland::StartClosedPath() {
    const int count = static_cast<int>(paths.size());
    if (count < 2) return;
    const int from = m_pathIndex;
    // The modulo closes the loop: with 3 points, the leg from point 2 goes to (2 + 1) % 3 = 0 and
    // uses point 2's times.
    MoveLeg((from + 1) % count, paths[static_cast<size_t>(from)], true);
}

void ObjectIsland::StartPath() {
    const int count = static_cast<int>(paths.size());
    if (count < 2) return;
    const int from = m_pathIndex;
    // A leg between two points always takes the lower point's times.
    const int to = m_forward ? from + 1 : from - 1;
    // For example, the legs 1 to 2 and 2 to 1 both use paths[1]. The index stays in range because
    // MoveLeg turns the direction round at either end first.
    MoveLeg(to, paths[static_cast<size_t>(m_forward ? from : to)], false);
}

void ObjectIsland::MoveLeg(int to, const MovePath& times, bool closed) {
    const engine::Vector2 target = paths[static_cast<size_t>(to)].position;
    engine::Ref<ObjectIsland> self(this);
    engine::TransformTweens::DOMove(transform(), {target.x, target.y, 0.0f}, times.moveTime)
        .SetEase(engine::Ease::Linear)
        .SetDelay(times.idleTime)
        .OnComplete([self, to, closed] {
            ObjectIsland* island = self.Get();
            if (!island) return;
            island->m_pathIndex = to;
            if (closed) {
                island->StartClosedPath();
                return;
            }
            const int last = static_cast<int>(island->paths.size()) - 1;
            // The turn must come before StartPath. With 3 points, arriving at 2 clears m_forward
            // and the next leg goes to 1; without it the next index would be 3, past the end.
            if ((island->m_forward && to >= last) || (!island->m_forward && to <= 0)) {
                island->m_forward = !island->m_forward;
            }
            island->StartPath();
        });
}

std::vector<engine::Vector3> ObjectIsland::GetPaths() const {
    std::vector<engine::Vector3> points;
    points.reserve(paths.size());
    for (const MovePath& p : paths) points.emplace_back(p.position.x, p.position.y, 0.0f);
    return points;
}

// Only the stored point changes. A leg already under way keeps the target it copied when it
// started, so the new position counts from the next leg to that point.
void ObjectIsland::UpdatePath(engine::Vector2 value, int index) {
    if (index < 0 || index >= static_cast<int>(paths.size())) return;
    paths[static_cast<size_t>(index)].position = value;
}

void ObjectIsland::OnTriggerStay2D(engine::Collider2D& other) {
    Player* player = ObjectSwitchChild::PlayerBody(&other);
    // This runs on every physics step, so a player already parented to the island is left alone.
    if (!player || player->transform().parent() == &transform()) return;
    ObjectCarrier::Carry(player->transform(), transform());
}

void ObjectIsland::OnTriggerExit2D(engine::Collider2D& other) {
    Player* player = ObjectSwitchChild::PlayerBody(&other);
    if (!player) return;
    player->ResetPlayer();
    player->ResetState();
}

}  // namespace game
