/*
 * Tests sound playback against a backend that records voices, and the table that clips are looked
 * up in. The fixture installs a fresh backend and two tone clips for each test, and a test then
 * drives a source and compares what the source reports with the voices the backend holds. Time
 * moves only when the harness steps frames, so clip ends fall on exact frame counts. The table
 * tests need no engine and check which clip entries are accepted and what gets logged for the
 * others.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/assets/TemplateLoader.h"
#include "engine/audio/AudioClipTable.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioModule.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/platform/LogCapture.h"
#include "engine/testing/Harness.h"

using namespace engine;

namespace {

// Fills in only the name, the length and the synthesized flag; the tone settings and the path keep
// their defaults.
AudioClip Tone(const std::string& name, float length) {
    AudioClip clip;
    clip.name = name;
    clip.length = length;
    clip.synthesized = true;
    return clip;
}

class AudioTest : public ::testing::Test {
protected:
    // The harness is a member of the fixture, so it is already built when this runs.
    void SetUp() override {
        m_backend = std::make_shared<NullAudioBackend>();
        AudioModule::Install(m_backend);
        // Listener volume is static and the gain test leaves it at 0.5, so it has to be set back
        // before each test.
        AudioListener::volume = 1.0f;
        AudioClipTable::Main().Clear();
        AudioClipTable::Main().Add(Tone("blip", 0.5f));
        AudioClipTable::Main().Add(Tone("long", 10.0f));
    }

    // The clip name has to be one that SetUp added. The source is returned without being played,
    // so a test can set its fields first.
    AudioSource& MakeSource(const char* clip, Vector3 at = {}) {
        GameObject& object = GameObject::Create("player");
        object.transform().SetPosition(at);
        auto* source = object.AddComponent<AudioSource>();
        source->clip = AudioClipTable::Main().Find(clip);
        return *source;
    }

    // Each frame lasts 0.05 s, so the 0.5 s "blip" takes exactly 10 frames.
    Harness m_harness{Harness::Options{0.05f}};
    std::shared_ptr<NullAudioBackend> m_backend;
};

TEST_F(AudioTest, IsPlayingEndsAtTheClipLengthInGameTime) {
    AudioSource& source = MakeSource("blip");
    source.Play();
    EXPECT_TRUE(source.isPlaying());
    EXPECT_EQ(m_backend->voices().size(), 1u);
    m_harness.Frames(9);  // 0.45 s
    EXPECT_TRUE(source.isPlaying());
    EXPECT_NEAR(source.time(), 0.45f, 1e-4f);
    m_harness.Frames(1);  // 0.5 s
    EXPECT_FALSE(source.isPlaying());
    EXPECT_TRUE(m_backend->voices().empty());  // the engine stopped the voice too

    // Game time follows the time scale: at half speed the clip lasts twice as many frames.
    Time::timeScale = 0.5f;
    source.Play();
    // At half speed a frame adds 0.025 s of game time: 19 frames make 0.475 s, still short of 0.5
    // s, and the 20th reaches the end.
    m_harness.Frames(19);
    EXPECT_TRUE(source.isPlaying());
    m_harness.Frames(1);
    EXPECT_FALSE(source.isPlaying());
    // The time scale is static, so leaving it at 0.5 would slow down the steps that follow.
    Time::timeScale = 1.0f;

    // With loop set, reaching the clip length must no longer end playback; only Stop does here.
    source.loop = true;
    source.Play();
    m_harness.Step(2.0);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_TRUE(m_backend->voices().begin()->second.settings.loop);
    source.Stop();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_TRUE(m_backend->voices().empty());

    source.Play();
    source.clip = nullptr;  // no clip: not playing
    // No frame runs in between, so the answer has to come from the clip as it is now and not from
    // a state updated once per frame.
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioTest, SourcesThatAreOffOrGoneDoNotPlay) {
    LogCapture log;
    AudioSource& source = MakeSource("long");
    source.gameObject().SetActive(false);
    source.Play();
    EXPECT_FALSE(source.isPlaying());
    // The play count shows that the backend was not asked at all; an empty voice list could also
    // mean a voice that started and was stopped.
    EXPECT_EQ(m_backend->playCount(), 0);
    EXPECT_TRUE(log.Contains(LogType::Warning, "does not play"));

    source.gameObject().SetActive(true);
    source.Play();
    source.SetEnabled(false);  // switching off stops it
    EXPECT_FALSE(source.isPlaying());
    EXPECT_TRUE(m_backend->voices().empty());

    source.SetEnabled(true);
    source.Play();
    ASSERT_EQ(m_backend->voices().size(), 1u);
    // Takes effect without a frame. The source reference dangles from here on, so only the backend
    // is looked at.
    DestroyImmediate(&source.gameObject());
    EXPECT_TRUE(m_backend->voices().empty());
}

TEST_F(AudioTest, GainFollowsVolumeMuteAndLinearRollOff) {
    GameObject& camera = GameObject::Create("camera");
    camera.AddComponent<AudioListener>();
    AudioSource& source = MakeSource("long", {3, 0, 0});
    source.spatialBlend = 1.0f;
    source.rolloffMode = AudioRolloffMode::Linear;
    source.minDistance = 1.0f;
    source.maxDistance = 5.0f;

    struct Case {
        Vector3 at;
        float blend;
        float volume;
        bool mute;
        float gain;
        float pan;
    };
    // The expected numbers fit a listener at the origin. Gain is (max - distance) / (max - min)
    // held to 0..1, times volume: at distance 3 that is (5 - 3) / (5 - 1) = 0.5, and at 4 it is
    // 0.25. Pan is x / max held to -1..1, so x = 3 gives 0.6 and x = -7 gives -1. A blend of 0
    // ignores position altogether.
    const Case cases[] = {
        {{3, 0, 0}, 1.0f, 1.0f, false, 0.5f, 0.6f},     // halfway between min and max distance
        {{0.5f, 0, 0}, 1.0f, 1.0f, false, 1.0f, 0.1f},  // inside min distance
        {{-7, 0, 0}, 1.0f, 1.0f, false, 0.0f, -1.0f},   // beyond max distance
        {{3, 0, 0}, 0.0f, 1.0f, false, 1.0f, 0.0f},     // flat
        {{3, 0, 0}, 1.0f, 0.5f, false, 0.25f, 0.6f},    // volume
        {{3, 0, 0}, 1.0f, 1.0f, true, 0.0f, 0.6f},      // muted
        {{0, 4, 0}, 1.0f, 1.0f, false, 0.25f, 0.0f},    // distance counts in 2D, not only x
        {{3, 0, 10}, 1.0f, 1.0f, false, 0.5f, 0.6f},    // depth does not: the listener's camera
        {{0, 0, 10}, 1.0f, 1.0f, false, 1.0f, 0.0f},    // stands in front of the scene
    };
    for (const Case& c : cases) {
        source.transform().SetPosition(c.at);
        source.spatialBlend = c.blend;
        source.volume = c.volume;
        source.mute = c.mute;
        // Works out the settings without a playing voice; the source has not been played yet at
        // this point.
        AudioVoice voice = source.CurrentVoice();
        EXPECT_NEAR(voice.gain, c.gain, 1e-5f) << c.at.x << "," << c.at.y;
        EXPECT_NEAR(voice.pan, c.pan, 1e-5f) << c.at.x << "," << c.at.y;
    }

    // A playing voice is updated as its source moves; without a listener sound is flat.
    source.spatialBlend = 1.0f;
    // Set again so that the part below does not depend on which row of the table came last.
    source.volume = 1.0f;
    source.mute = false;
    source.transform().SetPosition({3, 0, 0});
    source.Play();
    EXPECT_NEAR(m_backend->voices().begin()->second.settings.gain, 0.5f, 1e-5f);
    source.transform().SetPosition({5, 0, 0});
    // The backend holds its own settings for the voice, and they catch up with the new position
    // when a frame runs. Distance 5 equals the max distance, hence gain 0.
    m_harness.Frames(1);
    EXPECT_NEAR(m_backend->voices().begin()->second.settings.gain, 0.0f, 1e-5f);
    DestroyImmediate(&camera);
    EXPECT_EQ(AudioListener::Main(), nullptr);
    // The source still stands at distance 5, where a listener would hear nothing; with none left,
    // only volume counts.
    EXPECT_NEAR(source.CurrentVoice().gain, 1.0f, 1e-5f);
    // The static volume applies even when no listener exists: 1.0 * 0.5 = 0.5.
    AudioListener::volume = 0.5f;
    EXPECT_NEAR(source.CurrentVoice().gain, 0.5f, 1e-5f);
}

TEST_F(AudioTest, TemplatesNameClipsAndPlayOnAwake) {
    const char* text = R"({"components": [
        {"type": "AudioSource", "clip": "long", "loop": true, "playOnAwake": true, "spatialBlend": 1,
         "maxDistance": 5, "rolloffMode": 1} ]})";
    TemplateError error;
    auto player = TemplateLoader::Parse(text, "prefabs/player.json", "player", {}, error);
    ASSERT_TRUE(player) << error.ToString();
    GameObject* made = player->Instantiate(nullptr, &error);
    ASSERT_TRUE(made) << error.ToString();
    AudioSource* source = made->GetComponent<AudioSource>();
    ASSERT_TRUE(source && source->clip);
    EXPECT_EQ(source->clip->name, "long");
    EXPECT_EQ(source->rolloffMode, AudioRolloffMode::Linear);
    // No frame has run and nobody called Play, so it was instantiating the template that started
    // the clip.
    EXPECT_TRUE(source->isPlaying());
    ASSERT_EQ(m_backend->voices().size(), 1u);
    EXPECT_EQ(m_backend->voices().begin()->second.clip, "long");

    // A copy names the same clip.
    GameObject* copy = Instantiate(*made);
    // Compares the clip pointers themselves, so an equal clip under another address would fail.
    EXPECT_EQ(copy->GetComponent<AudioSource>()->clip, source->clip);

    LogCapture log;
    auto unknown = TemplateLoader::Parse(R"({"components": [ {"type": "AudioSource", "clip": "nope"} ]})", "x.json",
                                         "x", {}, error);
    // An unknown clip name is not a template error: parsing and instantiating both succeed, and
    // the source ends up with no clip and a warning.
    ASSERT_TRUE(unknown);
    GameObject* silent = unknown->Instantiate(nullptr, &error);
    ASSERT_TRUE(silent);
    EXPECT_EQ(silent->GetComponent<AudioSource>()->clip, nullptr);
    EXPECT_TRUE(log.Contains(LogType::Warning, "no clip named 'nope'"));
}

TEST(AudioClipTableTest, ReadsTonesAndFilesAndLeavesOutBrokenClips) {
    LogCapture log;
    AudioClipTable table;
    // Loading succeeds although eleven of the fourteen entries are bad, because a bad entry is
    // dropped on its own and does not fail the whole table.
    ASSERT_TRUE(table.LoadText(R"({
      "coin": {"length": 0.12, "tone": {"wave": "square", "frequency": 1320, "frequencyEnd": 1760, "volume": 0.3}},
      "hum": {"length": 2, "tone": {"frequency": 110}},
      "theme": {"length": 32.5, "file": "audio/theme.wav"},
      "no-length": {"tone": {}},
      "negative": {"length": -1, "tone": {}},
      "both": {"length": 1, "file": "a.wav", "tone": {}},
      "neither": {"length": 1},
      "escape": {"length": 1, "file": "../../etc/passwd"},
      "buzz": {"length": 1, "tone": {"wave": "buzz"}},
      "bat": {"length": 1, "tone": {"frequency": 90000}},
      "loud": {"length": 1, "tone": {"volume": 2}},
      "typo": {"length": 1, "tone": {}, "lenght": 2},
      "wrong": {"length": "1", "tone": {}},
      "a.b": {"length": 1, "tone": {}}
    })",
                               "/content", "audio.json"));
    EXPECT_EQ(table.Names(), (std::vector<std::string>{"coin", "hum", "theme"}));

    auto coin = table.Find("coin");
    ASSERT_TRUE(coin);
    EXPECT_TRUE(coin->synthesized);
    EXPECT_EQ(coin->tone.wave, AudioWave::Square);
    EXPECT_FLOAT_EQ(coin->tone.frequencyEnd, 1760.0f);
    EXPECT_FLOAT_EQ(coin->length, 0.12f);
    // "hum" gives no frequencyEnd, so it takes the start frequency, 110, and not zero.
    EXPECT_FLOAT_EQ(table.Find("hum")->tone.frequencyEnd, 110.0f);  // a steady tone
    EXPECT_EQ(table.Find("hum")->tone.wave, AudioWave::Sine);
    EXPECT_EQ(table.Find("theme")->path, "/content/audio/theme.wav");
    EXPECT_FALSE(table.Find("theme")->synthesized);

    for (const char* bad :
         {"no-length", "negative", "both", "neither", "escape", "buzz", "bat", "loud", "typo", "wrong", "a.b"}) {
        // Every dropped entry must be named in an error, so that a missing clip can be traced to
        // its cause.
        EXPECT_TRUE(log.Contains(LogType::Error, std::string("clip '") + bad + "'")) << bad;
    }

    // Text that is not valid JSON fails the load as a whole, and the three clips loaded before are
    // gone too.
    EXPECT_FALSE(table.LoadText("[1, 2", "/content", "audio.json"));
    EXPECT_EQ(table.size(), 0u);
}

TEST(AudioClipTableTest, TheShippedTableHoldsTheGamesClips) {
    const char* source = std::getenv("GAME_SOURCE_DIR");
    if (!source) GTEST_SKIP() << "GAME_SOURCE_DIR is not set";
    LogCapture log;
    AudioClipTable table;
    ASSERT_TRUE(table.Load(std::string(source) + "/content/audio.json"));
    // Load can return true with entries left out, so the error count is what shows that each
    // shipped entry was accepted.
    EXPECT_EQ(log.Count(LogType::Error), 0);
    for (const char* name : {"music-main", "music-game-1", "click", "collect-coin", "boss_monkey_charge", "explode_1",
                             "enemy_die_3", "sfx_perk_selected"}) {
        EXPECT_TRUE(table.Find(name)) << name;
    }
}

}  // namespace
