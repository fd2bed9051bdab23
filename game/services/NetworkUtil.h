#pragma once

namespace game {

/// Whether the device has a network, as the platform reports it; no request is made.
class NetworkUtil {
public:
    NetworkUtil() = delete;

    /// True when the device reports internet reachability through a carrier or a local network.
    static bool IsOnline();
    /// "online" when IsOnline, else "offline".
    static const char* ConnectionState();
};

}  // namespace game
