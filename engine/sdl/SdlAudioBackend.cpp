/*
 * Plays sounds through an SDL audio device by mixing voices into stereo float samples. Open starts
 * the device, Play adds a voice, and SDL then calls Mix from its audio thread whenever it needs
 * more output. The voice list is shared between that thread and the callers, so the public methods
 * hold the device lock while they touch it. Until Open succeeds, Play returns 0 and the other
 * voice calls do nothing.
 */
#include "engine/sdl/SdlAudioBackend.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Mathf.h"
#include "engine/platform/Log.h"

namespace engine {

namespace {

constexpr int CHANNELS = 2;
// Ramp at the ends of a tone; starting or stopping a wave abruptly is heard as a click.
constexpr double FADE_SECONDS = 0.005;

// One playing sound. `time` and `length` are in seconds, `phase` counts wave cycles. The noise
// state must not be 0, since xorshift would then stay at 0.
struct Voice {
    AudioBackend::VoiceId id = 0;
    std::shared_ptr<const std::vector<float>> samples;  // interleaved stereo; null: a tone
    AudioTone tone;
    double length = 0.0;
    double time = 0.0;
    double phase = 0.0;
    uint32_t noise = 0x9E3779B9u;
    AudioVoice settings;
};

// Gives the next value of the tone in -1..1 from the fractional part of the phase. Noise ignores
// the phase and advances the voice's own generator instead, which is why the voice is not const.
float Wave(Voice& v) {
    double frac = v.phase - std::floor(v.phase);
    switch (v.tone.wave) {
        case AudioWave::Sine:
            return static_cast<float>(std::sin(2.0 * Mathf::PI * frac));
        case AudioWave::Square:
            return frac < 0.5 ? 1.0f : -1.0f;
        case AudioWave::Triangle:
            // Starts at the peak: a fraction of 0 gives 1, 0.25 gives 0 and 0.5 gives -1.
            return static_cast<float>(4.0 * std::fabs(frac - 0.5) - 1.0);
        case AudioWave::Sawtooth:
            return static_cast<float>(2.0 * frac - 1.0);
        case AudioWave::Noise:
            v.noise ^= v.noise << 13;
            v.noise ^= v.noise >> 17;
            v.noise ^= v.noise << 5;
            // Dividing by 2^31 maps the 32-bit state to 0..2, and the subtraction centres it on
            // zero.
            return static_cast<float>(v.noise) / 2147483648.0f - 1.0f;
    }
    return 0.0f;
}

}  // namespace

// The audio callback gets this object's address as its user data, so it has to stay in place while
// the device can call back.
struct SdlAudioBackend::State {
    SDL_AudioDeviceID device = 0;
    bool ownsAudio = false;
    bool silentDriver = false;  // nothing is heard: no need to wait for the device to close
    int rate = 44100;
    std::vector<Voice> voices;
    VoiceId nextId = 1;
    std::map<std::string, std::shared_ptr<const std::vector<float>>> files;
    std::set<std::string> unreadable;

    // Returns the file as stereo floats at the device rate, from the cache after the first time,
    // or null. Failures are remembered, so a bad file is tried and logged once. The cached samples
    // fit only the current `rate`, so Open must have set it before.
    std::shared_ptr<const std::vector<float>> Load(const std::string& path) {
        if (auto it = files.find(path); it != files.end()) return it->second;
        if (unreadable.count(path)) return nullptr;
        SDL_AudioSpec loaded;
        Uint8* buffer = nullptr;
        Uint32 bytes = 0;
        if (!SDL_LoadWAV(path.c_str(), &loaded, &buffer, &bytes)) {
            Log::Warning("Cannot read the sound " + path + " (" + SDL_GetError() + "); a tone plays instead");
            unreadable.insert(path);
            return nullptr;
        }
        SDL_AudioCVT cvt;
        SDL_BuildAudioCVT(&cvt, loaded.format, loaded.channels, loaded.freq, AUDIO_F32SYS, CHANNELS, rate);
        // SDL converts in place, and the data may grow on the way to up to len_mult times its
        // size.
        std::vector<Uint8> work(static_cast<size_t>(bytes) * static_cast<size_t>(std::max(cvt.len_mult, 1)));
        std::copy(buffer, buffer + bytes, work.begin());
        SDL_FreeWAV(buffer);
        cvt.buf = work.data();
        cvt.len = static_cast<int>(bytes);
        if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) {
            Log::Warning("Cannot convert the sound " + path + "; a tone plays instead");
            unreadable.insert(path);
            return nullptr;
        }
        // len_cvt is filled in only by a conversion; data already in the right format keeps its
        // loaded length.
        size_t count = static_cast<size_t>(cvt.needed ? cvt.len_cvt : cvt.len) / sizeof(float);
        auto samples = std::make_shared<std::vector<float>>(count);
        std::memcpy(samples->data(), work.data(), count * sizeof(float));
        files[path] = samples;
        return samples;
    }

    // Adds up all voices for the requested frames and drops the finished ones. It runs on the
    // audio thread, where SDL holds the device lock during the callback.
    void Mix(float* out, int frames) {
        std::fill(out, out + frames * CHANNELS, 0.0f);
        const double dt = 1.0 / rate;
        for (Voice& v : voices) {
            // Panning only lowers the opposite side: gain 1 with pan 0.5 gives 0.5 left and 1
            // right.
            float left = v.settings.gain * (v.settings.pan > 0.0f ? 1.0f - v.settings.pan : 1.0f);
            float right = v.settings.gain * (v.settings.pan < 0.0f ? 1.0f + v.settings.pan : 1.0f);
            for (int i = 0; i < frames && v.time < v.length; ++i) {
                float l = 0.0f, r = 0.0f;
                if (v.samples) {
                    // Time becomes a whole frame, then an index into interleaved data: 0.5 s at
                    // 44100 is frame 22050, index 44100. The voice lasts for the clip's length, so
                    // past the last sample it is silent.
                    auto at = static_cast<size_t>(v.time * rate) * CHANNELS;
                    if (at + 1 < v.samples->size()) {
                        l = (*v.samples)[at];
                        r = (*v.samples)[at + 1];
                    }
                } else {
                    double progress = v.length > 0.0 ? v.time / v.length : 0.0;
                    // The pitch glides evenly over the length: from 440 to 880, it is 660 halfway.
                    double frequency = v.tone.frequency + (v.tone.frequencyEnd - v.tone.frequency) * progress;
                    // Summing small phase steps keeps the wave continuous while the frequency
                    // changes; time multiplied by the current frequency would not.
                    v.phase += frequency * dt;
                    // The smallest of full level, fade-in and fade-out wins: 0.0025 s after the
                    // start the level is 0.5. A looping tone has no fade-out.
                    double fade = std::min(
                        {1.0, v.time / FADE_SECONDS, v.settings.loop ? 1.0 : (v.length - v.time) / FADE_SECONDS});
                    l = r = Wave(v) * v.tone.volume * static_cast<float>(std::max(fade, 0.0));
                }
                out[i * CHANNELS] += l * left;
                out[i * CHANNELS + 1] += r * right;
                v.time += dt;
                // Subtracting the length, rather than resetting to 0, keeps the overshoot so loops
                // do not drift.
                if (v.settings.loop && v.time >= v.length) v.time -= v.length;
            }
        }
        std::erase_if(voices, [](const Voice& v) { return !v.settings.loop && v.time >= v.length; });
        // Several loud voices can add up to more than full scale.
        for (int i = 0; i < frames * CHANNELS; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
    }
};

namespace {

void Callback(void* user, Uint8* stream, int len) {
    auto* state = static_cast<SdlAudioBackend::State*>(user);
    // SDL gives the length in bytes; a stereo float frame takes 8, so 8192 bytes are 1024 frames.
    state->Mix(reinterpret_cast<float*>(stream), len / static_cast<int>(sizeof(float) * CHANNELS));
}

}  // namespace

SdlAudioBackend::SdlAudioBackend() : m_state(std::make_unique<State>()) {}

SdlAudioBackend::~SdlAudioBackend() {
    if (m_state->device && m_state->silentDriver) {
        // Closing a device lets it drain for two buffers first, which a silent driver (scripted
        // runs, tests) has no use for. Paused, it never calls back again; the process ends it.
        SDL_PauseAudioDevice(m_state->device, 1);
        return;
    }
    if (m_state->device) SDL_CloseAudioDevice(m_state->device);
    if (m_state->ownsAudio) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    // SDL is shut down as a whole only when no other subsystem is still in use.
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
}

bool SdlAudioBackend::Open() {
    if (m_state->device) return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("No sound: ") + SDL_GetError());
        return false;
    }
    m_state->ownsAudio = true;
    SDL_AudioSpec want{}, have{};
    want.freq = 44100;
    want.format = AUDIO_F32SYS;
    want.channels = CHANNELS;
    want.samples = 1024;
    want.callback = Callback;
    want.userdata = m_state.get();
    // Only the rate may differ from the request; SDL converts format and channels itself, so Mix
    // can count on stereo floats.
    m_state->device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (!m_state->device) {
        Log::Warning(std::string("No sound device: ") + SDL_GetError());
        return false;
    }
    // A device opens paused, so the rate is in place before the first callback reads it.
    m_state->rate = have.freq;
    const char* driver = SDL_GetCurrentAudioDriver();
    m_state->silentDriver = driver && std::string_view(driver) == "dummy";
    SDL_PauseAudioDevice(m_state->device, 0);
    return true;
}

bool SdlAudioBackend::isOpen() const { return m_state->device != 0; }

AudioBackend::VoiceId SdlAudioBackend::Play(const AudioClip& clip, const AudioVoice& settings) {
    // The negated test also turns away a NaN length. 0 is the id for "not playing".
    if (!m_state->device || !(clip.length > 0.0f)) return 0;
    Voice v;
    v.length = clip.length;
    v.settings = settings;
    if (clip.synthesized) {
        v.tone = clip.tone;
    } else {
        // Loaded before the lock is taken, so reading a file does not hold up the audio thread.
        v.samples = m_state->Load(clip.path);
        if (!v.samples) {
            // A quiet tone stands in for an unreadable file and lasts as long as the clip would.
            v.tone.wave = AudioWave::Triangle;
            v.tone.frequency = v.tone.frequencyEnd = 330.0f;
            v.tone.volume = 0.15f;
        }
    }
    SDL_LockAudioDevice(m_state->device);
    v.id = m_state->nextId++;
    // After the counter wraps around, 0 is skipped because it means failure.
    if (m_state->nextId == 0) m_state->nextId = 1;
    VoiceId id = v.id;
    m_state->voices.push_back(std::move(v));
    SDL_UnlockAudioDevice(m_state->device);
    return id;
}

// Replaces gain, pan and looping while the sound plays. An id whose voice has already ended
// matches nothing.
void SdlAudioBackend::SetVoice(VoiceId id, const AudioVoice& settings) {
    if (!m_state->device) return;
    SDL_LockAudioDevice(m_state->device);
    for (Voice& v : m_state->voices) {
        if (v.id == id) v.settings = settings;
    }
    SDL_UnlockAudioDevice(m_state->device);
}

// Removes the voice at once, without a fade-out. A looping voice plays until this call or until
// SetVoice turns looping off.
void SdlAudioBackend::Stop(VoiceId id) {
    if (!m_state->device) return;
    SDL_LockAudioDevice(m_state->device);
    std::erase_if(m_state->voices, [id](const Voice& v) { return v.id == id; });
    SDL_UnlockAudioDevice(m_state->device);
}

int SdlAudioBackend::activeVoices() const {
    if (!m_state->device) return 0;
    SDL_LockAudioDevice(m_state->device);
    // Mix removes finished voices, so a sound that has just ended counts until the callback that
    // ends it is done.
    int n = static_cast<int>(m_state->voices.size());
    SDL_UnlockAudioDevice(m_state->device);
    return n;
}

}  // namespace engine
