#pragma once

#include "engine/platform/Log.h"
#include "sdk/android/UrlOpener.h"

namespace sdk {

/// The page opener on a desktop and in tests: it records and logs the address and opens
/// nothing (no browser or shell command is ever started from the game).
class RecordingUrlOpener : public UrlOpener {
public:
    void OpenUrl(const std::string& url) override {
        opened.push_back(url);
        engine::Log::Info("[store stand-in] would open " + url);
    }

    std::vector<std::string> opened;
};

}  // namespace sdk
