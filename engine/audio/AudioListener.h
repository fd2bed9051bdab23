#pragma once

#include "engine/core/Component.h"

namespace engine {

/// The ears of the scene, usually on the camera. Positional sounds are heard from the first
/// listener that is switched on; without one they are heard as flat sounds.
class AudioListener final : public Component {
    ENGINE_COMPONENT(AudioListener)

    /// Loudness of everything, 0 to 1.
    static inline float volume = 1.0f;

    /// The listener in use: the earliest enabled one still on, or nullptr.
    static AudioListener* Main();

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
};

}  // namespace engine
