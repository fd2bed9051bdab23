// Error capture from the log hub and the previous-run crash report.
#include <streambuf>
#include <thread>

#include "UplinkTestSupport.h"
#include "engine/platform/Log.h"
#include "engine/platform/Md5.h"
#include "game/analytics_kit/QELTCrashReport.h"
#include "game/analytics_kit/QELTErrorCapture.h"

using namespace kit_test;

namespace {

using Frame = QELTErrorCapture::Frame;

// Runs the kit with a capture object and a fake exit history that the test controls. A new process
// is played by ResetStatics followed by Init, which keeps this host. KitTest::Restart does not fit
// here: it installs a host on which `capture` was not set.
class ErrorCaptureTest : public KitTest {
protected:
    // The base goes first, since it fixes the clock and creates the uplink used below. The second
    // UseHost then replaces the base's host with one that carries the capture.
    void SetUp() override {
        KitTest::SetUp();
        exits = std::make_shared<FakeExitInfo>();
        capture = std::make_shared<QELTErrorCapture>(exits);
        QELTHost host = TestHost(dir.Path(), &executor, uplink);
        host.errors = capture;
        QELTTracking::UseHost(host);
    }
    // A marker or exit record meant for this launch has to be in place before this call, because
    // the crash report is already queued when it returns.
    void Start(QELTOptions options = {}) {
        QELTTracking::Init();
        QELTTracking::Configure("", "", options);
    }
    // Reads the core's queue in memory, in queue order, so no background save has to run first.
    std::vector<QELTMap> Params(const std::string& name) {
        std::vector<QELTMap> out;
        for (const QELTEvent& e : Core().Queue()) {
            if (e->AsMap().Find("event_name")->AsString() == name) {
                out.push_back(e->AsMap().Find("params")->AsMap());
            }
        }
        return out;
    }
    static std::string Text(const QELTMap& map, const char* key) { return TrackingImpl::Str(map, key); }
    // A marker as the previous process left it.
    void WriteMarker(bool fg, std::int64_t alive, const std::string& crumbs) {
        // Session 7 and version 2.3.3 are fixed here and come back in the report as
        // prev_session_number and prev_app_version. `crumbs` is the inside of the JSON list,
        // without its brackets.
        std::string marker = std::string("{\"fg\":") + (fg ? "true" : "false") +
                             ",\"engine_crash\":false,\"session_id\":\"s-old\",\"session_number\":7,"
                             "\"app_version\":\"2.3.3\",\"alive\":" +
                             std::to_string(alive) + ",\"screen\":\"shop\",\"crumbs\":[" + crumbs + "]}";
        // A failed ASSERT returns from this helper only; the calling test goes on, already marked
        // as failed.
        ASSERT_TRUE(engine::File::WriteAtomic(dir.File(TrackingImpl::RunFile), marker));
    }
    // Last alive one minute before the fixed clock. Exits dated START_MS - 59000 therefore fall
    // one second after the marker.
    void WriteCrashedMarker() { WriteMarker(true, START_MS - 60000, LAST_CRUMBS); }

    // The newest crumb is an app_error, yet reports must name level_start as the last event: an
    // error entry does not count as what the player did last.
    static constexpr const char* LAST_CRUMBS =
        "{\"e\":\"session_start\",\"t\":1,\"p\":\"{}\"},{\"e\":\"level_start\",\"t\":2,\"p\":\"{}\"},"
        "{\"e\":\"app_error\",\"t\":3,\"p\":\"{}\"}";

    std::shared_ptr<FakeExitInfo> exits;
    std::shared_ptr<QELTErrorCapture> capture;
};

// A stream of endless bytes that counts what was read from it.
class EndlessTrace : public std::streambuf {
public:
    // Bytes handed out, counting a whole block as soon as underflow fills it, even if the reader
    // takes only part.
    std::size_t served = 0;

protected:
    // Called when the block is used up. It refills and never returns end of file, so only the
    // reader's own limit can stop the reading.
    int_type underflow() override {
        std::fill(std::begin(m_chunk), std::end(m_chunk), 'x');
        setg(m_chunk, m_chunk, m_chunk + sizeof m_chunk);
        served += sizeof m_chunk;
        return traits_type::to_int_type(m_chunk[0]);
    }
    // Serves bulk reads directly and counts them exactly. The default would go through underflow
    // in steps of 4096, too coarse for a check that allows one byte above the cap.
    std::streamsize xsgetn(char* out, std::streamsize count) override {
        std::fill(out, out + count, 'x');
        served += static_cast<std::size_t>(count);
        return count;
    }

private:
    char m_chunk[4096];
};

}  // namespace

TEST(QELTErrorCaptureFrames, FramesGiveFunctionFileAndLine) {
    struct Case {
        const char* frame;
        const char* function;
        const char* file;
        std::int64_t line;
    };
    // The Windows path has a colon after its drive letter, so only the last colon separates the
    // line number, and its backslashes become slashes. A module id in angle brackets gives no
    // file, and a line that is not a number gives 0.
    const Case cases[] = {
        {"Game.Player.Update () (at Assets/Scripts/Player.cs:42)", "Game.Player.Update", "Assets/Scripts/Player.cs",
         42},
        {"Game.Enemy.Hit (System.Int32 dmg) [0x00012] in C:\\src\\Enemy.cs:17", "Game.Enemy.Hit", "C:/src/Enemy.cs",
         17},
        {"Game.Thing.Do () (at <4f1c2a>:0)", "Game.Thing.Do", "", 0},
        {"Game.Thing.Do () (at Assets/x.cs:many)", "Game.Thing.Do", "Assets/x.cs", 0},
        {"game::Boss::Die(int) [/opt/game/run-and-gun]", "game::Boss::Die", "", 0},
        {"/lib/x86_64-linux-gnu/libc.so.6(+0x271ca) [0x7f3e8c2271ca]", "/lib/x86_64-linux-gnu/libc.so.6", "", 0},
        {"Plain", "Plain", "", 0},
    };
    for (const Case& c : cases) {
        Frame frame = QELTErrorCapture::ParseFrame(c.frame);
        EXPECT_EQ(frame.function, c.function) << c.frame;
        EXPECT_EQ(frame.file, c.file) << c.frame;
        EXPECT_EQ(frame.line, c.line) << c.frame;
    }
}

TEST(QELTErrorCaptureFrames, TheTopFrameSkipsRuntimeAndEngineAndKnowsTheKitsOwn) {
    struct Case {
        const char* stack;
        const char* function;
        bool own;
    };
    // Engine and std frames are passed over until another frame is found. If there is none, the
    // first line that is not blank is used, as with _State_impl. A kit frame on top sets `own`,
    // except QELTRunner::Update, which is not counted as the kit's own.
    const Case cases[] = {
        {"engine::Log::Error(std::basic_string_view<char>) [bin]\n"
         "  void std::__invoke_impl<void>(std::function<void ()>&) [bin]\n"
         "game::GameController::Win() [bin]\n"
         "main [bin]\n",
         "game::GameController::Win", false},
        {"engine::File::WriteAtomic(std::string const&) [bin]\n"
         "game::analytics::QELTFileWriter::WriteFile(std::string const&) [bin]\n",
         "game::analytics::QELTFileWriter::WriteFile", true},
        {"game::analytics::QELTRunner::Update() [bin]\n", "game::analytics::QELTRunner::Update", false},
        {"at Game.Ui.Open () (at Assets/Ui.cs:3)\n", "Game.Ui.Open", false},
        {"\n\n  std::thread::_State_impl<x>::_M_run() [bin]\n/lib/x86_64-linux-gnu/libc.so.6(+0x8) [0x1]\n",
         "std::thread::_State_impl<x>::_M_run", false},
        {"", "", false},
    };
    for (const Case& c : cases) {
        Frame top = QELTErrorCapture::ParseTopFrame(c.stack);
        EXPECT_EQ(top.function, c.function) << c.stack;
        EXPECT_EQ(top.own, c.own) << c.stack;
    }
}

TEST(QELTErrorCaptureFrames, FingerprintsNormaliseDigitsAndExitReasonsAreNamed) {
    EXPECT_EQ(QELTErrorCapture::Md5(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(QELTErrorCapture::Md5("error|Player.cs:42|index # out of range"),
              engine::Md5::Hex("error|Player.cs:42|index # out of range"));
    // Kind, place and message are joined with "|", each run of digits becomes one "#", and the
    // first 16 of the 32 hex digits of the MD5 are kept. "index 3" and "index 70" therefore meet
    // in "index #".
    std::string a = QELTErrorCapture::Fingerprint("error", "Player.cs:42", "index 3 out of range");
    EXPECT_EQ(a.size(), 16u);
    EXPECT_EQ(a, QELTErrorCapture::Md5("error|Player.cs:42|index # out of range").substr(0, 16));
    EXPECT_EQ(a, QELTErrorCapture::Fingerprint("error", "Player.cs:42", "index 70 out of range"));
    // The kind is part of the hash, so the same text logged as an exception is counted apart from
    // the error.
    EXPECT_NE(a, QELTErrorCapture::Fingerprint("exception", "Player.cs:42", "index 3 out of range"));
    EXPECT_EQ(QELTErrorCapture::Fingerprint("error", "p", std::string(300, 'x') + "1"),
              QELTErrorCapture::Fingerprint("error", "p", std::string(300, 'x') + "2"))
        << "only the first 200 characters count";

    // Codes without a name of their own keep their number, negative ones included, so an unknown
    // reason can still be told from others in the report.
    const std::pair<int, const char*> names[] = {{0, "unknown"},    {3, "low_memory"}, {5, "crash_native"},
                                                 {6, "anr"},        {13, "other"},     {16, "package_updated"},
                                                 {17, "reason_17"}, {-1, "reason_-1"}};
    for (auto [code, name] : names) {
        EXPECT_EQ(QELTErrorCapture::ExitReasonName(code), name);
    }
    // Reason 1 is a user exit only with status 0. Reason 13 depends on its description, which must
    // contain "remove task" in either case.
    EXPECT_TRUE(QELTErrorCapture::IsUserExit(1, 0, ""));
    EXPECT_FALSE(QELTErrorCapture::IsUserExit(1, 2, ""));
    EXPECT_TRUE(QELTErrorCapture::IsUserExit(13, 0, "Task Removed: REMOVE TASK by user"));
    EXPECT_FALSE(QELTErrorCapture::IsUserExit(13, 0, "killed"));
    // For these reasons the status does not matter, hence the 9.
    for (int code : {8, 10, 11, 15, 16}) {
        EXPECT_TRUE(QELTErrorCapture::IsUserExit(code, 9, "")) << code;
    }
    for (int code : {0, 2, 3, 4, 5, 6, 7, 9, 12, 14, 99}) {
        EXPECT_FALSE(QELTErrorCapture::IsUserExit(code, 0, "")) << code;
    }
}

TEST_F(ErrorCaptureTest, LoggedErrorsBecomeAppErrorsAtTheNextFrame) {
    Start();
    QELTTracking::ScreenView("shop");
    // The first line belongs to the engine, so the reported function has to come from the second,
    // while the report keeps the full stack text.
    const std::string stack = "engine::Log::Error(x) [bin]\nGame.Player.Update () (at Assets/Scripts/Player.cs:42)\n";
    // OnLog only puts the entry in a waiting list; the event is made by RunFrame. Error, Assert
    // and Exception are taken, Warning and Log are not.
    capture->OnLog("index 3 out of range", stack, engine::LogType::Error);
    capture->OnLog("bad state", "Game.Ai.Think ()\n", engine::LogType::Assert);
    capture->OnLog("boom", "", engine::LogType::Exception);
    capture->OnLog("just a warning", stack, engine::LogType::Warning);
    capture->OnLog("just a line", stack, engine::LogType::Log);
    EXPECT_TRUE(Params("app_error").empty()) << "reported on the main thread's next frame";
    QELTTracking::RunFrame();

    std::vector<QELTMap> errors = Params("app_error");
    ASSERT_EQ(errors.size(), 3u);
    // Compared as serialized text, which also pins the order of the fields. The file keeps its
    // whole path, but the fingerprint uses only "Player.cs:42", so moving the script to another
    // folder does not start a new group.
    std::string expected =
        "{\"kind\":\"error\",\"message\":\"index 3 out of range\",\"function\":\"Game.Player.Update\","
        "\"file\":\"Assets/Scripts/Player.cs\",\"line\":42,\"stack\":" +
        QELTJson::Serialize(stack) + ",\"fingerprint\":\"" +
        QELTErrorCapture::Fingerprint("error", "Player.cs:42", "index 3 out of range") +
        "\",\"occurrence\":1,\"screen\":\"shop\"}";
    EXPECT_EQ(QELTJson::Serialize(errors[0]), expected);
    EXPECT_EQ(Text(errors[1], "kind"), "assert");
    EXPECT_EQ(Text(errors[1], "fingerprint"), QELTErrorCapture::Fingerprint("assert", "Game.Ai.Think", "bad state"))
        << "without a file the place is the function";
    EXPECT_EQ(Text(errors[2], "kind"), "exception");
}

TEST_F(ErrorCaptureTest, RealLogLinesFromAnyThreadAreCapturedButNotTheKitsOwn) {
    Start();
    engine::Log::Error("from the main thread");
    // Joined before anything else is logged, so both worker messages are waiting by the next frame
    // and their order is fixed.
    std::thread([] {
        engine::Log::Exception("from a worker");
        engine::Log::Assert("asserted on a worker");
    }).join();
    // Below the engine frame lies the kit's own LoadState, so this error is dropped. The runner's
    // frame in the next call is the exception and must get through.
    capture->OnLog("kit trouble", "engine::File::Read() [bin]\ngame::analytics::TrackingImpl::LoadState() [bin]\n",
                   engine::LogType::Error);
    capture->OnLog("runner trouble", "game::analytics::QELTRunner::Update() [bin]\n", engine::LogType::Error);
    QELTTracking::RunFrame();
    std::vector<std::string> messages;
    for (const QELTMap& p : Params("app_error")) {
        messages.push_back(Text(p, "message"));
        EXPECT_FALSE(Text(p, "stack").empty()) << Text(p, "message");
    }
    EXPECT_EQ(messages, (std::vector<std::string>{"from the main thread", "from a worker", "asserted on a worker",
                                                  "runner trouble"}));
}

TEST_F(ErrorCaptureTest, CapsPerFingerprintPerProcessAndWhileWaiting) {
    Start();
    // The five messages differ only in their digits, so they share one fingerprint, of which the
    // first three are reported.
    for (int n = 0; n < 5; ++n) {
        capture->OnLog("index " + std::to_string(n) + " out of range", "Game.A ()\n", engine::LogType::Error);
    }
    QELTTracking::RunFrame();
    std::vector<std::int64_t> occurrences;
    for (const QELTMap& p : Params("app_error")) {
        occurrences.push_back(p.Find("occurrence")->AsInt());
    }
    EXPECT_EQ(occurrences, (std::vector<std::int64_t>{1, 2, 3})) << "numbers differ, the fingerprint is one";

    // Letters keep the texts distinct, n = 27 giving "bb"; digits would all turn into "#" and
    // share one fingerprint.
    for (int n = 0; n < 150; ++n) {
        capture->OnLog("distinct " + std::string(1, static_cast<char>('a' + n % 26)) +
                           std::string(1, static_cast<char>('a' + n / 26)),
                       "", engine::LogType::Error);
    }
    EXPECT_EQ(capture->PendingCount(), 100u) << "at most 100 wait for the main thread";
    QELTTracking::RunFrame();
    // The three from the first part count too, so only 47 of the 100 waiting errors become events.
    EXPECT_EQ(Params("app_error").size(), 50u) << "at most 50 a process";
    capture->OnLog("yet another", "", engine::LogType::Error);
    QELTTracking::RunFrame();
    EXPECT_EQ(Params("app_error").size(), 50u);

    // A new process counts from zero.
    QELTTracking::ResetStatics();
    // The host and its capture object are kept, so the counters must restart with the new core.
    // The executor never ran, so the earlier 50 events are not on disk and the new queue holds
    // just one.
    QELTTracking::Init();
    QELTTracking::Configure("", "");
    capture->OnLog("index 9 out of range", "Game.A ()\n", engine::LogType::Error);
    QELTTracking::RunFrame();
    ASSERT_EQ(Params("app_error").size(), 1u);
    EXPECT_EQ(Params("app_error")[0].Find("occurrence")->AsInt(), 1);
}

TEST_F(ErrorCaptureTest, CaptureFollowsTheOptionAndEndsAtQuit) {
    EXPECT_FALSE(capture->Capturing());
    // Init alone starts the capture with the default options, so errors logged before Configure
    // are not lost.
    QELTTracking::Init();
    EXPECT_TRUE(capture->Capturing()) << "on from the core's creation";
    QELTOptions off;
    off.CaptureErrors = false;
    QELTTracking::Configure("", "", off);
    engine::Log::Error("not captured");
    EXPECT_EQ(capture->PendingCount(), 0u);
    // Switching the option back on resumes the capture in the same process.
    QELTTracking::Configure("", "", QELTOptions{});
    engine::Log::Error("captured");
    EXPECT_EQ(capture->PendingCount(), 1u);
    // Ends the capture without losing what already waits: "captured" must still become an event,
    // "after quit" must not.
    QELTTracking::ApplicationQuit();
    EXPECT_FALSE(capture->Capturing());
    engine::Log::Error("after quit");
    QELTTracking::RunFrame();
    ASSERT_EQ(Params("app_error").size(), 1u);
    EXPECT_EQ(Text(Params("app_error")[0], "message"), "captured");
}

TEST_F(ErrorCaptureTest, ACrashInTheForegroundIsReportedWithTheMarkersDetails) {
    WriteCrashedMarker();
    Start();
    // The folder has a marker but no state file, so this launch also counts as a first open.
    std::vector<std::string> names = QueuedNames();
    EXPECT_EQ(names, (std::vector<std::string>{"first_open", "session_start", "app_crash"}))
        << "after the new session starts";
    std::vector<QELTMap> crashes = Params("app_crash");
    ASSERT_EQ(crashes.size(), 1u);
    const std::string crumbs = std::string("[") + LAST_CRUMBS + "]";
    // The message is UTF-8 written as hex escapes. The literal is broken before "ang" because a
    // hex escape takes every hex digit that follows and would swallow the "a". With no exit
    // record, the native fields are present but empty.
    EXPECT_EQ(QELTJson::Serialize(crashes[0]),
              "{\"fingerprint\":\"" + QELTErrorCapture::Md5("crash|level_start").substr(0, 16) +
                  "\",\"message\":\"App \xc4\x91\xc3\xb3ng b\xe1\xba\xa5t th\xc6\xb0\xe1\xbb\x9dng khi \xc4\x91"
                  "ang m\xe1\xbb\x9f\",\"stack\":\"\",\"signal\":\"\",\"abort_message\":\"\",\"crash_thread\":\"\","
                  "\"build_ids\":{},\"exit_reason\":\"\",\"exit_description\":\"\",\"last_event\":\"level_start\","
                  "\"screen\":\"shop\",\"engine_crash\":false,\"prev_session_number\":7,\"prev_app_version\":\"2.3.3\","
                  "\"last_alive\":" +
                  std::to_string(START_MS - 60000) + ",\"crumbs\":" + crumbs + "}");
    // Counts bytes, not letters: the 31 characters take 41 bytes in UTF-8.
    EXPECT_EQ(std::string(QELTErrorCapture::CRASH_MESSAGE).size(), 41u);
    EXPECT_EQ(Core().Crumbs().back().AsMap().Find("p")->AsString(), "") << "a crash crumb has no parameters";
}

TEST_F(ErrorCaptureTest, ExitReasonsDecideWhetherAndHowACrashIsReported) {
    struct Case {
        const char* name;
        std::vector<QELTExitRecord> records;
        bool reported;
        const char* reason;
    };
    // Must equal the time in WriteCrashedMarker, since the cases below are placed relative to it.
    const std::int64_t alive = START_MS - 60000;
    // A record of the app's push process, which must be passed over in favour of the next one.
    QELTExitRecord otherProcess = ExitOf(4, alive + 10);
    otherProcess.processName = "com.studio.game:push";
    // An exit counts from 5000 ms before the marker's last sign of life: at alive - 5000 reason 10
    // suppresses the report, at alive - 5001 it is ignored and the crash is reported without a
    // reason.
    const Case cases[] = {
        {"closed from recent apps", {ExitOf(13, alive + 100, 0, "remove task")}, false, ""},
        {"stopped by the user", {ExitOf(11, alive + 100)}, false, ""},
        {"normal exit", {ExitOf(1, alive + 100, 0)}, false, ""},
        {"exit with failure", {ExitOf(1, alive + 100, 3)}, true, "exit_self"},
        {"low memory", {ExitOf(3, alive + 100, 0, std::string(300, 'd'))}, true, "low_memory"},
        {"another process first", {otherProcess, ExitOf(3, alive + 100)}, true, "low_memory"},
        {"exit older than the marker", {ExitOf(10, alive - 5001)}, true, ""},
        {"within the window", {ExitOf(10, alive - 5000)}, false, ""},
        {"no history", {}, true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QELTTracking::ResetStatics();
        // Written anew for each case, after the old core is gone and before Init, so that no case
        // sees the marker of the run before.
        WriteCrashedMarker();
        exits->records = c.records;
        QELTTracking::Init();
        QELTTracking::Configure("", "");
        std::vector<QELTMap> crashes = Params("app_crash");
        ASSERT_EQ(crashes.size(), c.reported ? 1u : 0u);
        // Five records are asked for even when the outcome is no report, as a matching one may lie
        // behind those of other processes.
        EXPECT_EQ(exits->askedFor, 5);
        if (!c.reported) {
            continue;
        }
        EXPECT_EQ(Text(crashes[0], "exit_reason"), c.reason);
        std::string reason = c.reason;
        EXPECT_EQ(Text(crashes[0], "message"),
                  std::string(QELTErrorCapture::CRASH_MESSAGE) + (reason.empty() ? "" : " (" + reason + ")"));
        // The reason goes between the prefix and the last event, as in
        // "crash|low_memory|level_start"; without one its separator goes too.
        EXPECT_EQ(Text(crashes[0], "fingerprint"),
                  QELTErrorCapture::Md5("crash|" + (reason.empty() ? "" : reason + "|") + "level_start").substr(0, 16));
        if (reason == "low_memory") {
            // Two cases end in low memory: the 300-character description is cut to 200, and the
            // one without a description gives an empty text.
            EXPECT_EQ(Text(crashes[0], "exit_description"), c.records.back().description ? std::string(200, 'd') : "");
        }
    }
}

TEST_F(ErrorCaptureTest, NoReportAfterABackgroundOrNormalEndOrWithoutAMarker) {
    Start();
    EXPECT_TRUE(Params("app_crash").empty()) << "no marker on a first launch";
    QELTTracking::ResetStatics();
    // Alive only a second ago, so it is the `fg` flag and not the age that prevents the report.
    WriteMarker(false, START_MS - 1000, LAST_CRUMBS);
    QELTTracking::Init();
    QELTTracking::Configure("", "");
    EXPECT_TRUE(Params("app_crash").empty()) << "the app was in the background";
    QELTTracking::ResetStatics();
    ASSERT_TRUE(engine::File::WriteAtomic(dir.File(TrackingImpl::RunFile), "{\"fg\":\"yes\"}"));
    QELTTracking::Init();
    QELTTracking::Configure("", "");
    EXPECT_TRUE(Params("app_crash").empty()) << "fg must be the boolean true";
}

TEST_F(ErrorCaptureTest, ANativeCrashIsReportedFromItsTombstone) {
    const std::string tombstone = Fixture("tombstone_segv.pb");
    ASSERT_FALSE(tombstone.empty());
    WriteCrashedMarker();
    // Reason 5 with signal 11 as its status, one second after the marker's last sign of life.
    exits->records = {ExitOf(5, START_MS - 59000, 11, "crash", tombstone)};
    Start();
    std::vector<QELTMap> crashes = Params("app_crash");
    ASSERT_EQ(crashes.size(), 1u);
    const QELTMap& c = crashes[0];
    // The stack holds three own frames, but only the first two enter the key.
    const std::string key = "SIGSEGV|libgame.so:Boss::Explode()|libgame.so:Level::Update(float)";
    // A parsed trace replaces the last event in the fingerprint, so the same native crash is
    // grouped whatever was logged before it.
    EXPECT_EQ(Text(c, "fingerprint"), QELTErrorCapture::Md5("native|crash_native|" + key).substr(0, 16));
    EXPECT_EQ(Text(c, "message"),
              "SIGSEGV (SEGV_MAPERR) @0x10: null pointer dereference \xc2\xb7 libgame.so:Boss::Explode()");
    // libgame.so shows its build id on its first frame only. The last own frame is #02, so both
    // system frames after it fit within the three allowed and no closing count is needed.
    EXPECT_EQ(Text(c, "stack"),
              "#00 pc 00000000001a2b3c  libgame.so (Boss::Explode()+36) (BuildId: 9f8e7d6c5b4a)\n"
              "#01 pc 00000000001a0000  libgame.so (Level::Update(float)+120)\n"
              "#02 pc 0000000000005500  libengine.so (BuildId: 1122334455)\n"
              "#03 pc 0000000000098765  /apex/com.android.runtime/lib64/bionic/libc.so (__start_thread+64)\n"
              "#04 pc 0000000000000012  /system/lib64/libutils.so (android::Thread::_threadLoop+8)");
    EXPECT_EQ(Text(c, "signal"), "SIGSEGV");
    EXPECT_EQ(Text(c, "abort_message"), "");
    EXPECT_EQ(Text(c, "crash_thread"), "GLThread 12");
    EXPECT_EQ(QELTJson::Serialize(*c.Find("build_ids")),
              "{\"libgame.so\":\"9f8e7d6c5b4a\",\"libengine.so\":\"1122334455\"}");
    EXPECT_EQ(Text(c, "exit_reason"), "crash_native");
    EXPECT_EQ(Text(c, "exit_description"), "crash");
}

TEST_F(ErrorCaptureTest, AnAnrIsReportedFromItsDump) {
    WriteCrashedMarker();
    exits->records = {ExitOf(6, START_MS - 59000, 0, "user request after error: Input dispatching timed out",
                             Fixture("anr_main_blocked.txt"))};
    Start();
    std::vector<QELTMap> crashes = Params("app_crash");
    ASSERT_EQ(crashes.size(), 1u);
    const QELTMap& c = crashes[0];
    // The key already begins with "anr", so the hashed text holds it twice, once as the exit
    // reason. Function names stay mangled as the dump has them.
    const std::string key = "anr|libgame.so:_ZN10SaveSystem5FlushEv|libgame.so:00000000000c1000";
    EXPECT_EQ(Text(c, "fingerprint"), QELTErrorCapture::Md5("native|anr|" + key).substr(0, 16));
    EXPECT_EQ(Text(c, "message"), "ANR \xc2\xb7 libgame.so:_ZN10SaveSystem5FlushEv");
    // Frame #00 is missing from the list; the frames that remain keep their numbers from the dump.
    EXPECT_EQ(Text(c, "stack"),
              "\"main\" prio=5 tid=1 Blocked\n"
              "native: #01 pc 00000000000c2d10  libgame.so (_ZN10SaveSystem5FlushEv+200) (BuildId: 77aa88bb)\n"
              "native: #02 pc 00000000000c1000  libgame.so\n"
              "at com.studio.game.NativeBridge.flush(Native method)\n"
              "- waiting to lock <0x0a1b2c3d> (a java.lang.Object) held by thread 14\n"
              "at com.studio.game.GameActivity.onPause(GameActivity.java:211)");
    EXPECT_EQ(Text(c, "crash_thread"), "main");
    EXPECT_EQ(QELTJson::Serialize(*c.Find("build_ids")), "{\"libgame.so\":\"77aa88bb\"}");
}

TEST_F(ErrorCaptureTest, UnreadableExitDetailsLeaveTheGenericReport) {
    struct Case {
        const char* name;
        std::function<void(FakeExitInfo&)> setUp;
        const char* reason;
    };
    // Shared so that its count can be read after the loop. The istream made from it does not own
    // its buffer; the captured pointer keeps that alive.
    auto endless = std::make_shared<EndlessTrace>();
    // The broken tombstone starts field 6 with a length whose varint never ends. Where the history
    // could be read, its reason must survive even though the trace gives nothing.
    const Case cases[] = {
        {"history throws", [](FakeExitInfo& e) { e.throws = true; }, ""},
        {"trace throws",
         [](FakeExitInfo& e) {
             QELTExitRecord r = ExitOf(5, START_MS - 59000);
             r.openTrace = []() -> std::unique_ptr<std::istream> { throw std::runtime_error("no access"); };
             e.records = {r};
         },
         "crash_native"},
        {"no trace", [](FakeExitInfo& e) { e.records = {ExitOf(6, START_MS - 59000)}; }, "anr"},
        {"broken tombstone", [](FakeExitInfo& e) { e.records = {ExitOf(5, START_MS - 59000, 0, "", "\x32\xff\xff")}; },
         "crash_native"},
        {"endless trace",
         [endless](FakeExitInfo& e) {
             QELTExitRecord r = ExitOf(6, START_MS - 59000);
             r.openTrace = [endless] { return std::make_unique<std::istream>(endless.get()); };
             e.records = {r};
         },
         "anr"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QELTTracking::ResetStatics();
        *exits = FakeExitInfo();
        // Changes the object in place, because the capture holds this same FakeExitInfo.
        c.setUp(*exits);
        WriteCrashedMarker();
        QELTTracking::Init();
        QELTTracking::Configure("", "");
        std::vector<QELTMap> crashes = Params("app_crash");
        ASSERT_EQ(crashes.size(), 1u);
        std::string reason = c.reason;
        EXPECT_EQ(Text(crashes[0], "exit_reason"), reason);
        EXPECT_EQ(Text(crashes[0], "message"),
                  std::string(QELTErrorCapture::CRASH_MESSAGE) + (reason.empty() ? "" : " (" + reason + ")"));
        EXPECT_EQ(Text(crashes[0], "stack"), "");
    }
    // The two bounds leave one value, the cap plus one byte. That extra byte is what shows a trace
    // to be longer than the cap.
    EXPECT_LE(endless->served, QELTCrashReport::MaxTraceBytes + 1) << "a trace is read only up to the cap";
    EXPECT_GT(endless->served, QELTCrashReport::MaxTraceBytes);
}

TEST_F(ErrorCaptureTest, ADamagedMarkerGivesASafeReport) {
    // Every seventh entry from 0 is a bare string, six in all, which leaves 34 maps. Only 15 may
    // be kept, with e39, the newest, as the last.
    std::string crumbs;
    for (int n = 0; n < 40; ++n) {
        crumbs += std::string(n ? "," : "") + (n % 7 == 0 ? "\"junk\"" : "{\"e\":\"e" + std::to_string(n) + "\"}");
    }
    ASSERT_TRUE(engine::File::WriteAtomic(
        dir.File(TrackingImpl::RunFile),
        "{\"fg\":true,\"session_number\":\"x\",\"alive\":1.5e3,\"crumbs\":[" + crumbs + "]}"));
    Start();
    std::vector<QELTMap> crashes = Params("app_crash");
    ASSERT_EQ(crashes.size(), 1u);
    // A session number of the wrong type reads as 0, while a fractional notation such as 1.5e3 is
    // still accepted as the whole number 1500.
    EXPECT_EQ(crashes[0].Find("prev_session_number")->AsInt(), 0);
    EXPECT_EQ(crashes[0].Find("last_alive")->AsInt(), 1500);
    EXPECT_EQ(Text(crashes[0], "last_event"), "e39");
    const QELTList& kept = crashes[0].Find("crumbs")->AsList();
    ASSERT_EQ(kept.size(), 15u) << "only maps, and no more than the kit keeps";
    EXPECT_EQ(TrackingImpl::Str(kept.back().AsMap(), "e"), "e39");
}
