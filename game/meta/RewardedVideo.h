#pragma once

#include <functional>
#include <string>

#include "engine/core/Ref.h"

namespace game {

/// The rewarded videos of the meta popups: a placement and what the finished video grants,
/// which runs only while the popup or tab that asked for it still exists (it may be gone when
/// the video closes). The grant reports the watched video itself, in its own order.
class RewardedVideo {
public:
    RewardedVideo() = delete;

    template <class T>
    using Reward = std::function<void(T&)>;

    /// Shows the video of `placement`; `reward` runs after a completed view. Without the ad
    /// service nothing happens (logged).
    template <class T>
    static void Show(T& owner, const std::string& placement, Reward<T> reward) {
        Request(placement, Bind(owner, std::move(reward)));
    }

    /// An offer of the store, weapons, team and skin screens. A developer build grants
    /// `grantAtOnce` at once, with no video and no report (as the game's editor did); every
    /// other build shows the video as Show does.
    template <class T>
    static void Offer(T& owner, const std::string& placement, Reward<T> reward, Reward<T> grantAtOnce) {
        Offer(placement, Bind(owner, std::move(reward)), Bind(owner, std::move(grantAtOnce)));
    }

private:
    template <class T>
    static std::function<void()> Bind(T& owner, Reward<T> action) {
        engine::Ref<T> self(owner);
        return [self, action = std::move(action)] {
            if (T* alive = self.Get()) action(*alive);
        };
    }
    static void Request(const std::string& placement, std::function<void()> reward);
    static void Offer(const std::string& placement, std::function<void()> reward, std::function<void()> grantAtOnce);
};

}  // namespace game
