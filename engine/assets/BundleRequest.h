#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/BundleLocation.h"

namespace engine {

/// One request for a bundle, handed to the BundleProvider, which completes it (at once or in a
/// later frame, on the main thread) with a loaded bundle or a failure. The first completion
/// counts; later ones are ignored.
class BundleRequest {
public:
    explicit BundleRequest(BundleLocation location) : m_location(std::move(location)) {}

    const BundleLocation& location() const { return m_location; }

    /// Completes the request with a loaded bundle (a null bundle is a failure).
    void Complete(std::shared_ptr<AssetBundle> bundle);
    /// Completes the request as failed with a message for the log and the caller.
    void Fail(std::string message);

    bool isDone() const { return m_done; }
    bool succeeded() const { return m_done && m_bundle != nullptr; }
    const std::shared_ptr<AssetBundle>& bundle() const { return m_bundle; }
    const std::string& error() const { return m_error; }

    /// Progress from 0 to 1, as the provider reports it.
    float progress() const { return m_done ? 1.0f : m_progress; }
    void SetProgress(float progress) { m_progress = progress; }

    /// How the provider finishes the request at once when a caller must have the bundle now
    /// (a synchronous load); without one, such a caller fails the request.
    void SetCompleteNow(std::function<void()> completeNow) { m_completeNow = std::move(completeNow); }
    /// Finishes the request now: runs the provider's handler if the request is not done, and
    /// fails it if it still is not.
    void WaitForCompletion();

private:
    BundleLocation m_location;
    bool m_done = false;
    std::shared_ptr<AssetBundle> m_bundle;
    std::string m_error;
    float m_progress = 0.0f;
    std::function<void()> m_completeNow;
};

}  // namespace engine
