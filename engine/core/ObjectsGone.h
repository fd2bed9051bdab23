#pragma once

#include <cstdint>

namespace engine {

/// Counts the engine objects that went so far (every object, from its destructor). Whoever keeps
/// many ids may trust them all to be alive while the count stands where it was when they were
/// last looked at, instead of resolving each one again.
class ObjectsGone {
public:
    static uint64_t count() { return s_count; }

private:
    friend class Object;
    static inline uint64_t s_count = 0;
};

}  // namespace engine
