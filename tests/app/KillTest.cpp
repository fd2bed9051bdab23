// The executable killed at random moments while the player changes stored switches: every file
// it leaves must load, and every change made longer ago than the store's write-through delay
// (and a margin for the disk) must be on disk. Also: a second instance on the same data folder
// is refused, and a killed instance leaves no lock behind.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "support/TempDir.h"

namespace {

using Clock = std::chrono::steady_clock;
namespace fs = std::filesystem;

constexpr int KILLS = 8;
constexpr const char* PAUSE = "level-root/mode-normal/canvas/button-pause";
constexpr const char* PANEL = "level-root/mode-normal/canvas/panel-pause/";
constexpr int PAUSE_FRAME = 250;
constexpr int FIRST_SWITCH_FRAME = 262;
// Far enough apart that at most two switch changes fall inside the window below, so a lost
// change always shows on the two switches (their four states repeat only every four changes).
constexpr int SWITCH_EVERY_FRAMES = 48;
constexpr int SWITCHES = 8;
// The README's bound: the game writes a change through 0.25 s after it, and with the time the
// disk and a loaded machine take a kill loses at most the changes of the last three quarters of a
// second (half a second was exceeded on a machine loaded well beyond its cores).
constexpr double DURABLE_AFTER_SECONDS = 0.75;

struct Line {
    Clock::time_point at;
    std::string text;
};

// The game, started with its output on a pipe that the test reads as the lines come.
class Running {
public:
    // `unset`: environment variables the game does not get (a desktop with no display).
    explicit Running(const std::vector<std::string>& arguments, const std::vector<const char*>& unset = {}) {
        int fds[2];
        if (pipe(fds) != 0) return;
        m_pid = fork();
        if (m_pid == 0) {
            dup2(fds[1], 1);
            dup2(fds[1], 2);
            close(fds[0]);
            close(fds[1]);
            for (const char* name : unset) unsetenv(name);
            std::vector<char*> argv;
            std::string exe = GAME_EXECUTABLE;
            argv.push_back(exe.data());
            std::vector<std::string> copy = arguments;
            for (std::string& a : copy) argv.push_back(a.data());
            argv.push_back(nullptr);
            execv(exe.c_str(), argv.data());
            _exit(127);
        }
        close(fds[1]);
        m_fd = fds[0];
        fcntl(m_fd, F_SETFL, O_NONBLOCK);
    }
    ~Running() {
        Kill();
        if (m_fd >= 0) close(m_fd);
    }

    // Reads what has come, waiting at most until `until`; false once the output has ended.
    bool Pump(Clock::time_point until) {
        for (;;) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now()).count();
            pollfd p{m_fd, POLLIN, 0};
            if (poll(&p, 1, static_cast<int>(std::max<long long>(0, left))) <= 0) return true;
            char buffer[4096];
            const ssize_t n = read(m_fd, buffer, sizeof buffer);
            if (n <= 0) return false;
            const Clock::time_point now = Clock::now();
            m_partial.append(buffer, static_cast<size_t>(n));
            for (size_t end; (end = m_partial.find('\n')) != std::string::npos;) {
                lines.push_back({now, m_partial.substr(0, end)});
                m_partial.erase(0, end + 1);
            }
            if (Clock::now() >= until) return true;
        }
    }
    // Reads until a line holds `text` (true) or `seconds` pass or the output ends (false).
    bool WaitFor(const std::string& text, double seconds) {
        const auto until =
            Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
        for (size_t seen = 0;;) {
            for (; seen < lines.size(); ++seen) {
                if (lines[seen].text.find(text) != std::string::npos) return true;
            }
            if (Clock::now() >= until || !Pump(std::min(until, Clock::now() + std::chrono::milliseconds(50)))) {
                for (; seen < lines.size(); ++seen) {
                    if (lines[seen].text.find(text) != std::string::npos) return true;
                }
                return false;
            }
        }
    }
    void Signal(int signal) {
        if (m_pid > 0) kill(m_pid, signal);
    }
    void Kill() {
        if (m_pid <= 0) return;
        kill(m_pid, SIGKILL);
        waitpid(m_pid, nullptr, 0);
        m_pid = -1;
    }
    // Waits for a normal end; the exit status, or -1.
    int Wait() {
        while (Pump(Clock::now() + std::chrono::seconds(1))) {
        }
        int status = 0;
        waitpid(m_pid, &status, 0);
        m_pid = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::string Output() const {
        std::string out;
        for (const Line& line : lines) out += line.text + "\n";
        return out;
    }

    std::vector<Line> lines;

private:
    pid_t m_pid = -1;
    int m_fd = -1;
    std::string m_partial;
};

struct Switches {
    bool music = true;
    bool sound = true;
    bool operator==(const Switches&) const = default;
};

std::string Describe(const Switches& s) {
    return std::string("music ") + (s.music ? "on" : "off") + ", sound " + (s.sound ? "on" : "off");
}

// Whether the file holds a JSON document (absent files count as sound).
bool LoadsOrAbsent(const fs::path& file) {
    if (!fs::exists(file)) return true;
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return !nlohmann::json::parse(text.str(), nullptr, false).is_discarded();
}

class KillTest : public ::testing::Test {
protected:
    void SetUp() override {
        const char* root = std::getenv("GAME_SOURCE_DIR");
        ASSERT_NE(root, nullptr) << "run through ctest";
        // The HUD shows its pause button from the first level on.
        const fs::path remote = dir / "remote.json";
        std::ofstream(remote) << "{\"SHOW_BUTTON_PAUSE_AT_LEVEL\": 0}";
        base = {
            "--headless",      "--content",    std::string(root) + "/content", "--data-dir", (dir / "data").string(),
            "--remote-config", remote.string()};
    }

    // The switches as stored, or none when the settings file does not load.
    std::optional<Switches> Stored() const {
        const fs::path file = dir / "data" / "settings.json";
        Switches s;
        if (!fs::exists(file)) return s;
        std::ifstream in(file);
        std::stringstream text;
        text << in.rdbuf();
        const nlohmann::json json = nlohmann::json::parse(text.str(), nullptr, false);
        if (!json.is_object()) return std::nullopt;
        s.music = json.value("music-setting", 1) != 0;
        s.sound = json.value("sound-setting", 1) != 0;
        return s;
    }

    test_support::TempDir m_temp;
    fs::path dir{m_temp.Path()};
    std::vector<std::string> base;
};

TEST_F(KillTest, KilledWhileSwitchesChangeNoFileIsCorruptAndNoDurableChangeIsLost) {
    std::mt19937 random(20261229);
    std::uniform_real_distribution<double> killAfter(0.3, 3.5);
    int corruptLoads = 0, lostValues = 0, checkedValues = 0, changes = 0;
    for (int run = 0; run < KILLS; ++run) {
        SCOPED_TRACE("run " + std::to_string(run));
        const std::optional<Switches> before = Stored();
        ASSERT_TRUE(before) << "the settings file must load";
        std::vector<std::string> args = base;
        const int lastFrame = FIRST_SWITCH_FRAME + SWITCHES * SWITCH_EVERY_FRAMES + 60;
        for (const std::string& a :
             {std::string("--frames"), std::to_string(lastFrame), std::string("--realtime-from"),
              std::to_string(PAUSE_FRAME), std::string("--press"), std::to_string(PAUSE_FRAME) + ":" + PAUSE}) {
            args.push_back(a);
        }
        for (int i = 0; i < SWITCHES; ++i) {
            args.push_back("--press");
            args.push_back(std::to_string(FIRST_SWITCH_FRAME + i * SWITCH_EVERY_FRAMES) + ":" + PANEL +
                           (i % 2 == 0 ? "music" : "sound"));
        }

        Running game(args);
        ASSERT_TRUE(game.WaitFor(std::string("Press ") + PAUSE + ": clicked", 60)) << game.Output();
        if (game.Output().find("is corrupt") != std::string::npos) ++corruptLoads;
        const auto killAt = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                               std::chrono::duration<double>(killAfter(random)));
        game.Pump(killAt);
        game.Kill();
        game.Pump(Clock::now());  // what it wrote before it died

        // The switches after each change the game reported, and which of them are durable.
        std::vector<Switches> states = {*before};
        size_t durable = 0;
        const auto durableBefore =
            killAt - std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(DURABLE_AFTER_SECONDS));
        for (const Line& line : game.lines) {
            const bool music = line.text == std::string("[I] Press ") + PANEL + "music: clicked";
            const bool sound = line.text == std::string("[I] Press ") + PANEL + "sound: clicked";
            if (!music && !sound) continue;
            Switches next = states.back();
            if (music) next.music = !next.music;
            if (sound) next.sound = !next.sound;
            states.push_back(next);
            if (line.at <= durableBefore) durable = states.size() - 1;
        }
        changes += static_cast<int>(states.size()) - 1;
        checkedValues += static_cast<int>(durable);

        const std::optional<Switches> after = Stored();
        for (const char* file : {"settings.json", "qelt_tracking_state.json", "qelt_tracking_queue.json",
                                 "qelt_running.json", "qelt_rc.json"}) {
            if (!LoadsOrAbsent(dir / "data" / file)) {
                ++corruptLoads;
                ADD_FAILURE() << file << " does not load after the kill";
            }
        }
        if (!after) continue;
        bool found = false;
        for (size_t i = durable; i < states.size(); ++i) found = found || states[i] == *after;
        if (!found) {
            ++lostValues;
            ADD_FAILURE() << "stored " << Describe(*after) << ", but change " << durable << " ("
                          << Describe(states[durable]) << ") was made more than " << DURABLE_AFTER_SECONDS
                          << " s before the kill";
        }
    }
    // An orderly last start loads everything without complaint.
    std::vector<std::string> args = base;
    args.insert(args.end(), {"--frames", "5"});
    Running last(args);
    EXPECT_EQ(last.Wait(), 0) << last.Output();
    if (last.Output().find("is corrupt") != std::string::npos) ++corruptLoads;

    std::cout << "kill test: " << KILLS << " kills, " << changes << " switch changes (" << checkedValues
              << " made more than " << DURABLE_AFTER_SECONDS << " s before a kill), " << corruptLoads
              << " corrupt loads, " << lostValues << " lost saved values\n";
    RecordProperty("kills", KILLS);
    RecordProperty("corrupt_loads", corruptLoads);
    RecordProperty("lost_values", lostValues);
    EXPECT_EQ(corruptLoads, 0);
    EXPECT_EQ(lostValues, 0);
    EXPECT_GT(checkedValues, KILLS) << "too few changes came long enough before a kill to test anything";
}

TEST_F(KillTest, ASecondInstanceOnTheSameDataFolderIsRefusedWithAMessageAndAKilledOneLeavesNoLock) {
    std::vector<std::string> slow = base;
    slow.insert(slow.end(), {"--frames", "6000", "--realtime-from", "0"});
    Running first(slow);
    ASSERT_TRUE(first.WaitFor("Scene", 60)) << first.Output();

    std::vector<std::string> args = base;
    args.insert(args.end(), {"--frames", "5"});
    Running second(args);
    EXPECT_EQ(second.Wait(), 3) << second.Output();
    EXPECT_NE(second.Output().find("another instance of the game is using the data folder"), std::string::npos)
        << second.Output();
    EXPECT_EQ(second.Output().find("message box"), std::string::npos) << "a scripted run shows no box";

    // Started for a window, it also says so in a message box; on a desktop with no display the
    // box cannot be shown, and the terminal line says that too.
    std::vector<std::string> windowed(args.begin() + 1, args.end());  // without --headless
    Running third(windowed, {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"});
    EXPECT_EQ(third.Wait(), 3) << third.Output();
    EXPECT_NE(third.Output().find("another instance of the game is using the data folder"), std::string::npos)
        << third.Output();
    EXPECT_NE(third.Output().find("No message box could be shown"), std::string::npos) << third.Output();

    first.Kill();
    Running after(args);
    EXPECT_EQ(after.Wait(), 0) << after.Output();
}

// SIGTERM or SIGINT ends a headless run as closing the window ends a windowed one: the frame
// loop stops, progress is saved and the game exits normally.
TEST_F(KillTest, TerminationSignalsEndAHeadlessRunAsClosingTheWindowDoes) {
    for (int signal : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(signal);
        std::vector<std::string> slow = base;
        slow.insert(slow.end(), {"--frames", "6000", "--realtime-from", "0"});
        Running game(slow);
        ASSERT_TRUE(game.WaitFor("Scene", 60)) << game.Output();
        game.Signal(signal);
        EXPECT_EQ(game.Wait(), 0) << game.Output();
        const std::string output = game.Output();
        const size_t ran = output.find("Ran ");
        ASSERT_NE(ran, std::string::npos) << output;
        EXPECT_LT(std::atoi(output.c_str() + ran + 4), 6000) << "the run ended at the signal";
        EXPECT_TRUE(fs::exists(dir / "data" / "settings.json"));
    }
}

}  // namespace
