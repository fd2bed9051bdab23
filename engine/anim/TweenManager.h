#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/anim/Tween.h"
#include "engine/core/Object.h"

namespace engine {

/// Owns the running top-level tweens and advances them once a frame (called by the animation
/// module after Update). Game code uses the `Tweens` facade; this class is its engine room.
/// A tween killed while tweens are being updated (or while a tween call is on the stack) is
/// deleted when that outermost call returns, so callbacks may kill anything safely.
class TweenManager {
public:
    /// The one manager (never destroyed).
    static TweenManager& Instance();

    /// Makes a tween, registers it and installs the animation module into the running engine.
    template <class T, class... Args>
    T& Create(Args&&... args) {
        auto tween = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *tween;
        Register(std::move(tween));
        return ref;
    }

    /// Advances every playing tween: scaled ones by `deltaTime`, unscaled ones by
    /// `unscaledDeltaTime` (each times the global and the tween's own time scale).
    void Update(float deltaTime, float unscaledDeltaTime);

    /// Hands a top-level tween over to a sequence; nullptr when it is not a live top-level tween.
    std::unique_ptr<Tween> Release(Tween& tween);

    /// Runs `action` on every live top-level tween matching `filter` (snapshot taken first);
    /// returns how many matched.
    int ForEach(const std::function<bool(const Tween&)>& filter, const std::function<void(Tween&)>& action);
    /// Live top-level tweens matching `filter`.
    std::vector<Tween*> Find(const std::function<bool(const Tween&)>& filter) const;

    /// Number of live top-level tweens.
    int ActiveCount() const;
    /// Number of live top-level tweens that are playing.
    int PlayingCount() const;

    /// Deletes every tween at once, without callbacks (engine shutdown).
    void Clear();
    /// Deletes, without callbacks, the tweens made while no engine was running.
    void DropOrphans();

    /// Marks the scope of a tween call: deletions wait until the outermost scope ends.
    class BusyScope {
    public:
        BusyScope();
        ~BusyScope();
        BusyScope(const BusyScope&) = delete;
        BusyScope& operator=(const BusyScope&) = delete;
    };

private:
    friend class Tween;
    TweenManager() = default;
    void Register(std::unique_ptr<Tween> tween);
    // Forgets a killed tween (now, or when the outermost busy scope ends).
    void Discard(Tween& tween);
    void Purge();

    std::vector<std::unique_ptr<Tween>> m_tweens;
    int m_busy = 0;
    bool m_needsPurge = false;
    bool m_clearing = false;
};

}  // namespace engine
