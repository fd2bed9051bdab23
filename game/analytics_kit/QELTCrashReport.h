#pragma once

#include <cstddef>
#include <cstdint>
#include <istream>
#include <string>
#include <string_view>

#include "game/analytics_kit/QELTValue.h"

namespace game::analytics {

/// Turns the trace kept with a historical process exit into the fields of a crash report: a
/// readable stack, a one-line message, the signal, the abort message, the crashing thread, the
/// build ids of the app's own libraries and a fingerprint key. Native crashes (exit reason 5)
/// come as a tombstone in protobuf form, ANRs (reason 6) as the text dump of all threads.
class QELTCrashReport {
public:
    /// Traces larger than this are not read.
    static constexpr std::size_t MaxTraceBytes = 4194304;
    /// Frames listed in a native stack.
    static constexpr int MaxFrames = 32;
    /// Lines kept from an ANR dump.
    static constexpr int MaxAnrLines = 40;
    /// Exit reason of a native crash.
    static constexpr int REASON_CRASH_NATIVE = 5;

    /// One native stack frame.
    struct Frame {
        std::uint64_t RelPc = 0;
        std::uint64_t Offset = 0;
        std::string Func;
        std::string File;
        std::string BuildId;
        std::string Lib;
        bool System = false;
    };

    /// A read position over a byte range of a protobuf message. It never moves past `end`.
    struct Pb {
        const unsigned char* bytes = nullptr;
        std::size_t pos = 0;
        std::size_t end = 0;

        bool More() const { return pos < end; }
        std::uint64_t Varint();
        /// A length-delimited range; the cursor moves past it.
        Pb Sub();
        std::string Str();
        void Skip(int wireType);
    };

    /// The report fields of a trace, or null for no trace, an empty one, one over the size cap
    /// or one that cannot be read. `trace` may be null (the exit record has none).
    static QELTValue Read(std::istream* trace, int reasonCode);
    /// The whole trace, or false when there is none or it is over MaxTraceBytes (then only
    /// MaxTraceBytes + 1 bytes are read).
    static bool CopyTrace(std::istream* trace, std::string& out);
    static QELTValue ParseTombstone(std::string_view bytes);
    static QELTValue ParseAnr(std::string_view text);

    static std::string FirstString(Pb range, int field);
    static Frame ParseFrame(Pb range);
    static std::string FrameLine(int index, const Frame& frame, bool withBuildId);
    static bool IsSystem(std::string_view path);
    static std::string ShortPath(std::string_view path);
    /// The first n characters (UTF-16 units, never splitting one).
    static std::string Left(std::string_view text, std::size_t n);
};

}  // namespace game::analytics
