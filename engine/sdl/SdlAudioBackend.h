#pragma once

#include <memory>

#include "engine/audio/AudioBackend.h"

namespace engine {

/// Sound through SDL's audio device: clips with a WAV file play the file; synthesised clips
/// (and files that cannot be read, logged once) are generated as tones — the clip's wave
/// sliding from its start to its end pitch — with short fades so they do not click. Mixing
/// happens on SDL's audio thread; the calls here come from the main thread.
class SdlAudioBackend final : public AudioBackend {
public:
    SdlAudioBackend();
    ~SdlAudioBackend() override;
    SdlAudioBackend(const SdlAudioBackend&) = delete;
    SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

    /// Opens the default output device; false (with a log line) when there is none.
    bool Open();
    bool isOpen() const;

    VoiceId Play(const AudioClip& clip, const AudioVoice& voice) override;
    void SetVoice(VoiceId voice, const AudioVoice& settings) override;
    void Stop(VoiceId voice) override;
    /// Voices still sounding.
    int activeVoices() const;

    struct State;

private:
    std::unique_ptr<State> m_state;
};

}  // namespace engine
