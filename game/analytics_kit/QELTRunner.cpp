/*
 * Keeps one component reference in a function-local static, which Spawn fills and Exists tests, so
 * that frame, pause and quit callbacks reach the facade from a single object.
 */
#include "game/analytics_kit/QELTRunner.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/analytics_kit/QELTTracking.h"

namespace game::analytics {

namespace {

engine::Ref<QELTRunner>& Instance() {
    static engine::Ref<QELTRunner> instance;
    return instance;
}

}  // namespace

void QELTRunner::Spawn() {
    // The reference is also the guard: a second object would run the kit's frame work twice.
    if (!engine::Engine::IsRunning() || Instance()) {
        return;
    }
    engine::GameObject& object = engine::GameObject::Create(OBJECT_NAME);
    engine::Engine::DontDestroyOnLoad(object);
    Instance() = object.AddComponent<QELTRunner>();
}

bool QELTRunner::Exists() { return static_cast<bool>(Instance()); }

void QELTRunner::Update() { QELTTracking::RunFrame(); }

void QELTRunner::OnApplicationPause(bool paused) { QELTTracking::ApplicationPause(paused); }

void QELTRunner::OnApplicationQuit() { QELTTracking::ApplicationQuit(); }

}  // namespace game::analytics
