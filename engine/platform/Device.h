#pragma once

#include <string>

namespace engine {

/// A rectangle in screen pixels, origin at the bottom left.
struct ScreenRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

/// What the game knows of the device and display. Plain values: the platform layer (or a
/// test) sets them at start-up, the game reads them. Main thread.
class Device {
public:
    /// Sleep time-out that keeps the screen awake.
    static constexpr int NEVER_SLEEP = -1;
    /// Sleep time-out that follows the system setting.
    static constexpr int SYSTEM_SETTING = -2;

    /// Screen size in pixels.
    static inline int screenWidth = 1280;
    static inline int screenHeight = 720;
    /// Display refresh rate in Hz.
    static inline int refreshRate = 60;
    /// The part of the screen free of notches and rounded corners, in pixels.
    static inline ScreenRect safeArea{0, 0, 1280, 720};
    /// The system language as an English name ("English", "Vietnamese", ...).
    static inline std::string systemLanguage = "English";
    /// The application identifier.
    static inline std::string packageName = "com.studio.runandgun";
    /// Device model text.
    static inline std::string deviceModel = "Desktop";
    /// Operating system text.
    static inline std::string operatingSystem = "Linux";
    /// Frames per second the game asks for; -1 is the platform default.
    static inline int targetFrameRate = -1;
    /// Vertical syncs to wait per frame (0 = off).
    static inline int vSyncCount = 1;
    /// Screen sleep time-out in seconds, or NEVER_SLEEP / SYSTEM_SETTING.
    static inline int sleepTimeout = SYSTEM_SETTING;
    /// A stable identifier of this device; empty until the platform layer sets it.
    static inline std::string uniqueIdentifier;

    /// Back to the desktop defaults above.
    static void Reset();
};

}  // namespace engine
