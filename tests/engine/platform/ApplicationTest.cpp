/*
 * Checks how the data folder is chosen from command line and environment, how pause, focus and
 * quit notifications reach their listeners, and how Reset brings back defaults. Application and
 * Device keep their state in statics shared by the whole process, so the tests set up or reset
 * what they rely on. Environment variables are process-wide too, and ScopedEnv puts them back when
 * a test or loop pass ends.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/Application.h"
#include "engine/platform/Device.h"
#include "engine/platform/File.h"
#include "engine/platform/LogCapture.h"
#include "support/TempDir.h"

using namespace engine;
using test_support::TempDir;

namespace {

// Sets (or unsets) an environment variable for the test's lifetime.
class ScopedEnv {
public:
    ScopedEnv(const char* name, std::optional<std::string> value) : m_name(name) {
        // The old value is copied into a string before the variable changes, since setenv or
        // unsetenv may invalidate the pointer getenv returned.
        if (const char* old = std::getenv(name)) m_old = old;
        if (value)
            setenv(name, value->c_str(), 1);
        else
            unsetenv(name);
    }
    // An empty m_old means the variable did not exist, so it is removed rather than set to an
    // empty string.
    ~ScopedEnv() {
        if (m_old)
            setenv(m_name, m_old->c_str(), 1);
        else
            unsetenv(m_name);
    }

private:
    // Only the pointer is kept, so the name must outlive this object; the string literals passed
    // here do.
    const char* m_name;
    std::optional<std::string> m_old;
};

// In the optional fields nullopt means the variable is unset, while "" means it is set but empty.
// The table needs both, as an empty GAME_DATA_DIR has to fall through to the next source.
struct PathCase {
    const char* what;
    std::vector<std::string> args;
    std::optional<std::string> env;
    std::optional<std::string> xdg;
    std::optional<std::string> home;
    std::string expected;
};

std::string Cwd() { return std::filesystem::current_path().string(); }

TEST(ApplicationTest, DataPathPrefersFlagThenEnvironmentThenDefault) {
    const PathCase cases[] = {
        {"flag beats everything", {"game", "--data-dir", "/flag"}, "/env", "/xdg", "/home/u", "/flag"},
        {"flag with =", {"game", "--data-dir=/flag2"}, "/env", std::nullopt, "/home/u", "/flag2"},
        {"relative flag made absolute",
         {"game", "--data-dir", "saves"},
         std::nullopt,
         std::nullopt,
         "/home/u",
         Cwd() + "/saves"},
        {"flag without a value is ignored", {"game", "--data-dir"}, "/env", std::nullopt, "/home/u", "/env"},
        {"environment beats the default", {"game", "--headless"}, "/env", "/xdg", "/home/u", "/env"},
        {"empty environment is ignored", {"game"}, "", "/xdg", "/home/u", "/xdg/run-and-gun"},
        {"XDG data home", {"game"}, std::nullopt, "/xdg", "/home/u", "/xdg/run-and-gun"},
        {"relative XDG is ignored", {"game"}, std::nullopt, "rel", "/home/u", "/home/u/.local/share/run-and-gun"},
        {"home default", {"game"}, std::nullopt, std::nullopt, "/home/u", "/home/u/.local/share/run-and-gun"},
    };
    // Opened before the loop so that it catches the warning from the row whose flag has no value.
    LogCapture log;
    for (const PathCase& c : cases) {
        // These three are destroyed at the end of each pass, so no row sees the variables of the
        // row before.
        ScopedEnv env("GAME_DATA_DIR", c.env);
        ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
        ScopedEnv home("HOME", c.home);
        std::vector<char*> argv;
        // The characters stay owned by the strings in c.args, which outlive the call; the cast
        // only fits main's char* signature.
        for (const std::string& a : c.args) argv.push_back(const_cast<char*>(a.c_str()));
        // Ends the array with a null as main's argv does. The count passed below leaves it out, so
        // a trailing --data-dir really has no value after it.
        argv.push_back(nullptr);
        EXPECT_EQ(Application::ResolveDataPath(static_cast<int>(c.args.size()), argv.data()), c.expected) << c.what;
    }
    EXPECT_TRUE(log.Contains(LogType::Warning, "--data-dir needs a folder"));
}

TEST(ApplicationTest, InitPicksTheFolderAndDataPathCreatesIt) {
    TempDir dir;
    const std::string wanted = dir.File("nested/data");
    // A competing folder: the flag must win, and this one must not be created along the way.
    ScopedEnv env("GAME_DATA_DIR", dir.File("not-this-one"));
    std::string flag = "--data-dir=" + wanted;
    char program[] = "game";
    char* argv[] = {program, flag.data(), nullptr};
    Application::Init(2, argv);
    EXPECT_FALSE(File::Exists(wanted));  // Init itself touches nothing
    EXPECT_EQ(Application::DataPath(), wanted);
    EXPECT_TRUE(std::filesystem::is_directory(wanted));
    EXPECT_FALSE(File::Exists(dir.File("not-this-one")));

    Application::SetDataPath(dir.File("other"));
    EXPECT_EQ(Application::DataPath(), dir.File("other"));
}

TEST(ApplicationTest, NotificationsReachTheirListenersInOrder) {
    // Clears listeners and state that earlier tests may have left in the statics.
    Application::Reset();
    std::vector<std::string> heard;
    Application::AddPauseListener([&](bool p) { heard.push_back(std::string("pause1 ") + (p ? "on" : "off")); });
    const int second =
        Application::AddPauseListener([&](bool p) { heard.push_back(std::string("pause2 ") + (p ? "on" : "off")); });
    Application::AddFocusListener([&](bool f) { heard.push_back(std::string("focus ") + (f ? "on" : "off")); });
    Application::AddQuitListener([&] { heard.push_back("quit"); });

    EXPECT_FALSE(Application::isPaused());
    EXPECT_TRUE(Application::IsFocused());
    Application::NotifyPause(true);
    EXPECT_TRUE(Application::isPaused());
    Application::NotifyFocus(false);
    EXPECT_FALSE(Application::IsFocused());
    // From here a pause change reaches the first listener only, which is why heard has "pause2 on"
    // but no "pause2 off".
    Application::RemoveListener(second);
    Application::RemoveListener(9999);  // unknown: no-op
    Application::NotifyPause(false);
    Application::NotifyQuit();
    EXPECT_EQ(heard, (std::vector<std::string>{"pause1 on", "pause2 on", "focus off", "pause1 off", "quit"}));
    EXPECT_FALSE(Application::IsPaused());

    EXPECT_FALSE(Application::QuitRequested());
    Application::Quit();
    EXPECT_TRUE(Application::QuitRequested());

    Application::internetReachability = NetworkReachability::NotReachable;
    Application::Reset();
    EXPECT_FALSE(Application::QuitRequested());
    EXPECT_EQ(Application::internetReachability, NetworkReachability::ReachableViaLocalAreaNetwork);
    Application::NotifyQuit();
    // The quit listener would have made this 6. Dropping the listeners also matters because they
    // hold a reference to heard, which dies with this test.
    EXPECT_EQ(heard.size(), 5u);  // listeners are gone after Reset
}

// The values written here differ from the defaults checked below, so a field that Reset skipped
// would show.
TEST(DeviceTest, ResetRestoresTheDesktopDefaults) {
    Device::screenWidth = 2400;
    Device::safeArea = ScreenRect{80, 0, 2240, 1080};
    Device::systemLanguage = "Vietnamese";
    Device::sleepTimeout = Device::NEVER_SLEEP;
    Device::targetFrameRate = 60;
    Device::uniqueIdentifier = "abc";
    Device::Reset();
    EXPECT_EQ(Device::screenWidth, 1280);
    EXPECT_EQ(Device::safeArea.x, 0);
    // The safe area must span the full default width again, not keep the 80 unit inset set above.
    EXPECT_EQ(Device::safeArea.width, 1280);
    EXPECT_EQ(Device::systemLanguage, "English");
    EXPECT_EQ(Device::sleepTimeout, Device::SYSTEM_SETTING);
    EXPECT_EQ(Device::targetFrameRate, -1);
    EXPECT_EQ(Device::uniqueIdentifier, "");
}

}  // namespace
