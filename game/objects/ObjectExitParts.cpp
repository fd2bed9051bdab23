#include "game/objects/ObjectExitParts.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/TextMesh.h"

namespace game {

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

}  // namespace game
