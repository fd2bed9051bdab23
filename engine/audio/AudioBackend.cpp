/*
 * Keeps the shared backend in a function-local static that is built on first use and never holds
 * null, so Current can dereference it without a check.
 */
#include "engine/audio/AudioBackend.h"

#include "engine/audio/NullAudioBackend.h"

namespace engine {

namespace {

std::shared_ptr<AudioBackend>& Slot() {
    static std::shared_ptr<AudioBackend> backend = std::make_shared<NullAudioBackend>();
    return backend;
}

}  // namespace

AudioBackend& AudioBackend::Current() { return *Slot(); }

std::shared_ptr<AudioBackend> AudioBackend::CurrentShared() { return Slot(); }

void AudioBackend::SetCurrent(std::shared_ptr<AudioBackend> backend) {
    Slot() = backend ? std::move(backend) : std::make_shared<NullAudioBackend>();
}

}  // namespace engine
