/*
 * Drives the static play, mute and music calls of SoundManager through simulated frames and checks
 * the outcome on the AudioSource components, in the service's live and pooled lists, and in a
 * NullAudioBackend that records voices and play counts. The fixture installs the backend, the
 * shipped audio tables and a short test clip; a test then creates the service on a scene object,
 * plays sounds, and advances time with m_harness. Frames matter because throttling, the return of
 * finished players to the pool, deferred destruction and scene switches show their effect only
 * once time or a frame has passed.
 */
#include <cstdlib>
#include <filesystem>

#include "FrameFixture.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/audio/AudioClipTable.h"
#include "engine/audio/AudioModule.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "game/frame/SoundManager.h"
#include "support/TempDir.h"

using namespace game;
using engine::AudioSource;
using engine::GameObject;
using engine::Ref;
using engine::SettingsStore;

namespace {

// Tests step by fractions or multiples of this length to land before or after the clip's end. Half
// of it (0.125 s) leaves the clip playing, and a further full length (0.375 s in total) is past
// the end.
constexpr float BLIP_SECONDS = 0.25f;

class SoundManagerTest : public game_tests::FrameFixture {
protected:
    // The base fixture runs first because the content is installed on top of what it sets up. A
    // missing GAME_SOURCE_DIR ends SetUp at the assertion, before the null pointer could be turned
    // into a std::string.
    void SetUp() override {
        FrameFixture::SetUp();
        const char* root = std::getenv("GAME_SOURCE_DIR");
        ASSERT_NE(root, nullptr) << "GAME_SOURCE_DIR unset";
        m_root = root;
        InstallContent();
    }

    void TearDown() override { FrameFixture::TearDown(); }

    // The restart test calls this a second time, after building a new harness. An ASSERT here
    // leaves only this function, so a failed load skips the blip clip but does not by itself stop
    // a test body that called it.
    void InstallContent() {
        backend = std::make_shared<engine::NullAudioBackend>();
        // The fixture keeps its own shared pointer to the installed backend, which is how tests
        // read voices and the play count.
        engine::AudioModule::Install(backend);
        ASSERT_TRUE(engine::AudioClipTable::Main().Load(m_root + "/content/audio.json"));
        ASSERT_TRUE(engine::AssetCatalog::Main().Load(m_root + "/content/catalog.json"));
        engine::AudioClip blip;
        blip.name = "blip";
        blip.length = BLIP_SECONDS;
        blip.synthesized = true;
        engine::AudioClipTable::Main().Add(blip);
    }

    static SoundManager& CreateService() {
        auto& object = GameObject::Create("sound-manager");
        return *object.AddComponent<SoundManager>();
    }

    // Hands back the component itself rather than a copy of its state, so a test can hold the
    // reference and see volume or playing state change after later calls.
    static AudioSource& Source(GameObject* object) {
        EXPECT_NE(object, nullptr);
        return *object->GetComponent<AudioSource>();
    }

    /// The gain the backend last got for the voice of a player (-1 when it has none).
    float BackendGain(const AudioSource& player) const {
        // Voices are matched by clip name, so the answer is unambiguous only while a single voice
        // plays that clip. The mute test uses two different clips for this reason.
        for (const auto& [id, voice] : backend->voices()) {
            if (player.clip && voice.clip == player.clip->name) return voice.settings.gain;
        }
        // A negative value fails both kinds of check made on the result, equal to zero and greater
        // than zero, so a lost voice cannot pass for a muted one.
        return -1.0f;
    }

    std::shared_ptr<engine::NullAudioBackend> backend;
    std::string m_root;
};

// Each case makes two plays of one clip, separated by a gap, and states whether the second is let
// through. A refused play shows as a null player.
TEST_F(SoundManagerTest, ThrottledClipsPlayOncePerTenthOfASecond) {
    enum Kind { Flat, FlatLoop, Positional };
    struct Case {
        const char* name;
        const char* clip;
        Kind first;
        float gap;
        Kind second;
        bool secondPlays;
    };
    // The limit is inclusive: a gap of 0.05 s is refused, while exactly 0.1 s plays. Flat plays,
    // looping or not, record their time. Positional plays obey that record but leave none
    // themselves, so two of them in the same frame both succeed while one right after a flat play
    // is refused.
    const Case cases[] = {
        {"0.05 s apart", "collect-coin", Flat, 0.05f, Flat, false},
        {"0.1 s apart", "collect-coin", Flat, 0.1f, Flat, true},
        {"0.15 s apart", "collect-coin", Flat, 0.15f, Flat, true},
        {"boss charge", "boss_monkey_charge", Flat, 0.05f, Flat, false},
        {"a loop records its time", "collect-coin", FlatLoop, 0.0f, Flat, false},
        {"a loop always plays", "collect-coin", Flat, 0.0f, FlatLoop, true},
        {"positional after flat", "collect-coin", Flat, 0.0f, Positional, false},
        {"positional does not record", "collect-coin", Positional, 0.0f, Positional, true},
        {"unthrottled clip", "click", Flat, 0.0f, Flat, true},
    };
    CreateService();
    // A loop is requested only for FlatLoop, and the last argument stays false because music is
    // not throttled and would bypass the rule under test.
    auto play = [](const char* clip, Kind kind) {
        if (kind == Positional) return SoundManager::PlaySound3D(clip, 10.0f, false, {1, 1});
        return SoundManager::PlaySound(clip, kind == FlatLoop, false);
    };
    for (const Case& c : cases) {
        m_harness->Frame(1.0f);  // the previous case's plays are long past
        EXPECT_NE(play(c.clip, c.first), nullptr) << c.name;
        // A zero gap runs no frame, so both plays happen at the same game time.
        if (c.gap > 0.0f) m_harness->Frame(c.gap);
        EXPECT_EQ(play(c.clip, c.second) != nullptr, c.secondPlays) << c.name;
    }
}

// Checks the settings a player gets from each entry point. The flat play relies on the default
// arguments, which must mean no loop and no music.
TEST_F(SoundManagerTest, FlatAndPositionalPlaysSetUpTheirPlayer) {
    CreateService();
    GameObject* flat = SoundManager::PlaySound("blip");
    AudioSource& f = Source(flat);
    EXPECT_EQ(f.clip->name, "blip");
    EXPECT_FALSE(f.loop);
    EXPECT_EQ(f.spatialBlend, 0.0f);
    EXPECT_EQ(f.maxDistance, 5.0f);
    EXPECT_EQ(f.volume, 1.0f);
    EXPECT_TRUE(f.isPlaying());
    EXPECT_EQ(f.transform().parent(), nullptr);
    EXPECT_EQ(&flat->scene(), &engine::Engine::ActiveScene()) << "players live at the root of the active scene";

    GameObject* positional = SoundManager::PlaySound3D("explode_1", 12.0f, true, {3, -2});
    AudioSource& p = Source(positional);
    // The position is given in two dimensions and z is expected to be 0.
    EXPECT_EQ(positional->transform().position(), engine::Vector3(3, -2, 0));
    EXPECT_EQ(p.spatialBlend, 1.0f);
    EXPECT_EQ(p.maxDistance, 12.0f);
    EXPECT_EQ(p.rolloffMode, engine::AudioRolloffMode::Linear);
    EXPECT_TRUE(p.loop);
    // The live list holds the players in the order they were started, by pointer and without
    // duplicates.
    EXPECT_EQ(SoundManager::Sounds(), (std::vector<AudioSource*>{&f, &p}));
    EXPECT_EQ(backend->playCount(), 2);
}

// Follows one player through play, release, reuse and destruction. Release must deactivate the
// object, clear its clip and detach it, so that nothing of the previous use reaches the next one.
TEST_F(SoundManagerTest, FinishedPlayersReturnToThePoolAndAreReused) {
    CreateService();
    GameObject& carrier = GameObject::Create("enemy");
    GameObject* first = SoundManager::PlaySound("blip");
    // A Ref turns false when its object is destroyed, which the raw pointer cannot show. It is
    // asserted below before the raw pointer is used again.
    Ref<GameObject> firstRef(first);
    // Mimics a sound that follows an enemy. Without detaching on release, the pooled player would
    // stay tied to the carrier's lifetime.
    first->transform().SetParent(&carrier.transform());
    // Counted after the first player exists, so an unchanged count later proves the second play
    // created no object.
    const size_t objects = engine::Engine::ActiveScene().objectCount();

    m_harness->Frame(BLIP_SECONDS / 2);
    EXPECT_EQ(SoundManager::PoolSize(), 0u) << "still playing";
    m_harness->Frame(BLIP_SECONDS);
    ASSERT_TRUE(firstRef);
    EXPECT_EQ(SoundManager::PoolSize(), 1u);
    EXPECT_FALSE(first->activeSelf());
    EXPECT_EQ(first->GetComponent<AudioSource>()->clip, nullptr);
    EXPECT_EQ(first->transform().parent(), nullptr) << "detached from what it followed";
    EXPECT_TRUE(SoundManager::Sounds().empty());

    EXPECT_EQ(SoundManager::PlaySound("collect-coin"), first) << "the pooled player comes back";
    EXPECT_TRUE(first->activeSelf());
    EXPECT_EQ(engine::Engine::ActiveScene().objectCount(), objects) << "no new player was made";

    // The only pooled player is busy with the coin clip, so this play has to create a second one.
    GameObject* looping = SoundManager::PlaySound("blip", true);
    m_harness->Frame(BLIP_SECONDS * 3);
    EXPECT_TRUE(Source(looping).isPlaying()) << "loops are never released by the service";
    EXPECT_EQ(SoundManager::PoolSize(), 1u) << "only the coin player came back";

    // Destroys the player while it sits in the pool. The next play must pass over the dead entry,
    // make a new player, and leave the pool count at 0.
    engine::DestroyImmediate(first);  // a pooled player goes with its owner or its scene
    GameObject* fresh = SoundManager::PlaySound("blip");
    EXPECT_NE(fresh, nullptr);
    EXPECT_NE(fresh, looping);
    EXPECT_EQ(SoundManager::PoolSize(), 0u);
}

// Covers an effect destroyed by someone else while it is still playing. It must leave the live
// list without entering the pool, and a mute that walks the list must cope with its absence.
TEST_F(SoundManagerTest, ADestroyedPlayerIsDroppedFromTheLiveSounds) {
    CreateService();
    GameObject* effect = SoundManager::PlaySound("blip");
    engine::Destroy(effect);
    m_harness->Frame(0.01f);  // gone at the end of this frame, before it could finish
    m_harness->Frame(BLIP_SECONDS * 2);
    EXPECT_TRUE(SoundManager::Sounds().empty());
    EXPECT_EQ(SoundManager::PoolSize(), 0u);
    SoundManager::MuteSound(true, false);  // skips what no longer exists
    EXPECT_NE(SoundManager::PlaySound("blip"), nullptr);
}

// Only one music exists at a time, and it is kept apart from the effects. The replaced player is
// destroyed rather than pooled, and the Ref shows this after a frame has run.
TEST_F(SoundManagerTest, NewMusicReplacesTheOldAndStopMusicEndsIt) {
    CreateService();
    Ref<GameObject> home = SoundManager::PlaySound("music-main", true, true);
    ASSERT_TRUE(home);
    EXPECT_EQ(SoundManager::Music(), home->GetComponent<AudioSource>());
    EXPECT_TRUE(SoundManager::Sounds().empty()) << "the music is not an effect";

    Ref<GameObject> level = SoundManager::PlaySound("music-game-1", true, true);
    m_harness->Frames(1);
    EXPECT_FALSE(home) << "the previous music player is destroyed";
    ASSERT_TRUE(level);
    EXPECT_EQ(SoundManager::Music(), level->GetComponent<AudioSource>());
    EXPECT_NE(SoundManager::PlaySound("music-game-1", true, true), nullptr) << "no throttle for music";

    SoundManager::StopMusic();
    m_harness->Frames(1);
    EXPECT_EQ(SoundManager::Music(), nullptr);
    // An empty voice list shows that none of the three music players left a voice running.
    EXPECT_TRUE(backend->voices().empty());
}

// When a music finishes, the service has to forget it as the music as well as pool its player.
// Otherwise the next music would destroy a player that by then carries an unrelated effect.
TEST_F(SoundManagerTest, AMusicThatEndsIsNoLongerTheMusic) {
    CreateService();
    Ref<GameObject> jingle = SoundManager::PlaySound("blip", false, true);
    m_harness->Frame(BLIP_SECONDS * 2);
    EXPECT_EQ(SoundManager::Music(), nullptr);
    GameObject* effect = SoundManager::PlaySound("click");
    EXPECT_EQ(effect, jingle.Get()) << "its player was pooled and reused";
    SoundManager::PlaySound("music-main", true, true);
    m_harness->Frames(1);
    EXPECT_TRUE(jingle) << "starting a music leaves the reused player alone";
}

// Muting with the save flag writes the switches to the store; without it the mute lasts only until
// a reload. Unmuting without saving reloads both switches from the store, so it can leave the
// music off if off was saved.
TEST_F(SoundManagerTest, MuteRuleSavesMutesForNowOrReloads) {
    CreateService();
    // Both sounds loop, so they are still playing at the last step and any stop could only come
    // from muting.
    AudioSource& music = Source(SoundManager::PlaySound("music-main", true, true));
    AudioSource& effect = Source(SoundManager::PlaySound("blip", true));
    // Joins the two stored values as text: "-1-1" means neither was saved, "01" means music off
    // and sound on.
    auto stored = [] {
        return std::to_string(SettingsStore::GetInt("music-setting", -1)) +
               std::to_string(SettingsStore::GetInt("sound-setting", -1));
    };
    // MuteMusic sets only the music's volume, MuteSound only the effects': a live effect keeps
    // its volume when MuteMusic reloads the sound switch.
    struct Step {
        const char* name;
        std::function<void()> call;
        bool musicOn, soundOn;
        std::string stored;  // music then sound, -1 when absent
        float effectVolume;
    };
    // The steps build on each other, so their order matters. Saving the music mute turns "-1-1"
    // into "01", which shows that both switches are written. Later the sound is muted for now and
    // the music unmuted without saving: the sound switch reloads to on, yet the live effect stays
    // at volume 0 until MuteSound is called.
    const std::vector<Step> steps = {
        {"sound muted for now", [] { SoundManager::MuteSound(true, false); }, true, false, "-1-1", 0},
        {"sound unmuted: reloaded", [] { SoundManager::MuteSound(false, false); }, true, true, "-1-1", 1},
        {"music muted and saved", [] { SoundManager::MuteMusic(true, true); }, false, true, "01", 1},
        {"music unmute for now reloads the saved off", [] { SoundManager::MuteMusic(false, false); }, false, true, "01",
         1},
        {"sound muted for now", [] { SoundManager::MuteSound(true, false); }, false, false, "01", 0},
        {"music unmute reloads the sound too", [] { SoundManager::MuteMusic(false, false); }, false, true, "01", 0},
        {"music on and saved", [] { SoundManager::MuteMusic(false, true); }, true, true, "11", 0},
        {"effects follow the reloaded switch", [] { SoundManager::MuteSound(false, false); }, true, true, "11", 1},
        {"cutscene mutes the music", [] { SoundManager::MuteMusic(true, false); }, false, true, "11", 1},
        {"cutscene restores it", [] { SoundManager::MuteMusic(false, false); }, true, true, "11", 1},
        {"sound off and saved", [] { SoundManager::MuteSound(true, true); }, true, false, "10", 0},
    };
    for (const Step& s : steps) {
        s.call();
        EXPECT_EQ(SoundManager::IsMusicOn(), s.musicOn) << s.name;
        EXPECT_EQ(SoundManager::IsSoundOn(), s.soundOn) << s.name;
        EXPECT_EQ(stored(), s.stored) << s.name;
        EXPECT_EQ(music.volume, s.musicOn ? 1.0f : 0.0f) << s.name;
        EXPECT_EQ(effect.volume, s.effectVolume) << s.name;
        EXPECT_TRUE(music.isPlaying() && effect.isPlaying()) << s.name << ": muting never stops a sound";
    }
    // The backend's gains are read after a frame, while the loop above checks the component
    // volumes straight after each call.
    m_harness->Frames(1);
    EXPECT_EQ(BackendGain(effect), 0.0f) << "the backend hears the silence";
    EXPECT_GT(BackendGain(music), 0.0f);

    AudioSource& later = Source(SoundManager::PlaySound("click"));
    EXPECT_EQ(later.volume, 0.0f) << "a new effect follows the switch";
    EXPECT_TRUE(later.isPlaying());
}

// Simulates quitting and starting again with the settings kept in a file, and checks that the
// switches survive and apply to new sounds.
TEST_F(SoundManagerTest, SwitchesComeFromTheStoreAndPersistAcrossARestart) {
    const test_support::TempDir dir;
    const std::string file = dir.File("settings.json");
    SettingsStore::UseFile(file);
    CreateService();
    EXPECT_TRUE(SoundManager::IsMusicOn());
    EXPECT_TRUE(SoundManager::IsSoundOn());
    SoundManager::MuteMusic(true, true);
    SoundManager::MuteSound(true, true);
    ASSERT_TRUE(SettingsStore::Save());  // the app flushes the store when it quits

    // The old harness is destroyed before the new one is built. Assigning the new one directly
    // would construct it while the old one was still alive.
    m_harness.reset();
    ResetModels();
    m_harness = std::make_unique<engine::Harness>();
    SettingsStore::UseFile(file);
    InstallContent();
    EXPECT_FALSE(SoundManager::IsMusicOn()) << "read from the store before the service exists";
    CreateService();
    EXPECT_FALSE(SoundManager::IsMusicOn());
    EXPECT_FALSE(SoundManager::IsSoundOn());
    EXPECT_EQ(Source(SoundManager::PlaySound("music-main", true, true)).volume, 0.0f);
    EXPECT_EQ(Source(SoundManager::PlaySound("click")).volume, 0.0f);
    // The store is moved off the file before the file is removed.
    SettingsStore::UseMemory();
    std::filesystem::remove(file);
}

// A play that cannot happen returns null and leaves nothing behind: no scene object, no backend
// call and no current music. The switches can be read without a service, straight from the store.
TEST_F(SoundManagerTest, MissingClipsAndAMissingServicePlayNothing) {
    EXPECT_EQ(SoundManager::PlaySound("click"), nullptr) << "no service yet";
    SettingsStore::SetInt("sound-setting", 0);
    EXPECT_FALSE(SoundManager::IsSoundOn());

    CreateService();
    // Taken after the service's own object exists, so only objects made by the failed plays could
    // change the count.
    const size_t objects = engine::Engine::ActiveScene().objectCount();
    EXPECT_EQ(SoundManager::PlaySound("no-such-clip"), nullptr);
    EXPECT_EQ(SoundManager::PlaySound3D("no-such-clip", 5.0f, false, {0, 0}), nullptr);
    EXPECT_EQ(SoundManager::PlaySound(std::shared_ptr<const engine::AudioClip>(), false, true), nullptr);
    EXPECT_EQ(SoundManager::PlaySound3D(std::shared_ptr<const engine::AudioClip>(), 5.0f, false, {0, 0}), nullptr);
    EXPECT_EQ(engine::Engine::ActiveScene().objectCount(), objects);
    EXPECT_EQ(backend->playCount(), 0);
    EXPECT_EQ(SoundManager::Music(), nullptr);
}

// The service's own list maps a name to a clip name and is searched in order before the engine's
// table. Here "click" is redirected to "rain-coin", while "victory" has no entry and falls
// through.
TEST_F(SoundManagerTest, ItsOwnTableNamesClipsFirst) {
    SoundManager& service = CreateService();
    service.m_audioData = {{"pickup", "collect-coin"}, {"pickup", "click"}, {"click", "rain-coin"}};
    EXPECT_EQ(Source(SoundManager::PlaySound("pickup")).clip->name, "collect-coin") << "the first match wins";
    EXPECT_EQ(Source(SoundManager::PlaySound("click")).clip->name, "rain-coin");
    EXPECT_EQ(Source(SoundManager::PlaySound("victory")).clip->name, "victory") << "else the engine's table";
}

// The pool must hold a player when the scene changes, because the case of interest is a surviving
// service whose pooled player is gone. The next play then has to create one in the new scene.
TEST_F(SoundManagerTest, TheServiceOutlivesSceneSwitchesItsPlayersDoNot) {
    CreateService();
    Ref<GameObject> effect = SoundManager::PlaySound("blip");
    m_harness->Frame(BLIP_SECONDS * 2);
    ASSERT_EQ(SoundManager::PoolSize(), 1u);
    engine::Engine::LoadScene("Other");
    m_harness->Frames(1);
    EXPECT_TRUE(SoundManager::s_api);
    EXPECT_FALSE(effect) << "pooled players go with their scene";
    GameObject* next = SoundManager::PlaySound("blip");
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(engine::Engine::ActiveScene().name(), "Other");
    EXPECT_EQ(&next->scene(), &engine::Engine::ActiveScene());
}

}  // namespace
