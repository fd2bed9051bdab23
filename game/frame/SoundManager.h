#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"

namespace engine {
class GameObject;
}

namespace game {

/// The game's audio service: named sound effects, flat or at a world position, one music track
/// at a time, and the player's music and sound switches (stored as "music-setting" and
/// "sound-setting", 1 on, 0 off). Sound players are objects made from a template at the root of
/// the active scene and reused through a queue; "collect-coin" and "boss_monkey_charge" play at
/// most once per 0.1 s of game time.
///
/// One service for the run (created at start-up and kept across scene switches); every
/// operation is static and works on it. Without it nothing plays. Main thread only.
class SoundManager : public engine::Behaviour {
    ENGINE_COMPONENT(SoundManager)

    /// One entry of the service's clip table: a name the game plays, and the clip of the engine's
    /// clip table (content/audio.json) it stands for.
    struct AudioData {
        std::string name;
        std::string clip;

        void Fields(engine::FieldVisitor& v) {
            v.Field("name", name);
            v.Field("clip", clip);
        }
    };

    /// Minimum game seconds between two plays of one throttled clip.
    static constexpr float REPLAY_INTERVAL = 0.1f;
    /// Maximum distance given to a flat player.
    static constexpr float FLAT_MAX_DISTANCE = 5.0f;

    /// The service; empty until one is created.
    static inline engine::Ref<SoundManager> s_api;
    /// No service and no name warned about, as at start-up.
    static void ResetStatics();

    /// Catalog address of the sound player template (an object with an AudioSource).
    std::string m_audioTemplate = "audio-player";
    /// Names looked up before the engine's clip table, the first match winning. A name it does
    /// not hold is looked up in the engine's clip table as it is.
    std::vector<AudioData> m_audioData;

    /// Plays a clip of the table flat; with `music` it replaces the music. Returns the player's
    /// object, or nullptr when nothing plays (no such clip, throttled, no service).
    static engine::GameObject* PlaySound(const std::string& clipName, bool loop = false, bool music = false);
    /// The same with the clip given directly; a missing clip plays nothing.
    static engine::GameObject* PlaySound(std::shared_ptr<const engine::AudioClip> clip, bool loop = false,
                                         bool music = false);
    /// The buttons' click sound (GameConstant::AUDIO_CLICK), flat.
    static void PlayClick();
    /// Plays a clip of the table at (x, y, 0), heard up to `distance` world units with a linear
    /// fall-off. Returns the player's object, or nullptr when nothing plays.
    static engine::GameObject* PlaySound3D(const std::string& clipName, float distance, bool loop,
                                           engine::Vector2 position);
    /// The same with the clip given directly; a missing clip plays nothing.
    static engine::GameObject* PlaySound3D(std::shared_ptr<const engine::AudioClip> clip, float distance, bool loop,
                                           engine::Vector2 position);
    /// Destroys the music player's object, if any.
    static void StopMusic();
    /// With `save`: music on unless `mute`, and both switches stored. Without `save`: `mute`
    /// turns the music off for now; unmuting reloads both switches from the store. The music
    /// plays on at volume 0 or 1.
    static void MuteMusic(bool mute, bool save);
    /// The same rule for the sound effects switch; every live effect gets volume 0 or 1.
    static void MuteSound(bool mute, bool save);
    /// The current switches (the stored ones when there is no service).
    static bool IsMusicOn();
    static bool IsSoundOn();
    /// Puts a finished player back in the pool: detached, stopped, without clip, inactive. A
    /// player without clip is left alone.
    static void ReleaseSound(engine::AudioSource* player);
    /// The clip a name plays, or nullptr.
    static std::shared_ptr<const engine::AudioClip> FindClip(const std::string& clipName);

    /// The music player, or nullptr.
    static engine::AudioSource* Music();
    /// Players waiting in the pool (including any destroyed since).
    static size_t PoolSize();
    /// Live sound-effect players.
    static std::vector<engine::AudioSource*> Sounds();

    /// Becomes the service (the first one wins), kept across scene switches; loads the switches.
    void Awake() override;
    void Fields(engine::FieldVisitor& v) override;

private:
    static SoundManager* Api();
    static bool Throttled(const std::string& clipName, bool loop);
    static float Volume(bool on) { return on ? 1.0f : 0.0f; }

    engine::AudioSource* TakePlayer();
    engine::AudioSource* MakePlayer();
    void Play(engine::AudioSource& player, std::shared_ptr<const engine::AudioClip> clip, bool loop, float volume);
    void Play3D(engine::AudioSource& player, std::shared_ptr<const engine::AudioClip> clip, float distance, bool loop,
                engine::Vector2 position, float volume);
    engine::GameObject* PlayEffect(std::shared_ptr<const engine::AudioClip> clip, bool loop);
    engine::GameObject* PlayMusic(std::shared_ptr<const engine::AudioClip> clip, bool loop);
    void ApplyMuteRule(bool& on, bool mute, bool save);
    void LoadSwitches();
    void SaveSwitches() const;
    void DropDeadSounds();
    engine::Routine IWatchFinish(engine::Ref<engine::AudioSource> player);

    engine::Ref<engine::AudioSource> m_music;
    std::vector<engine::Ref<engine::AudioSource>> m_sounds;
    bool m_musicOn = true;
    bool m_soundOn = true;
    std::map<std::string, float> m_durationConfig;
    std::map<std::string, double> m_duration;
    std::deque<engine::Ref<engine::AudioSource>> m_pool;
    bool m_templateWarned = false;
};

}  // namespace game
