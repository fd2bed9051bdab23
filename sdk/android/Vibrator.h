#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace sdk {

/// The device's vibrator.
class Vibrator {
public:
    virtual ~Vibrator() = default;

    /// Vibrates for `milliseconds`.
    virtual void Vibrate(int64_t milliseconds) = 0;

    /// The vibrator in use; the desktop stand-in unless Set() gave another.
    static Vibrator& Get();
    static void Set(std::shared_ptr<Vibrator> service);
};

}  // namespace sdk
