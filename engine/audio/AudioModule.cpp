/*
 * Registers both audio components, then puts the backend in use; a null backend is passed on to
 * SetCurrent, which replaces it with a NullAudioBackend.
 */
#include "engine/audio/AudioModule.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/ComponentRegistry.h"

namespace engine {

void AudioModule::Install(std::shared_ptr<AudioBackend> backend) {
    RegisterComponents();
    AudioBackend::SetCurrent(std::move(backend));
}

void AudioModule::RegisterComponents() {
    ComponentRegistry::Register<AudioSource>();
    ComponentRegistry::Register<AudioListener>();
}

}  // namespace engine
