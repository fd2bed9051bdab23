/*
 * Plays one clip at a time on a voice of the current backend and keeps its own clock. Play ends
 * the earlier voice, notes the clip and start time, and starts a new voice; LateUpdate then sends
 * that voice a fresh mix until isPlaying turns false. Timing comes from Time::timeAsDouble, so a
 * source counts as playing even when the backend returned voice 0.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClipTable.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/platform/Log.h"

namespace engine {

namespace {

// Game time counts as reached within this margin, so a clip ends in the frame its length is due.
constexpr double TIME_EPSILON = 1e-6;

// NaN and infinity become 0, so a broken volume is silent rather than full.
float Clamp01(float v) { return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f; }

}  // namespace

void AudioSource::Fields(FieldVisitor& v) {
    std::string clipName = clip ? clip->name : std::string();
    v.Field("clip", clipName);
    // Only a changed name causes a lookup, so a clip assigned directly survives a visit even when
    // the table does not hold it. An unknown name leaves clip null.
    if (clipName != (clip ? clip->name : std::string())) {
        clip = clipName.empty() ? nullptr : AudioClipTable::Main().Find(clipName);
        if (!clip && !clipName.empty()) Log::Warning("AudioSource: no clip named '" + clipName + "' in the clip table");
    }
    v.Field("loop", loop);
    v.Field("volume", volume);
    v.Field("spatialBlend", spatialBlend);
    v.Field("minDistance", minDistance);
    v.Field("maxDistance", maxDistance);
    v.Field("rolloffMode", rolloffMode);
    v.Field("playOnAwake", playOnAwake);
    v.Field("mute", mute);
}

void AudioSource::Play() {
    EndVoice();
    m_playing = nullptr;
    if (!clip) return;
    if (!isActiveAndEnabled()) {
        Log::Warning("AudioSource on '" + gameObject().name + "' is switched off; '" + clip->name + "' does not play");
        return;
    }
    m_playing = clip;
    m_startTime = Time::timeAsDouble;
    std::shared_ptr<AudioBackend> backend = AudioBackend::CurrentShared();
    AudioVoice voice = CurrentVoice();
    voice.loop = loop;
    m_voice = backend->Play(*clip, voice);
    m_backend = backend;
}

void AudioSource::Stop() {
    EndVoice();
    m_playing = nullptr;
}

void AudioSource::EndVoice() {
    if (m_voice != 0) {
        // The stop goes to the backend that started the voice, even after SetCurrent, and is
        // skipped once that backend is gone.
        if (auto backend = m_backend.lock()) backend->Stop(m_voice);
    }
    m_voice = 0;
    m_backend.reset();
}

bool AudioSource::isPlaying() const {
    // Assigning another clip during playback counts as an end, and the next LateUpdate stops the
    // voice.
    if (!m_playing || clip != m_playing) return false;
    if (loop) return true;
    return Time::timeAsDouble - m_startTime + TIME_EPSILON < static_cast<double>(m_playing->length);
}

float AudioSource::time() const {
    if (!isPlaying()) return 0.0f;
    double elapsed = Time::timeAsDouble - m_startTime;
    if (loop) elapsed = std::fmod(elapsed, static_cast<double>(m_playing->length));
    return static_cast<float>(elapsed);
}

AudioVoice AudioSource::CurrentVoice() const {
    AudioVoice voice;
    voice.loop = loop;
    voice.gain = mute ? 0.0f : Clamp01(volume) * Clamp01(AudioListener::volume);
    float blend = Clamp01(spatialBlend);
    AudioListener* listener = blend > 0.0f ? AudioListener::Main() : nullptr;
    if (!listener) return voice;

    Vector3 here = transform().position();
    Vector3 ear = listener->transform().position();
    // Measured in the plane of the scene: a listener on a camera stands in front of it (z -10)
    // and its depth must not fade what stands right under it.
    float dx = here.x - ear.x, dy = here.y - ear.y;
    float distance = std::sqrt(dx * dx + dy * dy);
    float nearest = std::max(0.0f, minDistance);
    float farthest = std::max(nearest, maxDistance);
    float attenuation = 1.0f;
    if (distance > nearest) {
        if (rolloffMode == AudioRolloffMode::Linear) {
            // With distances 1 and 11, a source 6 away gets 1 - 5/10 = 0.5. Equal distances would
            // divide by zero, so they cut straight to silence.
            attenuation =
                farthest > nearest ? std::max(0.0f, 1.0f - (distance - nearest) / (farthest - nearest)) : 0.0f;
        } else {
            // With minDistance 2 this gives 0.5 at 4 away and 0.25 at 8; maxDistance does not
            // limit it.
            attenuation = nearest > 0.0f ? nearest / distance : 0.0f;
        }
    }
    // A blend of 0.5 with attenuation 0.4 scales the gain by 0.5 + 0.2 = 0.7.
    voice.gain *= (1.0f - blend) + blend * attenuation;
    float reach = farthest > 0.0f ? farthest : 1.0f;
    voice.pan = blend * std::clamp(dx / reach, -1.0f, 1.0f);
    return voice;
}

void AudioSource::OnEnable() {
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() { Stop(); }
void AudioSource::OnDestroy() { Stop(); }

void AudioSource::LateUpdate() {
    if (m_voice == 0) return;
    if (!isPlaying()) {
        EndVoice();
        return;
    }
    if (auto backend = m_backend.lock()) backend->SetVoice(m_voice, CurrentVoice());
}

}  // namespace engine
