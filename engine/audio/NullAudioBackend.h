#pragma once

#include <map>
#include <string>

#include "engine/audio/AudioBackend.h"

namespace engine {

/// A backend that makes no sound but keeps track of its voices, so tests can see what would be
/// heard.
class NullAudioBackend final : public AudioBackend {
public:
    /// A voice as the backend last heard of it.
    struct Voice {
        std::string clip;
        AudioVoice settings;
    };

    VoiceId Play(const AudioClip& clip, const AudioVoice& voice) override;
    void SetVoice(VoiceId voice, const AudioVoice& settings) override;
    void Stop(VoiceId voice) override;

    /// Voices started and not stopped, by id.
    const std::map<VoiceId, Voice>& voices() const { return m_voices; }
    /// Number of Play calls so far.
    int playCount() const { return m_plays; }

private:
    std::map<VoiceId, Voice> m_voices;
    VoiceId m_next = 1;
    int m_plays = 0;
};

}  // namespace engine
