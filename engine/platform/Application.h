#pragma once

#include <functional>
#include <string>

namespace engine {

/// How the device reaches the internet.
enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

/// The running application: its data folder, version, reachability, and the pause / focus /
/// quit notifications. Main thread.
class Application {
public:
    /// Name of the folder under the user's data folder.
    static constexpr const char* DATA_FOLDER_NAME = "run-and-gun";
    /// Environment variable that overrides the data folder.
    static constexpr const char* DATA_DIR_ENV = "GAME_DATA_DIR";
    /// Command-line flag that overrides the data folder ("--data-dir PATH" or "--data-dir=PATH").
    static constexpr const char* DATA_DIR_FLAG = "--data-dir";

    /// Version text of the build.
    static inline std::string version = "0.1.0";
    /// Current reachability; the platform layer (or a test) keeps it up to date.
    static inline NetworkReachability internetReachability = NetworkReachability::ReachableViaLocalAreaNetwork;

    /// Picks the data folder: the --data-dir flag first, then $GAME_DATA_DIR, then
    /// $XDG_DATA_HOME/run-and-gun, then ~/.local/share/run-and-gun. Relative paths are made
    /// absolute. The folder is created by DataPath(), not here.
    static void Init(int argc, char** argv);
    /// The data folder (created if missing; a failure is logged).
    static std::string DataPath();
    /// Sets the data folder directly.
    static void SetDataPath(const std::string& path);
    /// The data folder the flag / environment / default rules give, without side effects.
    static std::string ResolveDataPath(int argc, char** argv);

    /// Registers a pause listener (true = paused); returns its id.
    static int AddPauseListener(std::function<void(bool paused)> listener);
    /// Registers a focus listener (true = focused); returns its id.
    static int AddFocusListener(std::function<void(bool focused)> listener);
    /// Registers a quit listener; returns its id.
    static int AddQuitListener(std::function<void()> listener);
    /// Unregisters a listener of any kind; an unknown id is a no-op.
    static void RemoveListener(int id);

    /// Records the pause state and tells the pause listeners, in registration order.
    static void NotifyPause(bool paused);
    /// Records the focus state and tells the focus listeners, in registration order.
    static void NotifyFocus(bool focused);
    /// Tells the quit listeners, in registration order.
    static void NotifyQuit();

    /// Asks the application to quit; the engine loop ends after the current frame.
    static void Quit();
    /// True once Quit() was called.
    static bool QuitRequested();
    /// True while paused (the last NotifyPause said so).
    static bool IsPaused();
    /// Same as IsPaused(), under its agreed name.
    static bool isPaused() { return IsPaused(); }
    /// True while focused (the last NotifyFocus said so; true at start).
    static bool IsFocused();

    /// Back to the start state: no listeners, not paused, focused, no quit request, default
    /// version and reachability. The data folder is kept.
    static void Reset();
};

}  // namespace engine
