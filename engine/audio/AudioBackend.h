#pragma once

#include <cstdint>
#include <memory>

#include "engine/audio/AudioClip.h"

namespace engine {

/// How one playing sound is mixed right now: loudness after volume, mute and distance, and
/// stereo position. AudioSource works these out; a backend only applies them.
struct AudioVoice {
    /// 0 (silent) to 1.
    float gain = 1.0f;
    /// -1 (left) to 1 (right).
    float pan = 0.0f;
    /// Play the clip over and over until stopped.
    bool loop = false;
};

/// What makes the sound: the null backend (tests, headless runs) or SDL. The engine calls it
/// from the main thread only. A voice that does not loop ends on its own after the clip's
/// length; the engine also stops it then.
class AudioBackend {
public:
    /// Names one playing sound; 0 is never a voice.
    using VoiceId = uint32_t;

    virtual ~AudioBackend() = default;
    /// Starts `clip` from its beginning; returns the new voice, or 0 when it cannot play.
    virtual VoiceId Play(const AudioClip& clip, const AudioVoice& voice) = 0;
    /// Changes the gain and pan of a voice that plays; unknown voices are ignored.
    virtual void SetVoice(VoiceId voice, const AudioVoice& settings) = 0;
    /// Stops a voice; unknown or ended voices are ignored.
    virtual void Stop(VoiceId voice) = 0;

    /// The backend in use (a NullAudioBackend until one is set).
    static AudioBackend& Current();
    static std::shared_ptr<AudioBackend> CurrentShared();
    /// Puts a backend in use; nullptr goes back to a null backend. Voices already started stay
    /// with the backend that started them.
    static void SetCurrent(std::shared_ptr<AudioBackend> backend);
};

}  // namespace engine
