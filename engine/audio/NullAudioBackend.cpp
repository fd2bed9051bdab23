/*
 * Keeps the started voices in a map keyed by id, so what would be heard can be read back without a
 * sound device.
 */
#include "engine/audio/NullAudioBackend.h"

namespace engine {

AudioBackend::VoiceId NullAudioBackend::Play(const AudioClip& clip, const AudioVoice& voice) {
    ++m_plays;
    VoiceId id = m_next++;
    // Zero is skipped when the counter comes round, so Play never returns it.
    if (m_next == 0) m_next = 1;
    m_voices[id] = {clip.name, voice};
    return id;
}

void NullAudioBackend::SetVoice(VoiceId voice, const AudioVoice& settings) {
    auto it = m_voices.find(voice);
    if (it != m_voices.end()) it->second.settings = settings;
}

void NullAudioBackend::Stop(VoiceId voice) { m_voices.erase(voice); }

}  // namespace engine
