#pragma once

#include <memory>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/EnumNames.h"

namespace engine {

/// How a positional sound fades with distance from the listener.
enum class AudioRolloffMode {
    /// minDistance / distance beyond minDistance.
    Logarithmic = 0,
    /// Full at minDistance, silent at maxDistance, a straight line between.
    Linear = 1,
};
inline EnumNameTable EnumNamesOf(AudioRolloffMode) {
    static constexpr EnumName names[] = {{"Logarithmic", AudioRolloffMode::Logarithmic},
                                         {"Linear", AudioRolloffMode::Linear}};
    return {names};
}

/// Plays one clip at a time from its object's position. Flat (spatialBlend 0) or positional
/// (spatialBlend 1, fading with the distance to the AudioListener in the x-y plane: the depth
/// of the listener, a camera in front of the scene, does not count). A clip that does not loop
/// plays for the clip's length in game time; isPlaying() ends then.
///
/// Template fields: "clip" (a name in AudioClipTable::Main()), "loop", "volume", "spatialBlend",
/// "minDistance", "maxDistance", "rolloffMode" ("Logarithmic" or "Linear", or 0 and 1), "playOnAwake", "mute".
class AudioSource final : public Component {
    ENGINE_COMPONENT(AudioSource)

    /// The clip Play starts; changing it stops what plays.
    std::shared_ptr<const AudioClip> clip;
    bool loop = false;
    /// 0 to 1.
    float volume = 1.0f;
    /// 0 flat, 1 fully positional.
    float spatialBlend = 0.0f;
    /// World units within which a positional sound is at full volume.
    float minDistance = 1.0f;
    /// World units beyond which a linear roll-off is silent.
    float maxDistance = 500.0f;
    AudioRolloffMode rolloffMode = AudioRolloffMode::Logarithmic;
    /// Starts playing whenever the source is switched on.
    bool playOnAwake = false;
    /// Silences the source; it plays on.
    bool mute = false;

    void Fields(FieldVisitor& v) override;

    /// Starts `clip` from its beginning (again, if it plays). Needs an active, enabled source and
    /// a clip; otherwise nothing plays.
    void Play();
    /// Stops playing.
    void Stop();
    /// True from Play until Stop, until the clip is changed, or (unless it loops) until the clip's
    /// length has passed in game time.
    bool isPlaying() const;
    /// Seconds of game time since the clip started (within the clip for a loop); 0 when stopped.
    float time() const;
    /// The gain and pan the clip gets now, from volume, mute, the listener volume and, for
    /// positional sound, the distance and side of the listener.
    AudioVoice CurrentVoice() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void LateUpdate() override;

private:
    void EndVoice();

    std::shared_ptr<const AudioClip> m_playing;
    double m_startTime = 0.0;
    AudioBackend::VoiceId m_voice = 0;
    std::weak_ptr<AudioBackend> m_backend;
};

}  // namespace engine
