#pragma once

#include <string>

#include "engine/core/GameObject.h"

namespace game_tests {

/// Whether there is such an object and it shows (active, and every parent too).
inline bool Shown(const engine::GameObject* object) { return object && object->activeInHierarchy(); }

/// Whether the object at the scene path exists and shows.
inline bool ShownAt(const std::string& path) { return Shown(engine::GameObject::Find(path)); }

}  // namespace game_tests
