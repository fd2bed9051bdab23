#pragma once

#include "engine/core/Behaviour.h"

namespace game::analytics {

/// Drives the analytics kit from the frame loop. It lives on the one persistent "[QELT]"
/// object and only forwards: each frame to QELTTracking::RunFrame, the app's pause and
/// resume to QELTTracking::ApplicationPause, and quit to QELTTracking::ApplicationQuit.
class QELTRunner : public engine::Behaviour {
    ENGINE_COMPONENT(QELTRunner)

public:
    /// Name of the runner's object.
    static constexpr const char* OBJECT_NAME = "[QELT]";

    /// Creates the runner's object, kept across scene changes, unless it exists already or
    /// the engine is not running.
    static void Spawn();
    /// Whether the runner's object exists.
    static bool Exists();

    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
};

}  // namespace game::analytics
