#pragma once

#include <memory>

#include "engine/audio/AudioBackend.h"

namespace app {

/// Passes every call on to the device backend and writes one line per sound started
/// ("Sound music-game-1 (loop) at gain 1.00"), so scripted runs can tell what was heard and how
/// loud. Scripted runs (headless, screenshot) use it; windowed play does not.
class SoundLog final : public engine::AudioBackend {
public:
    explicit SoundLog(std::shared_ptr<engine::AudioBackend> device);

    VoiceId Play(const engine::AudioClip& clip, const engine::AudioVoice& voice) override;
    void SetVoice(VoiceId voice, const engine::AudioVoice& settings) override;
    void Stop(VoiceId voice) override;

private:
    std::shared_ptr<engine::AudioBackend> m_device;
};

}  // namespace app
