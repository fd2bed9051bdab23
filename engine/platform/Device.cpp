/*
 * Puts the shared device values back to the same defaults the header gives them, so both lists
 * must be changed together.
 */
#include "engine/platform/Device.h"

namespace engine {

void Device::Reset() {
    screenWidth = 1280;
    screenHeight = 720;
    refreshRate = 60;
    safeArea = ScreenRect{0, 0, 1280, 720};
    systemLanguage = "English";
    packageName = "com.studio.runandgun";
    deviceModel = "Desktop";
    operatingSystem = "Linux";
    targetFrameRate = -1;
    vSyncCount = 1;
    sleepTimeout = SYSTEM_SETTING;
    uniqueIdentifier.clear();
}

}  // namespace engine
