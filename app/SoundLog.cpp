/*
 * Stands in front of a sound device that may be missing, forwarding calls to it and logging each
 * sound started.
 */
#include "app/SoundLog.h"

#include <cstdio>
#include <string>

#include "engine/platform/Log.h"

namespace app {

SoundLog::SoundLog(std::shared_ptr<engine::AudioBackend> device) : m_device(std::move(device)) {}

engine::AudioBackend::VoiceId SoundLog::Play(const engine::AudioClip& clip, const engine::AudioVoice& voice) {
    // A missing device gives id 0, and a 0 returned by the device itself is logged as "no device"
    // too.
    const VoiceId id = m_device ? m_device->Play(clip, voice) : 0;
    char gain[16];
    std::snprintf(gain, sizeof gain, "%.2f", voice.gain);
    engine::Log::Info("Sound " + clip.name + (voice.loop ? " (loop)" : "") + " at gain " + gain +
                      (id == 0 ? " (no device)" : ""));
    return id;
}

void SoundLog::SetVoice(VoiceId voice, const engine::AudioVoice& settings) {
    if (m_device) m_device->SetVoice(voice, settings);
}

void SoundLog::Stop(VoiceId voice) {
    if (m_device) m_device->Stop(voice);
}

}  // namespace app
