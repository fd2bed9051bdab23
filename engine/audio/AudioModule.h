#pragma once

#include <memory>

#include "engine/audio/AudioBackend.h"

namespace engine {

/// Sets up audio: registers AudioSource and AudioListener for templates and puts a backend in
/// use. Sources mix themselves each frame (in LateUpdate), so no frame hook is needed.
class AudioModule {
public:
    /// Registers the audio components and puts `backend` in use (nullptr: the null backend).
    static void Install(std::shared_ptr<AudioBackend> backend = nullptr);
    /// Registers AudioSource and AudioListener with the component registry.
    static void RegisterComponents();
};

}  // namespace engine
