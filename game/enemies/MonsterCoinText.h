#pragma once

namespace engine {
class Transform;
}  // namespace engine

namespace game {

class ObjectBase;

/// The coins of the monsters that give them as a floating text instead of coin objects: the
/// monster's CoinEffect rises under `parent` and credits them at once. A monster without one
/// still credits its coins.
class MonsterCoinText {
public:
    static void Give(ObjectBase& monster, engine::Transform* parent);
};

}  // namespace game
