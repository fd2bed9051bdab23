/*
 * Gives the exits shared helpers and tells the player where the nearest kind of exit in a fixed
 * order stands. The lookup is installed in a function pointer on Player during static
 * initialisation, so Player needs no include of the exit types.
 */
#include "game/objects/ObjectExitParts.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/TextMesh.h"
#include "game/core/Player.h"
#include "game/objects/ObjectHelicopter.h"
#include "game/objects/ObjectHome.h"
#include "game/objects/ObjectHome2.h"

namespace game {

namespace {

// An empty optional means no such exit was found, which keeps an exit standing at (0, 0) distinct
// from none.
template <class Exit>
std::optional<engine::Vector2> PositionOfFirst() {
    if (Exit* exit = engine::GameObject::FindObjectOfType<Exit>()) return engine::Vector2(exit->transform().position());
    return std::nullopt;
}

// The player lies in the core below and reaches the exits through this hook, set as soon as
// this file is linked (every exit links it).
const bool s_hooked = [] {
    // The bool exists only so that its initialiser runs this assignment.
    Player::firstExitPosition = &ObjectExitParts::FirstExitPosition;
    return true;
}();

}  // namespace

void ObjectExitParts::HideGoal(const engine::Ref<engine::GameObject>& starIcon,
                               const engine::Ref<engine::GameObject>& ballIcon,
                               const engine::Ref<engine::TextMesh>& counter) {
    if (starIcon) starIcon->SetActive(false);
    if (ballIcon) ballIcon->SetActive(false);
    if (counter) counter->gameObject().SetActive(false);
}

engine::Vector2 ObjectExitParts::PointOf(const engine::Ref<engine::Transform>& point, const engine::Transform& exit) {
    return point ? point->position() : exit.position();
}

std::optional<engine::Vector2> ObjectExitParts::FirstExitPosition() {
    // The test is for a found exit, not for its coordinates; the later types are searched only
    // when the earlier ones are absent.
    if (auto door = PositionOfFirst<ObjectHome>()) return door;
    if (auto keyed = PositionOfFirst<ObjectHome2>()) return keyed;
    return PositionOfFirst<ObjectHelicopter>();
}

}  // namespace game
