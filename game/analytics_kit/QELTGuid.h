#pragma once

#include <string>

namespace game::analytics {

/// Random identifiers for events and sessions, in the 36-character lower-case form
/// "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx". A fast per-thread generator seeded from the
/// system's entropy (and reseeded in a forked child), because one is made for every event.
/// Unique, not secret.
class QELTGuid {
public:
    /// A new random identifier.
    static std::string NewString();
};

}  // namespace game::analytics
