#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/frame/GameplayTypes.h"

namespace game {

/// Stands in for another object: spawns its substitute when destroyed during play (a monster
/// that drops a key), or only when Drop is called. Nothing spawns while the level or the app
/// closes.
class ObjectDummy final : public engine::Behaviour {
    ENGINE_COMPONENT(ObjectDummy)

    /// The substitute's template (an inactive object of the level).
    engine::Ref<engine::GameObject> dummyObject;
    /// Spawn when destroyed; false: spawn only on Drop.
    bool m_isDestroy = true;
    bool m_isQuitting = false;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;
    void OnApplicationQuit() override;

    /// Spawns the substitute at once when it is set to spawn on drop.
    void Drop();
    void OnQuit(QuitGameReason reason);

private:
    void Spawn();
};

}  // namespace game
