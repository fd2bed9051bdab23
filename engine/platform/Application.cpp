/*
 * Keeps the application's process-wide state in file-local globals: the data folder, the
 * listeners, and the pause, focus and quit flags. The data folder is settled by Init, or by
 * DataPath() on first use, from the command line, the environment or a default. The pause and
 * focus calls store the new state first and then call the matching listeners, while Quit() only
 * sets the flag that QuitRequested() reports and calls no listener. No lock guards the globals.
 */
#include "engine/platform/Application.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "engine/platform/File.h"
#include "engine/platform/Log.h"

namespace engine {

namespace {

enum class ListenerKind { Pause, Focus, Quit };

struct Listener {
    int id = 0;
    ListenerKind kind = ListenerKind::Pause;
    std::function<void(bool)> onState;
    std::function<void()> onQuit;
};

std::vector<Listener> g_listeners;
// Starts at 1 and is not rewound by Reset(), so an id from before a Reset cannot remove a listener
// added after it.
int g_nextId = 1;
std::string g_dataPath;
bool g_paused = false;
bool g_focused = true;
bool g_quitRequested = false;

std::string Absolute(const std::string& path) {
    std::error_code ec;
    const std::filesystem::path absolute = std::filesystem::absolute(path, ec);
    // Normalising is purely textual: "/a/b/../c" becomes "/a/c" without a look at the disk. On an
    // error the path comes back unchanged.
    return ec ? path : absolute.lexically_normal().string();
}

std::string FromFlag(int argc, char** argv) {
    const std::string flag = Application::DATA_DIR_FLAG;
    const std::string withValue = flag + "=";
    // The last valid use wins: "--data-dir a --data-dir=b" gives "b". Empty means the flag was
    // absent or had no value.
    std::string found;
    for (int i = 1; i < argc && argv != nullptr && argv[i] != nullptr; ++i) {
        const std::string arg = argv[i];
        if (arg == flag) {
            if (i + 1 < argc && argv[i + 1] != nullptr && argv[i + 1][0] != '\0')
                found = argv[++i];
            else
                Log::Warning("Application: " + flag + " needs a folder; ignored");
        } else if (arg.rfind(withValue, 0) == 0 && arg.size() > withValue.size()) {
            found = arg.substr(withValue.size());
        }
    }
    return found;
}

std::string FromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? std::string(value) : std::string();
}

int Add(Listener listener) {
    listener.id = g_nextId++;
    g_listeners.push_back(std::move(listener));
    return g_listeners.back().id;
}

void RaiseState(ListenerKind kind, bool state) {
    // Iterates over a copy, since a listener may add or remove listeners and so invalidate
    // iterators of g_listeners. One removed during the round is still called in it; one added
    // waits for the next.
    const std::vector<Listener> snapshot = g_listeners;
    for (const Listener& l : snapshot) {
        if (l.kind == kind && l.onState) l.onState(state);
    }
}

}  // namespace

std::string Application::ResolveDataPath(int argc, char** argv) {
    if (std::string flag = FromFlag(argc, argv); !flag.empty()) return Absolute(flag);
    if (std::string env = FromEnvironment(DATA_DIR_ENV); !env.empty()) return Absolute(env);
    // A relative XDG_DATA_HOME is skipped, and the search goes on to HOME.
    if (std::string xdg = FromEnvironment("XDG_DATA_HOME"); !xdg.empty() && xdg[0] == '/') {
        return (std::filesystem::path(xdg) / DATA_FOLDER_NAME).string();
    }
    if (std::string home = FromEnvironment("HOME"); !home.empty()) {
        return (std::filesystem::path(home) / ".local" / "share" / DATA_FOLDER_NAME).string();
    }
    Log::Warning("Application: no HOME; keeping data in the current folder");
    return Absolute(DATA_FOLDER_NAME);
}

void Application::Init(int argc, char** argv) { g_dataPath = ResolveDataPath(argc, argv); }

std::string Application::DataPath() {
    if (g_dataPath.empty()) g_dataPath = ResolveDataPath(0, nullptr);
    if (!File::Exists(g_dataPath)) File::CreateDirectories(g_dataPath);
    return g_dataPath;
}

// An empty path clears the stored one, which makes the next DataPath() resolve it again, this time
// without the command-line flag.
void Application::SetDataPath(const std::string& path) { g_dataPath = path.empty() ? path : Absolute(path); }

int Application::AddPauseListener(std::function<void(bool)> listener) {
    return Add({0, ListenerKind::Pause, std::move(listener), {}});
}

int Application::AddFocusListener(std::function<void(bool)> listener) {
    return Add({0, ListenerKind::Focus, std::move(listener), {}});
}

int Application::AddQuitListener(std::function<void()> listener) {
    return Add({0, ListenerKind::Quit, {}, std::move(listener)});
}

void Application::RemoveListener(int id) {
    std::erase_if(g_listeners, [id](const Listener& l) { return l.id == id; });
}

void Application::NotifyPause(bool paused) {
    // Set before the listeners run, so a listener that asks IsPaused() already sees the new state.
    g_paused = paused;
    RaiseState(ListenerKind::Pause, paused);
}

void Application::NotifyFocus(bool focused) {
    g_focused = focused;
    RaiseState(ListenerKind::Focus, focused);
}

void Application::NotifyQuit() {
    const std::vector<Listener> snapshot = g_listeners;
    for (const Listener& l : snapshot) {
        if (l.kind == ListenerKind::Quit && l.onQuit) l.onQuit();
    }
}

void Application::Quit() { g_quitRequested = true; }
bool Application::QuitRequested() { return g_quitRequested; }
bool Application::IsPaused() { return g_paused; }
bool Application::IsFocused() { return g_focused; }

void Application::Reset() {
    g_listeners.clear();
    g_paused = false;
    g_focused = true;
    g_quitRequested = false;
    version = "0.1.0";
    internetReachability = NetworkReachability::ReachableViaLocalAreaNetwork;
}

}  // namespace engine
