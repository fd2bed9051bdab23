#pragma once

#include <vector>

#include "sdk/android/AppSetIdClient.h"

namespace sdk {

/// The App Set ID client for tests: hands out running tasks the test ends, or refuses with
/// `failure` when it is not empty.
class RecordingAppSetIdClient : public AppSetIdClient {
public:
    std::shared_ptr<Task<std::string>> GetAppSetIdInfo(std::string& error) override {
        ++requests;
        if (!failure.empty()) {
            error = failure;
            return nullptr;
        }
        tasks.push_back(Task<std::string>::Make());
        return tasks.back();
    }

    std::string failure;
    int requests = 0;
    std::vector<std::shared_ptr<Task<std::string>>> tasks;
};

}  // namespace sdk
