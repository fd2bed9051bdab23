/*
 * Reads a crash trace into memory and boils it down to one map of report fields. Read picks the
 * parser by exit reason: ParseTombstone walks protobuf bytes with the Pb cursor, ParseAnr walks
 * the lines of a text dump. Both sort frames into system and own with IsSystem, shorten paths with
 * ShortPath, and finish in Result, so their maps carry the same keys. No state outlives a call,
 * and unusable input comes back as null instead of an exception thrown here.
 */
#include "game/analytics_kit/QELTCrashReport.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <optional>
#include <vector>

#include "game/analytics_kit/QELTText.h"

namespace game::analytics {

namespace {

// Shared by IsSystem and ShortPath: a path with one of these prefixes counts as system and is also
// printed in full, so an entry added here changes stacks, messages and fingerprints alike.
constexpr const char* SYSTEM_PREFIXES[] = {
    "/apex/", "/system/", "/vendor/", "/product/", "[vdso]", "/data/dalvik-cache/", "<anonymous", "/memfd:", "[anon:"};
// Bounds the frames parsed, not the frames printed. The "... N frame" line counts from this cap,
// so a stack of 500 frames is reported as if it had 128.
constexpr int MAX_TOMBSTONE_FRAMES = 128;
constexpr std::size_t MAX_STACK_UNITS = 4000;
constexpr std::size_t MAX_ABORT_UNITS = 500;
constexpr std::size_t MAX_REASON_UNITS = 200;

// Width 0 prints without padding, width 16 pads with zeros: 0x1a2b gives "1a2b" or
// "0000000000001a2b". The width must stay below 32, the size of the buffer.
std::string Hex(std::uint64_t value, int width = 0) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%0*llx", width, static_cast<unsigned long long>(value));
    return buffer;
}

bool StartsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }
bool EndsWith(std::string_view text, std::string_view suffix) {
    return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

std::string Trimmed(std::string_view text) { return std::string(QELTText::Trim(text)); }

// Starts at index `from`; when that is past the last part the result is empty, which ParseAnr
// relies on for lines with nothing after the path.
std::string Join(const std::vector<std::string>& parts, std::string_view separator, std::size_t from = 0) {
    std::string out;
    for (std::size_t i = from; i < parts.size(); ++i) {
        if (i > from) out += separator;
        out += parts[i];
    }
    return out;
}

// Runs of blanks count as one separator and give no empty parts, so the column numbers used in
// ParseAnr hold however the dump is aligned. Tabs do not split.
std::vector<std::string> SplitBlanks(std::string_view line) {
    std::vector<std::string> parts;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && line[i] == ' ') ++i;
        std::size_t start = i;
        while (i < line.size() && line[i] != ' ') ++i;
        if (i > start) parts.emplace_back(line.substr(start, i - start));
    }
    return parts;
}

// The search restarts at the front after each cut, so a match formed by joining the two sides goes
// too. `what` must not be empty, since an empty text is found forever.
std::string RemoveAll(std::string text, std::string_view what) {
    for (std::size_t at; (at = text.find(what)) != std::string::npos;) text.erase(at, what.size());
    return text;
}

// The one place that fixes the key names, which QELTErrorCapture::CheckPreviousRun looks up by the
// same strings. Only the stack is cut here; the callers limit the abort message and the reason
// text themselves.
QELTValue Result(const std::vector<std::string>& lines, std::string message, std::string signal, std::string abort,
                 std::string thread, QELTMap buildIds, std::string fingerprint) {
    QELTMap result;
    result.Set("stack", QELTCrashReport::Left(Join(lines, "\n"), MAX_STACK_UNITS));
    result.Set("message", std::move(message));
    result.Set("signal", std::move(signal));
    result.Set("abort_message", std::move(abort));
    result.Set("crash_thread", std::move(thread));
    result.Set("build_ids", std::move(buildIds));
    result.Set("fingerprint_key", std::move(fingerprint));
    return result;
}

}  // namespace

// ---- protobuf cursor ----

std::uint64_t QELTCrashReport::Pb::Varint() {
    // Seven bits per byte, lowest group first: bytes AC 02 give 0x2c + (2 << 7) = 300. A run cut
    // off by the end of the range returns the bits read so far.
    std::uint64_t value = 0;
    int shift = 0;
    while (pos < end) {
        unsigned char b = bytes[pos++];
        // Shifting a 64-bit value by 64 or more is undefined, so the bytes after the tenth are
        // consumed but add nothing.
        if (shift < 64) {
            value |= static_cast<std::uint64_t>(b & 0x7f) << shift;
            shift += 7;  // stays bounded however long the run of continuation bytes
        }
        if ((b & 0x80) == 0) break;
    }
    return value;
}

// The wire type must already be known to be 2, because the length prefix is read here without a
// check.
QELTCrashReport::Pb QELTCrashReport::Pb::Sub() {
    std::uint64_t length = Varint();
    std::size_t start = pos;
    // The length is compared with the bytes left instead of being added to pos, as a huge length
    // would wrap around. With pos 10, end 15 and length 100 the range becomes 10 to 15.
    std::size_t stop = length > end - pos ? end : pos + static_cast<std::size_t>(length);
    pos = stop;
    return {bytes, start, stop};
}

std::string QELTCrashReport::Pb::Str() {
    Pb range = Sub();
    return QELTText::Sanitize(
        std::string_view(reinterpret_cast<const char*>(bytes) + range.pos, range.end - range.pos));
}

// Must be given the wire type of the key just read, or the cursor lands in the middle of a value
// and the following keys are nonsense.
void QELTCrashReport::Pb::Skip(int wireType) {
    switch (wireType) {
        case 0:
            Varint();
            break;
        case 1:
            pos = std::min(end, pos + std::min<std::size_t>(8, end - pos));
            break;
        case 2:
            Sub();
            break;
        case 5:
            pos = std::min(end, pos + std::min<std::size_t>(4, end - pos));
            break;
        default:
            // Other wire types have no length that could be stepped over, so the rest of the range
            // is given up and the caller's More loop ends.
            pos = end;
            break;
    }
}

// ---- small steps ----

std::string QELTCrashReport::FirstString(Pb range, int field) {
    // The range is passed by value, so the caller's cursor stays where it was and the same thread
    // can be scanned again for its frames.
    while (range.More()) {
        std::uint64_t key = range.Varint();
        int wire = static_cast<int>(key & 7);
        // A key holds the field number above three bits of wire type: 0x12 is field 2 with wire
        // type 2. A matching number with another wire type is skipped by its real size.
        if (static_cast<int>(key >> 3) == field && wire == 2) return range.Str();
        range.Skip(wire);
    }
    return "";
}

// Fields may come in any order and a repeated one overwrites the earlier value. Absent fields keep
// their defaults, so a frame may have no function or file.
QELTCrashReport::Frame QELTCrashReport::ParseFrame(Pb range) {
    Frame frame;
    while (range.More()) {
        std::uint64_t key = range.Varint();
        int field = static_cast<int>(key >> 3);
        int wire = static_cast<int>(key & 7);
        if (field == 1 && wire == 0)
            frame.RelPc = range.Varint();
        else if (field == 4 && wire == 2)
            frame.Func = range.Str();
        else if (field == 5 && wire == 0)
            frame.Offset = range.Varint();
        else if (field == 6 && wire == 2)
            frame.File = range.Str();
        else if (field == 8 && wire == 2)
            frame.BuildId = range.Str();
        else
            range.Skip(wire);
    }
    // Derived only after the loop, when the file name is known wherever it stood in the message.
    frame.System = IsSystem(frame.File);
    frame.Lib = ShortPath(frame.File);
    return frame;
}

// Index 3, pc 0x1a2b, library libgame.so and function Tick at offset 16 give "#03 pc
// 0000000000001a2b  libgame.so (Tick+16)". ParseTombstone searches for the two blanks before the
// library to cut off index and pc, so they must stay the first double blank of the line.
std::string QELTCrashReport::FrameLine(int index, const Frame& frame, bool withBuildId) {
    char number[16];
    std::snprintf(number, sizeof number, "%02d", index);
    std::string line = std::string("#") + number + " pc " + Hex(frame.RelPc, 16) + "  " + frame.Lib;
    if (!frame.Func.empty()) line += " (" + frame.Func + "+" + std::to_string(frame.Offset) + ")";
    if (withBuildId) line += " (BuildId: " + frame.BuildId + ")";
    return line;
}

// A frame without a file counts as system, so it never names the crash's place. The suffixes catch
// compiled runtime code that lies outside the listed folders.
bool QELTCrashReport::IsSystem(std::string_view path) {
    if (path.empty() || EndsWith(path, ".vdex") || EndsWith(path, ".odex") || EndsWith(path, ".oat")) return true;
    for (const char* prefix : SYSTEM_PREFIXES) {
        if (StartsWith(path, prefix)) return true;
    }
    return false;
}

// Keeps system paths whole and reduces others to the library name, also inside an archive:
// "/data/app/base.apk!libgame.so" becomes "libgame.so". The folders of an install path would
// otherwise split one crash into several fingerprints.
std::string QELTCrashReport::ShortPath(std::string_view path) {
    if (path.empty()) return "";
    for (const char* prefix : SYSTEM_PREFIXES) {
        if (StartsWith(path, prefix)) return std::string(path);
    }
    std::string_view name = path.substr(path.rfind('/') == std::string_view::npos ? 0 : path.rfind('/') + 1);
    std::size_t bang = name.rfind('!');
    return std::string(bang == std::string_view::npos ? name : name.substr(bang + 1));
}

std::string QELTCrashReport::Left(std::string_view text, std::size_t n) { return QELTText::Cut(text, n); }

// ---- traces ----

bool QELTCrashReport::CopyTrace(std::istream* trace, std::string& out) {
    // A stream that has already failed is treated like a missing one.
    if (!trace || !*trace) return false;
    std::string bytes;
    char buffer[65536];
    // Reads up to one byte beyond the cap; that byte alone tells a trace of exactly MaxTraceBytes,
    // which is accepted, from a longer one.
    while (bytes.size() <= MaxTraceBytes) {
        std::size_t want = std::min(sizeof buffer, MaxTraceBytes + 1 - bytes.size());
        // A short last read sets the fail state but still has a count, so its bytes are appended
        // and the next round ends the loop.
        if (trace->read(buffer, static_cast<std::streamsize>(want)).gcount() <= 0) break;
        bytes.append(buffer, static_cast<std::size_t>(trace->gcount()));
    }
    if (bytes.size() > MaxTraceBytes) return false;
    // Written only on success, so a refused trace leaves the caller's string as it was.
    out = std::move(bytes);
    return true;
}

QELTValue QELTCrashReport::Read(std::istream* trace, int reasonCode) {
    std::string bytes;
    if (!CopyTrace(trace, bytes) || bytes.empty()) return nullptr;
    // Tombstones go in raw because sanitising could change bytes and break the lengths; Pb::Str
    // cleans their strings one by one. A text dump is cleaned as a whole.
    if (reasonCode == REASON_CRASH_NATIVE) return ParseTombstone(bytes);
    return ParseAnr(QELTText::Sanitize(bytes));
}

// Needs both a crashing thread id and a thread entry with that id, otherwise the result is null. A
// thread without frames still gives a report.
QELTValue QELTCrashReport::ParseTombstone(std::string_view data) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(data.data());
    Pb top{bytes, 0, data.size()};
    std::optional<std::uint64_t> tid;
    std::string signalName, codeName, abortMessage, cause;
    std::optional<std::uint64_t> faultAddress;
    // Thread ranges are only noted at first, since the id of the crashing thread may follow them
    // in the message. They point into `data`, which must stay alive while they are used.
    std::map<std::int64_t, Pb> threads;

    while (top.More()) {
        std::uint64_t key = top.Varint();
        int field = static_cast<int>(key >> 3);
        int wire = static_cast<int>(key & 7);
        if (field == 6 && wire == 0) {
            tid = top.Varint();
        } else if (wire == 2 && field == 10) {
            Pb signal = top.Sub();
            while (signal.More()) {
                std::uint64_t k = signal.Varint();
                int f = static_cast<int>(k >> 3), w = static_cast<int>(k & 7);
                if (f == 2 && w == 2)
                    signalName = signal.Str();
                else if (f == 4 && w == 2)
                    codeName = signal.Str();
                else if (f == 9 && w == 0)
                    faultAddress = signal.Varint();
                else
                    signal.Skip(w);
            }
        } else if (wire == 2 && field == 14) {
            abortMessage = top.Str();
        } else if (wire == 2 && field == 15) {
            Pb causeRange = top.Sub();
            // The first cause with text wins; later ones are still consumed so that the cursor
            // moves on.
            if (cause.empty()) cause = FirstString(causeRange, 1);
        } else if (wire == 2 && field == 16) {
            Pb entry = top.Sub();
            // A protobuf map arrives as small messages with the key in field 1 and the value in
            // field 2. A later entry with the same id replaces the earlier one.
            std::int64_t threadId = -1;
            std::optional<Pb> value;
            while (entry.More()) {
                std::uint64_t k = entry.Varint();
                int f = static_cast<int>(k >> 3), w = static_cast<int>(k & 7);
                if (f == 1 && w == 0)
                    threadId = static_cast<std::int64_t>(entry.Varint());
                else if (f == 2 && w == 2)
                    value = entry.Sub();
                else
                    entry.Skip(w);
            }
            if (value) threads[threadId] = *value;
        } else {
            top.Skip(wire);
        }
    }
    if (!tid) return nullptr;
    auto found = threads.find(static_cast<std::int64_t>(*tid));
    if (found == threads.end()) return nullptr;
    Pb thread = found->second;
    std::string threadName = FirstString(thread, 2);

    std::vector<Frame> frames;
    // Scans a copy, so `thread` keeps its start.
    for (Pb scan = thread; scan.More() && static_cast<int>(frames.size()) < MAX_TOMBSTONE_FRAMES;) {
        std::uint64_t k = scan.Varint();
        int f = static_cast<int>(k >> 3), w = static_cast<int>(k & 7);
        if (f == 4 && w == 2)
            frames.push_back(ParseFrame(scan.Sub()));
        else
            scan.Skip(w);
    }

    int lastOwn = -1;
    for (int i = 0; i < static_cast<int>(frames.size()); ++i) {
        if (!frames[static_cast<std::size_t>(i)].System) lastOwn = i;
    }
    int count = static_cast<int>(frames.size());
    // Shows up to three frames below the last own one. With 60 frames and the last own frame at
    // index 4, eight are listed and the closing line says 52 more. Without an own frame up to
    // MaxFrames are listed.
    int shown = std::min(count, lastOwn < 0 ? MaxFrames : std::min(lastOwn + 4, MaxFrames));

    std::vector<std::string> lines;
    std::vector<std::string> topFrames;
    QELTMap buildIds;
    for (int i = 0; i < shown; ++i) {
        const Frame& frame = frames[static_cast<std::size_t>(i)];
        // Prints a library's build id at its first own frame only; the map doubles as the record
        // of libraries already done.
        bool withBuildId = !frame.System && !frame.BuildId.empty() && !buildIds.Has(frame.Lib);
        if (withBuildId) buildIds.Set(frame.Lib, frame.BuildId);
        lines.push_back(FrameLine(i, frame, withBuildId));
        // The first two own frames name the place of the crash. A frame without a function name
        // uses its pc, as in "libgame.so:1a2b".
        if (topFrames.size() < 2 && !frame.System) {
            topFrames.push_back(frame.Lib + ":" + (frame.Func.empty() ? Hex(frame.RelPc) : frame.Func));
        }
    }
    if (count > shown) lines.push_back("... " + std::to_string(count - shown) + " frame");

    std::string abortTrimmed = Trimmed(abortMessage);
    // Built up to a line such as "SIGSEGV (SEGV_MAPERR) @0x10: reason · libgame.so:Tick". An abort
    // message takes the place of the cause, and parts that are missing leave no trace.
    std::string message = signalName;
    if (!codeName.empty()) message += " (" + codeName + ")";
    if (faultAddress) message += " @0x" + Hex(*faultAddress);
    if (!abortTrimmed.empty())
        message += ": " + Left(abortTrimmed, MAX_REASON_UNITS);
    else if (!cause.empty())
        message += ": " + Left(cause, MAX_REASON_UNITS);
    if (!topFrames.empty()) message += " · " + topFrames.front();
    // With no signal name the text would start with the blank of the next part.
    message = Trimmed(message);

    // When no own frame was shown, up to three system frames identify the crash, without their
    // index and pc. This runs after the message is built, so they reach only the fingerprint.
    if (topFrames.empty()) {
        for (std::size_t i = 0; i < lines.size() && i < 3; ++i) {
            std::size_t gap = lines[i].find("  ");
            topFrames.push_back(gap == std::string::npos ? lines[i] : lines[i].substr(gap + 2));
        }
    }
    // The key takes signal and places but not the fault address, which can differ between runs:
    // "SIGSEGV|libgame.so:Tick|libgame.so:Run".
    std::string fingerprint = signalName;
    for (const std::string& frame : topFrames) fingerprint += "|" + frame;
    return Result(lines, std::move(message), signalName, Left(abortTrimmed, MAX_ABORT_UNITS), threadName,
                  std::move(buildIds), std::move(fingerprint));
}

QELTValue QELTCrashReport::ParseAnr(std::string_view text) {
    // The leading newline makes the name match only at the start of a line; the section then runs
    // to the next blank line or the end of the text.
    std::size_t marker = text.find("\n\"main\"");
    if (marker == std::string_view::npos) return nullptr;
    std::size_t start = marker + 1;
    std::size_t stop = text.find("\n\n", start);
    std::string_view section =
        text.substr(start, stop == std::string_view::npos ? std::string_view::npos : stop - start);

    std::vector<std::string> lines, nativeTop, runtimeTop;
    QELTMap buildIds;
    bool first = true;
    std::size_t pos = 0;
    // The bound includes size so that a last line without a newline is still handled; pos is then
    // set to size + 1 to end the loop.
    while (pos <= section.size()) {
        std::size_t newline = section.find('\n', pos);
        std::string_view raw =
            section.substr(pos, newline == std::string_view::npos ? std::string_view::npos : newline - pos);
        pos = newline == std::string_view::npos ? section.size() + 1 : newline + 1;
        std::string line = Trimmed(raw);
        // The thread's header line is kept whatever its form; later lines must match a known
        // prefix or they are dropped.
        if (first) {
            lines.push_back(line);
            first = false;
        } else if (StartsWith(line, "native: ")) {
            // Columns are "native:", index, "pc", address, path, then symbol and build id. Fewer
            // than five leave no path to judge, and system frames are dropped without a count.
            std::vector<std::string> parts = SplitBlanks(line);
            if (parts.size() < 5 || IsSystem(parts[4])) continue;
            std::string lib = ShortPath(parts[4]);
            std::string rest = Join(parts, " ", 5);
            std::string buildId;
            std::size_t idAt = rest.find("(BuildId: ");
            if (idAt != std::string::npos) {
                // Ten is the length of "(BuildId: ", so idStart is the first character of the id.
                std::size_t idStart = idAt + 10;
                std::size_t idEnd = rest.find(')', idStart);
                buildId = rest.substr(idStart, idEnd == std::string::npos ? std::string::npos : idEnd - idStart);
                rest = Trimmed(rest.substr(0, idAt));
            }
            // The question marks are escaped because two of them before a closing bracket form a
            // trigraph in older C++ standards.
            std::string symbol = Trimmed(RemoveAll(rest, "(\?\?\?)"));
            std::string function;
            if (!symbol.empty() && symbol[0] == '(') {
                // "(Tick+12)" has its plus at index 5 and gives "Tick". A cut below 2 would mean
                // an empty name, and the address is used instead.
                std::size_t cut = symbol.find_first_of("+)");
                if (cut != std::string::npos && cut >= 2) function = symbol.substr(1, cut - 1);
            }
            if (nativeTop.size() < 2) nativeTop.push_back(lib + ":" + (function.empty() ? parts[3] : function));
            std::string kept = "native: " + parts[1] + " pc " + parts[3] + "  " + lib;
            if (!symbol.empty()) kept += " " + symbol;
            if (!buildId.empty() && !buildIds.Has(lib)) {
                buildIds.Set(lib, buildId);
                kept += " (BuildId: " + buildId + ")";
            }
            lines.push_back(kept);
        } else if (StartsWith(line, "at ") || StartsWith(line, "- ")) {
            if (StartsWith(line, "at ") && runtimeTop.size() < 3) runtimeTop.push_back(line.substr(3));
            lines.push_back(line);
        }
    }
    // The cut comes after the frames are collected, so the fingerprint may name one that is no
    // longer listed.
    if (lines.size() > static_cast<std::size_t>(MaxAnrLines)) lines.resize(MaxAnrLines);
    // Own native frames are preferred; the runtime's "at " lines count only when there are none.
    const std::vector<std::string>& topFrames = nativeTop.empty() ? runtimeTop : nativeTop;
    std::string message = "ANR";
    if (!topFrames.empty()) message += " · " + topFrames.front();
    std::string fingerprint = "anr";
    for (const std::string& frame : topFrames) fingerprint += "|" + frame;
    return Result(lines, std::move(message), "", "", "main", std::move(buildIds), std::move(fingerprint));
}

}  // namespace game::analytics
