#pragma once

namespace sdk {

/// The stand-ins' process-wide state: the service in use behind each interface (a test or the
/// app sets one; unset, the desktop stand-in is made when first asked for), the stand-in
/// settings and the shared video overlay. Reset puts all of it back as a new process has it;
/// a stand-in that keeps state between calls adds its line there.
class SdkStatics {
public:
    SdkStatics() = delete;

    static void Reset();
};

}  // namespace sdk
