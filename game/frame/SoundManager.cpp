/*
 * Plays sounds through the one service held in s_api. A static call finds the clip, then takes a
 * player from m_pool or makes one, starts it and records it in m_music or m_sounds. A player that
 * does not loop gets a coroutine that waits for its end and calls ReleaseSound, which takes it off
 * those records and queues it for reuse; a looping one plays until it is released or destroyed. A
 * recorded player may be destroyed at any time, so its reference has to be checked before use. The
 * switches only set volumes: a muted sound still plays, at 0.
 */
#include "game/frame/SoundManager.h"

#include <algorithm>
#include <set>

#include "engine/assets/AssetCatalog.h"
#include "engine/audio/AudioClipTable.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/platform/Log.h"
#include "engine/platform/SettingsStore.h"
#include "game/frame/GameConstant.h"

namespace game {

using engine::AudioSource;
using engine::GameObject;
using engine::Log;
using engine::Ref;
using engine::SettingsStore;

namespace {

constexpr int SWITCH_ON = 1;

// A missing key counts as on, since SWITCH_ON is also the default; a stored value other than 1,
// such as 0 or 2, counts as off.
bool StoredSwitch(const char* key) { return SettingsStore::GetInt(key, SWITCH_ON) == SWITCH_ON; }

/// What was warned about in this run.
std::set<std::string>& Warned() {
    // Built on first use and kept until ResetStatics empties it, after which the same texts can
    // warn again.
    static std::set<std::string> warned;
    return warned;
}

/// Warns once a run about a name, so a missing clip played every frame does not flood the log.
void WarnOnce(const std::string& what) {
    // insert gives true in second only for a text that was not there yet, so one call both tests
    // and records it.
    if (Warned().insert(what).second) Log::Warning("SoundManager: " + what);
}

}  // namespace

// ---- Life cycle ----------------------------------------------------------------------------

void SoundManager::Awake() {
    // A second service leaves s_api as it is, so static calls keep reaching the first.
    if (!s_api) s_api = this;
    engine::Engine::DontDestroyOnLoad(gameObject());
    LoadSwitches();
    // Throttled looks these up by the clip's own name, not by the name the caller asked for. A
    // clip not listed has no minimum interval.
    m_durationConfig = {{GameConstant::AUDIO_EAT_COIN, REPLAY_INTERVAL},
                        {GameConstant::AUDIO_BOSS_MONKEY_CHARGE, REPLAY_INTERVAL}};
    m_duration.clear();
}

void SoundManager::Fields(engine::FieldVisitor& v) {
    v.Field("m_audioTemplate", m_audioTemplate);
    v.Field("m_audioData", m_audioData);
}

void SoundManager::ResetStatics() {
    s_api.Reset();
    Warned().clear();
}

// For calls that are meant to do something, so a missing service is logged once. The queries and
// StopMusic read s_api directly and stay silent.
SoundManager* SoundManager::Api() {
    SoundManager* api = s_api.Get();
    if (!api) WarnOnce("no audio service exists; nothing plays");
    return api;
}

// ---- Clips ---------------------------------------------------------------------------------

std::shared_ptr<const engine::AudioClip> SoundManager::FindClip(const std::string& clipName) {
    // Without a service the name goes to the engine's table unchanged. With an entry of name "a"
    // and clip "b", asking for "a" finds clip "b"; "b" is not looked up in m_audioData again.
    std::string tableName = clipName;
    if (SoundManager* api = s_api.Get()) {
        auto entry = std::find_if(api->m_audioData.begin(), api->m_audioData.end(),
                                  [&](const AudioData& data) { return data.name == clipName; });
        if (entry != api->m_audioData.end()) tableName = entry->clip;
    }
    return engine::AudioClipTable::Main().Find(tableName);
}

// ---- Playing -------------------------------------------------------------------------------

GameObject* SoundManager::PlaySound(const std::string& clipName, bool loop, bool music) {
    // An unknown name is logged here; the overload that takes a clip returns nullptr silently for
    // an empty one.
    auto clip = FindClip(clipName);
    if (!clip) {
        WarnOnce("no clip named '" + clipName + "'; it plays nothing");
        return nullptr;
    }
    return PlaySound(std::move(clip), loop, music);
}

void SoundManager::PlayClick() { PlaySound(GameConstant::AUDIO_CLICK); }

GameObject* SoundManager::PlaySound(std::shared_ptr<const engine::AudioClip> clip, bool loop, bool music) {
    if (!clip) return nullptr;
    SoundManager* api = Api();
    if (!api) return nullptr;
    // Music skips the throttle and replaces the current track, while effects may overlap.
    return music ? api->PlayMusic(std::move(clip), loop) : api->PlayEffect(std::move(clip), loop);
}

GameObject* SoundManager::PlaySound3D(const std::string& clipName, float distance, bool loop,
                                      engine::Vector2 position) {
    auto clip = FindClip(clipName);
    if (!clip) {
        WarnOnce("no clip named '" + clipName + "'; it plays nothing");
        return nullptr;
    }
    return PlaySound3D(std::move(clip), distance, loop, position);
}

GameObject* SoundManager::PlaySound3D(std::shared_ptr<const engine::AudioClip> clip, float distance, bool loop,
                                      engine::Vector2 position) {
    if (!clip) return nullptr;
    SoundManager* api = Api();
    // Throttled needs a live service, so Api() is tested first. The throttle comes before
    // TakePlayer so that a refused sound takes no player out of the queue.
    if (!api || Throttled(clip->name, loop)) return nullptr;
    AudioSource* player = api->TakePlayer();
    api->Play3D(*player, std::move(clip), distance, loop, position, Volume(api->m_soundOn));
    // MuteSound walks m_sounds, so a player missing from it would keep its volume when the switch
    // changes.
    api->m_sounds.emplace_back(player);
    return &player->gameObject();
}

// Looping sounds, clips without a configured interval and clips with no recorded play pass.
// Otherwise game time decides: after a play recorded at 10.00 with an interval of 0.1, a call at
// 10.05 is refused and one at 10.20 passes.
bool SoundManager::Throttled(const std::string& clipName, bool loop) {
    if (loop) return false;
    const SoundManager* api = s_api.Get();
    auto interval = api->m_durationConfig.find(clipName);
    if (interval == api->m_durationConfig.end()) return false;
    auto last = api->m_duration.find(clipName);
    if (last == api->m_duration.end()) return false;
    return engine::Time::timeAsDouble - last->second < static_cast<double>(interval->second);
}

GameObject* SoundManager::PlayEffect(std::shared_ptr<const engine::AudioClip> clip, bool loop) {
    if (Throttled(clip->name, loop)) return nullptr;
    // Read before the clip is moved away below. A refused call has already returned, so it does
    // not push the time forward and frequent calls still sound once per interval.
    m_duration[clip->name] = engine::Time::timeAsDouble;
    AudioSource* player = TakePlayer();
    Play(*player, std::move(clip), loop, Volume(m_soundOn));
    m_sounds.emplace_back(player);
    return &player->gameObject();
}

GameObject* SoundManager::PlayMusic(std::shared_ptr<const engine::AudioClip> clip, bool loop) {
    // The old player is destroyed rather than pooled, so TakePlayer cannot hand it out again; if
    // it was being watched, its coroutine finds it gone.
    if (AudioSource* previous = m_music.Get()) engine::Destroy(&previous->gameObject());
    AudioSource* player = TakePlayer();
    Play(*player, std::move(clip), loop, Volume(m_musicOn));
    m_music = player;
    return &player->gameObject();
}

void SoundManager::Play(AudioSource& player, std::shared_ptr<const engine::AudioClip> clip, bool loop, float volume) {
    // ReleaseSound deactivates players, so a pooled one has to be active again before Play. Blend
    // and distance are set each time because its last use may have been a 3D sound.
    player.gameObject().SetActive(true);
    player.clip = std::move(clip);
    player.loop = loop;
    player.spatialBlend = 0.0f;
    player.maxDistance = FLAT_MAX_DISTANCE;
    // The volume goes first so that a muted sound never starts audible.
    player.volume = volume;
    player.Play();
    // A loop has no end to wait for, so it gets no watcher.
    if (!loop) StartCoroutine(IWatchFinish(player));
}

void SoundManager::Play3D(AudioSource& player, std::shared_ptr<const engine::AudioClip> clip, float distance, bool loop,
                          engine::Vector2 position, float volume) {
    player.gameObject().SetActive(true);
    player.transform().SetPosition({position.x, position.y, 0.0f});
    player.clip = std::move(clip);
    player.loop = loop;
    player.spatialBlend = 1.0f;
    player.maxDistance = distance;
    // Set here because a player made from the template may carry another roll-off mode.
    player.rolloffMode = engine::AudioRolloffMode::Linear;
    player.volume = volume;
    player.Play();
    if (!loop) StartCoroutine(IWatchFinish(player));
}

// The reference is taken by value so that the coroutine keeps its own copy across the wait, during
// which the player may be destroyed.
engine::Routine SoundManager::IWatchFinish(Ref<AudioSource> player) {
    auto finished = [player] {
        const AudioSource* source = player.Get();
        // The wait ends when the player is gone, when its clip was cleared by an earlier
        // ReleaseSound, or when playback is over. The null test has to come first.
        return !source || !source->clip || !source->isPlaying();
    };
    co_await engine::WaitUntil(finished);
    if (AudioSource* source = player.Get()) {
        ReleaseSound(source);
    } else {
        // A destroyed player can no longer be matched by its pointer, so all dead entries are
        // swept out.
        DropDeadSounds();
    }
}

// ---- Players -------------------------------------------------------------------------------

AudioSource* SoundManager::TakePlayer() {
    while (!m_pool.empty()) {
        // Each entry leaves the queue before it is tested, so dead ones disappear as they reach
        // the front and the loop ends. A player pending destruction still resolves but would soon
        // vanish under its new sound, so it is skipped too.
        Ref<AudioSource> pooled = m_pool.front();
        m_pool.pop_front();
        AudioSource* player = pooled.Get();
        if (player && !player->gameObject().isPendingDestroy()) return player;
    }
    return MakePlayer();
}

AudioSource* SoundManager::MakePlayer() {
    // While the flag is false, each new player is made from the template; one failed instantiation
    // sets it and later calls go straight to the plain player.
    if (!m_templateWarned) {
        std::string error;
        if (GameObject* object = engine::AssetCatalog::Main().Instantiate(m_audioTemplate, nullptr, &error)) {
            if (auto* source = object->GetComponent<AudioSource>()) return source;
            Log::Warning("SoundManager: the player template '" + m_audioTemplate +
                         "' has no AudioSource; one is added");
            return object->AddComponent<AudioSource>();
        }
        // Asked once: plain players from now on, rather than a failed load for every sound.
        m_templateWarned = true;
        Log::Warning("SoundManager: the player template '" + m_audioTemplate +
                     "' cannot be made; plain players are used instead");
    }
    GameObject& object = GameObject::Create("audio-player");
    auto* source = object.AddComponent<AudioSource>();
    source->maxDistance = FLAT_MAX_DISTANCE;
    source->rolloffMode = engine::AudioRolloffMode::Linear;
    return source;
}

void SoundManager::ReleaseSound(AudioSource* player) {
    // An empty clip marks a player as already released. Returning here keeps it from entering the
    // pool twice, which would give two sounds the same player.
    if (!player || !player->clip) return;
    player->transform().SetParent(nullptr);
    SoundManager* api = s_api.Get();
    if (api) {
        // Without this a reused player would be listed twice, or would follow the sound switch
        // while playing music.
        std::erase_if(api->m_sounds, [player](const Ref<AudioSource>& sound) { return sound.Get() == player; });
        // A music that ended on its own is no longer the music: its player may be reused.
        if (api->m_music.Get() == player) api->m_music.Reset();
    }
    player->Stop();
    player->clip = nullptr;
    player->gameObject().SetActive(false);
    // Without a service the player is still stopped and deactivated, but there is no queue to put
    // it in.
    if (api) api->m_pool.emplace_back(player);
}

void SoundManager::StopMusic() {
    SoundManager* api = s_api.Get();
    if (!api) return;
    if (AudioSource* music = api->m_music.Get()) engine::Destroy(&music->gameObject());
    // Cleared at once, so Music() gives nullptr without depending on when the object really goes.
    api->m_music.Reset();
}

void SoundManager::DropDeadSounds() {
    std::erase_if(m_sounds, [](const Ref<AudioSource>& sound) { return !sound; });
}

// ---- Switches ------------------------------------------------------------------------------

void SoundManager::LoadSwitches() {
    m_musicOn = StoredSwitch(GameConstant::PLAYER_PREF_MUSIC);
    m_soundOn = StoredSwitch(GameConstant::PLAYER_PREF_SOUND);
}

void SoundManager::SaveSwitches() const {
    SettingsStore::SetInt(GameConstant::PLAYER_PREF_MUSIC, m_musicOn ? 1 : 0);
    SettingsStore::SetInt(GameConstant::PLAYER_PREF_SOUND, m_soundOn ? 1 : 0);
}

// `on` must refer to m_musicOn or m_soundOn, because SaveSwitches stores those members and not the
// argument. Example: with music stored as 1, a mute without save sets the flag to false and leaves
// the 1; unmuting without save reads it back as on. Had 0 been stored, the same unmute would leave
// it off.
void SoundManager::ApplyMuteRule(bool& on, bool mute, bool save) {
    if (save) {
        on = !mute;
        SaveSwitches();
    } else if (mute) {
        on = false;
    } else {
        LoadSwitches();
    }
}

void SoundManager::MuteMusic(bool mute, bool save) {
    SoundManager* api = Api();
    if (!api) return;
    api->ApplyMuteRule(api->m_musicOn, mute, save);
    // The track playing now gets the new volume here; a later one takes it from the flag when it
    // starts.
    if (AudioSource* music = api->m_music.Get()) music->volume = Volume(api->m_musicOn);
}

void SoundManager::MuteSound(bool mute, bool save) {
    SoundManager* api = Api();
    if (!api) return;
    api->ApplyMuteRule(api->m_soundOn, mute, save);
    // Dead references go first because the loop below dereferences each entry without a test.
    api->DropDeadSounds();
    for (const Ref<AudioSource>& sound : api->m_sounds) sound->volume = Volume(api->m_soundOn);
}

bool SoundManager::IsMusicOn() {
    const SoundManager* api = s_api.Get();
    return api ? api->m_musicOn : StoredSwitch(GameConstant::PLAYER_PREF_MUSIC);
}

bool SoundManager::IsSoundOn() {
    const SoundManager* api = s_api.Get();
    return api ? api->m_soundOn : StoredSwitch(GameConstant::PLAYER_PREF_SOUND);
}

// ---- Inspection ----------------------------------------------------------------------------

AudioSource* SoundManager::Music() {
    const SoundManager* api = s_api.Get();
    return api ? api->m_music.Get() : nullptr;
}

size_t SoundManager::PoolSize() {
    const SoundManager* api = s_api.Get();
    return api ? api->m_pool.size() : 0;
}

std::vector<AudioSource*> SoundManager::Sounds() {
    std::vector<AudioSource*> live;
    if (const SoundManager* api = s_api.Get()) {
        for (const Ref<AudioSource>& sound : api->m_sounds) {
            // Dead entries are skipped but stay in m_sounds, since a query changes nothing.
            if (AudioSource* source = sound.Get()) live.push_back(source);
        }
    }
    return live;
}

}  // namespace game
