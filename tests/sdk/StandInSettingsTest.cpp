/*
 * Checks how StandInSettings is filled from a settings file, from command-line flags and from JSON
 * text. A test typically writes files into its own temporary folder, hands that folder and an
 * argument list to StandInSettings::Load, and compares the returned struct with what the input
 * should give. Rejected input is judged by two things together: the fields still equal those of a
 * fresh StandInSettings, and the captured log holds a warning. Load also changes process-wide
 * state, namely the current settings and the reachability the engine reports, so its effects
 * outlast the returned copy.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/platform/Application.h"
#include "engine/platform/File.h"
#include "engine/platform/LogCapture.h"
#include "sdk/StandInSettings.h"
#include "support/TempDir.h"

namespace {

using sdk::StandInSettings;

class TempFolder : public test_support::TempDir {
public:
    // The unqualified File is the path helper inherited from TempDir, which hides engine::File
    // here; the writer therefore needs its namespace spelled out.
    void Write(const std::string& name, const std::string& text) const { engine::File::WriteAtomic(File(name), text); }
};

// The pointers refer to the characters of the strings in args, so args must outlive the result and
// stay unchanged while it is used. That is why callers keep it in a named variable. No null entry
// is appended: the vector's size serves as argc.
std::vector<char*> Argv(std::vector<std::string>& args) {
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    return argv;
}

class StandInSettingsTest : public ::testing::Test {
protected:
    engine::LogCapture log;
    TempFolder folder;
};

TEST_F(StandInSettingsTest, FileInTheDataFolderSetsEveryService) {
    // CHEST_REWARD stands both here and in the inline remoteConfig object below with different
    // values, so the result shows which source is applied last.
    folder.Write("remote.json", R"({"SHOW_NO_INTERNET": false, "CHEST_REWARD": 1500, "WEAPON_STAT": [{"id": 4}]})");
    folder.Write(StandInSettings::FILE_NAME, R"({
        "ads": {"video": "no-reward", "videoSeconds": 1.5, "loadSeconds": 0},
        "consent": {"answer": "form-fails", "formRequired": false},
        "firebase": {"available": false, "appInstanceId": "", "remoteConfigFile": "remote.json",
                     "remoteConfig": {"CHEST_REWARD": "2000"}},
        "attribution": {"attributionId": "af-1", "conversionData": {"media_source": "ads", "is_first_launch": true},
                        "appSetId": ""},
        "android": {"notificationPermission": "denied", "review": "launch-fails"},
        "network": {"online": false}})");
    std::vector<std::string> args = {"game"};
    std::vector<char*> argv = Argv(args);
    StandInSettings s = StandInSettings::Load(static_cast<int>(argv.size()), argv.data(), folder.Path());

    EXPECT_EQ(s.video, StandInSettings::VideoMode::NoReward);
    EXPECT_DOUBLE_EQ(s.videoSeconds, 1.5);
    // Zero is a valid duration and must not be mistaken for a missing value; the malformed cases
    // below show that a negative one is refused.
    EXPECT_DOUBLE_EQ(s.loadSeconds, 0.0);
    EXPECT_EQ(s.consent, StandInSettings::ConsentAnswer::FormFails);
    EXPECT_FALSE(s.consentFormRequired);
    EXPECT_FALSE(s.firebaseAvailable);
    EXPECT_EQ(s.appInstanceId, "");
    // Remote values are held as text whatever their JSON type: false becomes "false", a string
    // loses its quotes, and an array is written back compactly, without the space after the colon.
    EXPECT_EQ(s.remoteValues.at("SHOW_NO_INTERNET"), "false");
    EXPECT_EQ(s.remoteValues.at("CHEST_REWARD"), "2000") << "the inline object is read after the file";
    EXPECT_EQ(s.remoteValues.at("WEAPON_STAT"), R"([{"id":4}])");
    EXPECT_EQ(s.attributionId, "af-1");
    EXPECT_EQ(s.conversionData.at("media_source"), "ads");
    EXPECT_EQ(s.appSetId, "");
    EXPECT_EQ(s.notificationPermission, StandInSettings::PermissionAnswer::Denied);
    EXPECT_EQ(s.review, StandInSettings::ReviewAnswer::LaunchFails);
    EXPECT_FALSE(s.online);
    // Load passes the online setting on to the engine, so code that asks Application sees the same
    // state.
    EXPECT_EQ(engine::Application::internetReachability, engine::NetworkReachability::NotReachable);
    EXPECT_EQ(StandInSettings::Current().video, StandInSettings::VideoMode::NoReward) << "Load makes them current";
}

TEST_F(StandInSettingsTest, CommandLineWinsOverTheFile) {
    folder.Write(StandInSettings::FILE_NAME, R"({"ads": {"video": "unavailable"}, "consent": {"answer": "denied"}})");
    folder.Write("other-remote.json", R"({"LEVEL_TEST_LIST": "a,b"})");
    // Covers both spellings, "--flag=value" and "--flag value", and a flag that takes no value.
    // "--headless" is no setting; it must be passed over without disturbing the flags around it.
    std::vector<std::string> args = {"game",
                                     "--ads-video=fails",
                                     "--consent",
                                     "no-answer",
                                     "--headless",
                                     "--remote-config",
                                     "other-remote.json",
                                     "--app-set-id=unavailable",
                                     "--ads-video-seconds",
                                     "0.25",
                                     "--offline"};
    std::vector<char*> argv = Argv(args);
    StandInSettings s = StandInSettings::Load(static_cast<int>(argv.size()), argv.data(), folder.Path());
    EXPECT_EQ(s.video, StandInSettings::VideoMode::Fails);
    EXPECT_EQ(s.consent, StandInSettings::ConsentAnswer::NoAnswer);
    // The flag gave a bare file name, so finding the value shows that the name is resolved against
    // the data folder.
    EXPECT_EQ(s.remoteValues.at("LEVEL_TEST_LIST"), "a,b");
    EXPECT_EQ(s.appSetId, "");
    EXPECT_DOUBLE_EQ(s.videoSeconds, 0.25);
    EXPECT_FALSE(s.online);
}

TEST_F(StandInSettingsTest, MalformedInputIsLoggedAndLeavesDefaults) {
    struct Case {
        const char* text;
        const char* logged;
    };
    // Each text carries one fault, paired with a part of the warning it must cause. The first does
    // not parse and the second parses as an array; both end in the same message.
    const Case cases[] = {
        {"{not json", "not a JSON object"},
        {"[1, 2]", "not a JSON object"},
        {R"({"ads": {"video": "sometimes"}})", "unknown value \"sometimes\""},
        {R"({"ads": {"videoSeconds": -3}})", "videoSeconds is not a number of seconds"},
        {R"({"ads": "loud"})", "ads is not an object"},
        {R"({"consent": {"formRequired": "yes"}})", "formRequired is not true or false"},
        {R"({"firebase": {"remoteConfigFile": "missing.json"}})", "cannot be read"},
    };
    for (const Case& c : cases) {
        // Without this, a warning left by an earlier case could satisfy the check of a later one.
        log.Clear();
        StandInSettings s;
        StandInSettings::ApplyJson(s, c.text, folder.Path());
        // Comparing with a fresh object keeps the test valid when a default value changes.
        StandInSettings defaults;
        EXPECT_EQ(s.video, defaults.video) << c.text;
        EXPECT_DOUBLE_EQ(s.videoSeconds, defaults.videoSeconds) << c.text;
        EXPECT_EQ(s.consentFormRequired, defaults.consentFormRequired) << c.text;
        EXPECT_TRUE(s.remoteValues.empty()) << c.text;
        EXPECT_TRUE(log.Contains(engine::LogType::Warning, c.logged)) << c.text;
    }
}

TEST_F(StandInSettingsTest, WithoutAFileTheDefaultsServeEveryPath) {
    std::vector<std::string> args = {"game", "--consent=maybe"};
    std::vector<char*> argv = Argv(args);
    StandInSettings s = StandInSettings::Load(static_cast<int>(argv.size()), argv.data(), folder.Path());
    EXPECT_EQ(s.video, StandInSettings::VideoMode::Available);
    EXPECT_EQ(s.consent, StandInSettings::ConsentAnswer::Granted);
    EXPECT_TRUE(s.remoteValues.empty()) << "no remote values: the built-in defaults rule";
    // A bad flag value is treated like a bad file value: consent stays Granted and the warning
    // names the flag and the text.
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "--consent has the unknown value \"maybe\""));
}

}  // namespace

namespace {

// Balanced brackets, so Nested(2) is "[[]]": well-formed JSON in which only the depth can be a
// reason to refuse it.
std::string Nested(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

// Text nested far deeper than any file of ours is refused with a log line, wherever it comes in.
TEST_F(StandInSettingsTest, DeeplyNestedFilesAreRefusedNotACrash) {
    const std::string deep = "{\"KEY\": " + Nested(200000) + "}";
    folder.Write("deep.json", deep);
    // Two values here are too deep, yet the file yields a single warning; with one for each flag
    // that makes the 3 counted below.
    folder.Write(StandInSettings::FILE_NAME, "{\"firebase\": {\"remoteConfig\": {\"A\": " + Nested(100000) +
                                                 "}}, \"attribution\": {\"conversionData\": " + Nested(100000) + "}}");
    std::vector<std::string> args = {"game", "--remote-config", "deep.json", "--conversion-data", "deep.json"};
    std::vector<char*> argv = Argv(args);
    StandInSettings s = StandInSettings::Load(static_cast<int>(argv.size()), argv.data(), folder.Path());
    EXPECT_TRUE(s.remoteValues.empty());
    EXPECT_EQ(s.conversionData, StandInSettings{}.conversionData);
    EXPECT_EQ(log.Count(engine::LogType::Warning), 3) << "the stand-in file and both flags";
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "nested deeper than"));

    // Nesting of a sensible depth still reads.
    StandInSettings fine;
    EXPECT_TRUE(StandInSettings::ApplyRemoteConfigText(fine, "{\"A\": " + Nested(20) + "}", "text"));
    EXPECT_EQ(fine.remoteValues.at("A"), Nested(20));
}

// A file of 100,000 keys reads in linear time (an ordered parse that scans each object took
// many seconds); the keys keep their order and a repeated key keeps its place with the last value.
TEST_F(StandInSettingsTest, LargeObjectsReadInLinearTimeAndKeepTheirOrder) {
    std::string text = "{";
    for (int i = 0; i < 100000; ++i) text += "\"K" + std::to_string(i) + "\": " + std::to_string(i) + ",";
    // Repeats a key the loop already wrote with the value 5: 100,001 members but 100,000 distinct
    // keys, and "last" must win.
    text += "\"K5\": \"last\"}";
    StandInSettings s;
    ASSERT_TRUE(StandInSettings::ApplyRemoteConfigText(s, text, "text"));
    EXPECT_EQ(s.remoteValues.size(), 100000u);
    EXPECT_EQ(s.remoteValues.at("K5"), "last");
    EXPECT_EQ(s.remoteValues.at("K99999"), "99999");

    // The order shows in the dumped text: z keeps its first place but takes the later value 4, the
    // inner b stays ahead of a, and the null member survives.
    folder.Write("conversion.json", R"({"z": 1, "a": {"y": [1, {"b": 2, "a": 3}]}, "z": 4, "m": null})");
    std::vector<std::string> args = {"game", "--conversion-data", "conversion.json"};
    std::vector<char*> argv = Argv(args);
    StandInSettings c = StandInSettings::Load(static_cast<int>(argv.size()), argv.data(), folder.Path());
    EXPECT_EQ(c.conversionData.dump(), R"({"z":4,"a":{"y":[1,{"b":2,"a":3}]},"m":null})");
}

}  // namespace
