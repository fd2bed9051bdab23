/*
 * Builds tombstones byte by byte as protobuf messages, hands them, ANR text and plain streams to
 * QELTCrashReport, and compares the returned report map field by field. PbWriter encodes single
 * fields, FrameMsg and Tombstone nest them into a whole crash, and Field reads the result back.
 * The tests share no state, so each can run alone. Input that gives no report must come back as a
 * null value.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "game/analytics_kit/QELTCrashReport.h"

using namespace game::analytics;

namespace {

// Writes protobuf messages for tombstone fixtures.
class PbWriter {
public:
    // Wire type 0. Returns the writer itself so that fields can be chained in the order they
    // should appear.
    PbWriter& Varint(int field, uint64_t value) {
        Key(field, 0);
        Raw(value);
        return *this;
    }
    // Wire type 2: key, byte length, then the raw bytes. Nested messages take the same form.
    PbWriter& Bytes(int field, const std::string& value) {
        Key(field, 2);
        Raw(value.size());
        m_out += value;
        return *this;
    }
    PbWriter& Message(int field, const PbWriter& inner) { return Bytes(field, inner.m_out); }
    const std::string& str() const { return m_out; }

private:
    // The field number sits above three bits of wire type: field 16 with type 2 is 130, which Raw
    // writes as 0x82 0x01.
    void Key(int field, int wire) { Raw(static_cast<uint64_t>(field) << 3 | static_cast<uint64_t>(wire)); }
    // Seven bits a byte, lowest first, with the top bit set while more follow: 321 becomes 0xc1
    // 0x02. The loop tests at its end so that zero still writes one byte.
    void Raw(uint64_t value) {
        do {
            unsigned char b = value & 0x7f;
            value >>= 7;
            if (value) b |= 0x80;
            m_out += static_cast<char>(b);
        } while (value);
    }
    std::string m_out;
};

// An empty function or build id is still written, as a field of length zero, so the parser must
// treat empty like absent.
PbWriter FrameMsg(uint64_t pc, const std::string& file, const std::string& func = "", uint64_t offset = 0,
                  const std::string& buildId = "") {
    PbWriter f;
    f.Varint(1, pc).Bytes(4, func).Varint(5, offset).Bytes(6, file).Bytes(8, buildId);
    return f;
}

// The crashing thread is 321, and thread 7 is written ahead of it, so the parser has to match the
// id instead of taking the first thread. The abort text is padded with blanks and a newline that
// the report must trim.
std::string Tombstone(const std::vector<PbWriter>& frames, const std::string& abort = "", bool withFault = false) {
    PbWriter signal;
    signal.Bytes(2, "SIGABRT").Bytes(4, "SI_TKILL");
    if (withFault) signal.Varint(9, 0xdead);
    PbWriter thread;
    thread.Bytes(2, "GameThread");
    for (const PbWriter& f : frames) thread.Message(4, f);
    PbWriter entry;
    entry.Varint(1, 321).Message(2, thread);
    PbWriter other;
    other.Varint(1, 7).Message(2, PbWriter().Bytes(2, "RenderThread"));
    PbWriter top;
    top.Varint(6, 321).Message(10, signal);
    if (!abort.empty()) top.Bytes(14, "  " + abort + "\n");
    top.Message(15, PbWriter().Bytes(1, "null pointer dereference"));
    top.Message(16, other).Message(16, entry);
    return top.str();
}

std::string Field(const QELTValue& report, const char* name) { return report.AsMap().Find(name)->AsString(); }

}  // namespace

// Own frames are 2 and 5, so the list ends at 5 + 3 = 8. That is nine of 60 frames, and the
// closing line counts the other 51.
TEST(QELTCrashReportTest, NativeStackListsUpToThreeFramesPastTheAppsLastOwnFrame) {
    std::vector<PbWriter> frames;
    for (int i = 0; i < 60; ++i) {
        bool own = i == 2 || i == 5;
        frames.push_back(own ? FrameMsg(0x1000 + i, "/data/app/~~a/com.game-1/lib/arm64/libgame.so",
                                        i == 2 ? "Crash" : "", 16, "abc123")
                             : FrameMsg(0x20 + i, "/apex/com.android.runtime/lib64/bionic/libc.so", "abort", 4));
    }
    QELTValue report = QELTCrashReport::ParseTombstone(Tombstone(frames, "fatal: boom", true));
    ASSERT_TRUE(report.IsMap());
    std::string stack = Field(report, "stack");
    EXPECT_NE(stack.find("#08 pc"), std::string::npos);
    EXPECT_EQ(stack.find("#09 pc"), std::string::npos);
    EXPECT_NE(stack.find("\n... 51 frame"), std::string::npos);
    EXPECT_NE(stack.find("#02 pc 0000000000001002  libgame.so (Crash+16) (BuildId: abc123)"), std::string::npos);
    // The build id is given once per library.
    EXPECT_EQ(stack.find("(BuildId:", stack.find("#05")), std::string::npos);
    // Signal, code, fault address, abort text, then the first own frame that the stack holds.
    EXPECT_EQ(Field(report, "message"), "SIGABRT (SI_TKILL) @0xdead: fatal: boom · libgame.so:Crash");
    EXPECT_EQ(Field(report, "signal"), "SIGABRT");
    EXPECT_EQ(Field(report, "abort_message"), "fatal: boom");
    EXPECT_EQ(Field(report, "crash_thread"), "GameThread");
    EXPECT_EQ(report.AsMap().Find("build_ids")->AsMap().Find("libgame.so")->AsString(), "abc123");
    // Frame 5 has no function name, so its pc stands in: 0x1000 + 5 gives "1005", without leading
    // zeros.
    EXPECT_EQ(Field(report, "fingerprint_key"), "SIGABRT|libgame.so:Crash|libgame.so:1005");
    std::vector<std::string> keys;
    for (const auto& entry : report.AsMap()) keys.push_back(entry.first);
    // The expected order is not alphabetical: the order of the keys is checked as well as their
    // presence.
    EXPECT_EQ(keys, (std::vector<std::string>{"stack", "message", "signal", "abort_message", "crash_thread",
                                              "build_ids", "fingerprint_key"}));
}

TEST(QELTCrashReportTest, WithoutAbortTheCauseExplainsAndSystemOnlyStacksFingerprintFromLines) {
    std::vector<PbWriter> frames{FrameMsg(0x10, "/system/lib64/libc.so", "abort", 4), FrameMsg(0x20, "[vdso]")};
    QELTValue report = QELTCrashReport::ParseTombstone(Tombstone(frames));
    ASSERT_TRUE(report.IsMap());
    EXPECT_EQ(Field(report, "message"), "SIGABRT (SI_TKILL): null pointer dereference");
    // With no own frame the listed lines themselves form the key, without the pc, and the message
    // above ends without a library.
    EXPECT_EQ(Field(report, "fingerprint_key"), "SIGABRT|/system/lib64/libc.so (abort+4)|[vdso]");
}

TEST(QELTCrashReportTest, PathsAndLibraryNames) {
    struct Case {
        const char* path;
        bool system;
        const char* lib;
    };
    // The two answers are independent: base.odex counts as system and yet is cut to its file name,
    // while libc.so keeps its full path. An empty path counts as system.
    for (Case c : {Case{"", true, ""},
                   {"/system/lib/libc.so", true, "/system/lib/libc.so"},
                   {"/data/app/x/base.apk!libgame.so", false, "libgame.so"},
                   {"/data/app/x/oat/arm64/base.odex", true, "base.odex"},
                   {"/data/data/com.game/files/libplug.so", false, "libplug.so"},
                   {"[anon:dalvik-main]", true, "[anon:dalvik-main]"}}) {
        EXPECT_EQ(QELTCrashReport::IsSystem(c.path), c.system) << c.path;
        EXPECT_EQ(QELTCrashReport::ShortPath(c.path), c.lib) << c.path;
    }
}

TEST(QELTCrashReportTest, BrokenTombstonesGiveNoReportAndNeverReadPastTheirRange) {
    std::vector<PbWriter> frames{FrameMsg(0x10, "/data/app/libgame.so", "Crash")};
    std::string good = Tombstone(frames);
    EXPECT_TRUE(QELTCrashReport::ParseTombstone(good).IsMap());
    // substr copies the prefix, so the bytes after the cut are not there to be read. Null and a
    // map are both accepted.
    for (size_t cut = 0; cut < good.size(); ++cut) {
        QELTValue v = QELTCrashReport::ParseTombstone(good.substr(0, cut));  // must not read past the cut
        EXPECT_TRUE(v.IsNull() || v.IsMap());
    }
    // A length far beyond the data, an over-long varint and an unknown wire type.
    EXPECT_TRUE(QELTCrashReport::ParseTombstone(std::string("\x82\x01\xff\xff\xff\xff\x0f", 7)).IsNull());
    // Each 0xff announces another byte, but a 64-bit varint has at most ten.
    EXPECT_TRUE(QELTCrashReport::ParseTombstone(std::string(20, '\xff')).IsNull());
    // 0x37 is field 6 with wire type 7, which protobuf does not define.
    EXPECT_TRUE(QELTCrashReport::ParseTombstone("\x37\x01\x02").IsNull());
    // Well formed, but no thread matches the id it names.
    PbWriter noThread;
    noThread.Varint(6, 5);
    EXPECT_TRUE(QELTCrashReport::ParseTombstone(noThread.str()).IsNull());
}

TEST(QELTCrashReportTest, AnrDumpsKeepTheMainThread) {
    std::string dump =
        "----- pid 123 at 2026-01-01 -----\n"
        "\"Signal Catcher\" daemon prio=10 tid=2 Runnable\n"
        "  at other.Thread(Native method)\n"
        "\n"
        "\"main\" prio=5 tid=1 Blocked\n"
        "  | group=\"main\" sCount=1\n"
        "  native: #00 pc 000000000004e2b0  /apex/com.android.runtime/lib64/bionic/libc.so (syscall+32)\n"
        "  native: #01 pc 0000000000012345  /data/app/~~x/base.apk!libgame.so (GameTick+20) (BuildId: feed)\n"
        "  native: #02 pc 0000000000000abc  /data/app/~~x/base.apk!libgame.so (\?\?\?) (BuildId: feed)\n"
        "  at com.game.Main.loop(Main.java:10)\n"
        "  - waiting to lock <0x1> held by thread 7\n"
        "  at com.game.Main.run(Main.java:5)\n"
        "\n"
        "\"Thread-3\" prio=5\n";
    QELTValue report = QELTCrashReport::ParseAnr(dump);
    ASSERT_TRUE(report.IsMap());
    EXPECT_EQ(Field(report, "stack"),
              "\"main\" prio=5 tid=1 Blocked\n"
              "native: #01 pc 0000000000012345  libgame.so (GameTick+20) (BuildId: feed)\n"
              "native: #02 pc 0000000000000abc  libgame.so\n"
              "at com.game.Main.loop(Main.java:10)\n"
              "- waiting to lock <0x1> held by thread 7\n"
              "at com.game.Main.run(Main.java:5)");
    EXPECT_EQ(Field(report, "message"), "ANR · libgame.so:GameTick");
    // The second own frame has no function, so its pc is used as printed, leading zeros included.
    EXPECT_EQ(Field(report, "fingerprint_key"), "anr|libgame.so:GameTick|libgame.so:0000000000000abc");
    EXPECT_EQ(Field(report, "crash_thread"), "main");

    // Without native frames the first three Java frames make the key; the fourth stays out.
    std::string runtimeOnly =
        "x\n\"main\" prio=5\n  at a.A(A.java:1)\n  at b.B(B.java:2)\n  at c.C(C.java:3)\n  at d.D(D.java:4)\n";
    QELTValue r2 = QELTCrashReport::ParseAnr(runtimeOnly);
    ASSERT_TRUE(r2.IsMap());
    EXPECT_EQ(Field(r2, "fingerprint_key"), "anr|a.A(A.java:1)|b.B(B.java:2)|c.C(C.java:3)");
    EXPECT_TRUE(QELTCrashReport::ParseAnr("no main thread here").IsNull());
}

TEST(QELTCrashReportTest, TracesAreReadOnlyUpToTheCap) {
    std::istringstream big(std::string(5u << 20, 'x'));
    std::string out;
    EXPECT_FALSE(QELTCrashReport::CopyTrace(&big, out));
    // A fresh stream, because CopyTrace has already read from the first. Reason 6 is read as an
    // ANR dump and 5 as a tombstone.
    std::istringstream big2(std::string(5u << 20, 'x'));
    EXPECT_TRUE(QELTCrashReport::Read(&big2, 6).IsNull());
    EXPECT_TRUE(QELTCrashReport::Read(nullptr, 5).IsNull());
    std::istringstream empty("");
    EXPECT_TRUE(QELTCrashReport::Read(&empty, 5).IsNull());
    std::istringstream anr("\n\"main\" tid=1\n  at x.Y(Y.java:1)\n");
    EXPECT_TRUE(QELTCrashReport::Read(&anr, 6).IsMap());
}
