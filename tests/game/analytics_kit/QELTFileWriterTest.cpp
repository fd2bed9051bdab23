/*
 * Checks how QELTFileWriter orders, merges and drops saves of small text files. A save hands over
 * a producer, which is run only when the write happens, either later through the executor or at
 * once on the calling thread when the last argument is true. Most tests hold the executor's work
 * back until RunAll, so they can look at the state between a save and its write.
 */
#include <chrono>
#include <future>
#include <thread>

#include "KitTestSupport.h"

using namespace kit_test;

namespace {

// Makes a producer that returns a fixed text and counts its runs in *produced, which must outlive
// the writer's use of the producer.
QELTFileWriter::Producer Text(std::string text, int* produced = nullptr) {
    return [text = std::move(text), produced] {
        if (produced) {
            ++*produced;
        }
        return text;
    };
}

}  // namespace

TEST(QELTFileWriter, BurstOfSavesCollapsesIntoOneWriteOfTheNewest) {
    TempDir dir;
    ManualExecutor executor;
    auto writer = std::make_shared<QELTFileWriter>(dir.Path(), executor.Executor());
    int produced = 0;
    writer->Save("q.json", Text("[1]", &produced), false);
    writer->Save("q.json", Text("[1,2]", &produced), false);
    writer->Save("q.json", Text("[1,2,3]", &produced), false);
    EXPECT_EQ(executor.Queued(), 1u) << "one drain for the burst";
    EXPECT_EQ(produced, 0) << "nothing is produced on the calling thread";
    executor.RunAll();
    // Only the newest producer runs; the two it replaced are never called.
    EXPECT_EQ(produced, 1);
    EXPECT_EQ(writer->WriteCount(), 1u);
    EXPECT_EQ(ReadText(dir.File("q.json")), "[1,2,3]");
}

TEST(QELTFileWriter, AnOlderBackgroundSnapshotNeverReplacesANewerOne) {
    TempDir dir;
    // A real thread per piece of work, because the two writes have to overlap.
    auto writer = std::make_shared<QELTFileWriter>(
        dir.Path(), [](std::function<void()> work) { std::thread(std::move(work)).detach(); });
    std::promise<void> started;
    writer->Save(
        "f.json",
        [&started] {
            // Signals that the older snapshot is being produced, then stays in the producer long
            // enough for the newer save to arrive meanwhile.
            started.set_value();
            std::this_thread::sleep_for(std::chrono::milliseconds(30));
            return std::string("\"older\"");
        },
        false);
    started.get_future().wait();
    writer->Save("f.json", Text("\"newer\""), true);
    // Without this wait the file could be read before the older write had had its chance to
    // replace the newer text.
    writer->WaitIdle();
    EXPECT_EQ(ReadText(dir.File("f.json")), "\"newer\"");
}

// The state saved before a queue snapshot must be on disk before that snapshot, also when
// the snapshot is written at once (the app going to the background).
TEST(QELTFileWriter, WriteOnTheCallingThreadFirstWritesOlderPendingSnapshots) {
    TempDir dir;
    ManualExecutor executor;
    auto writer = std::make_shared<QELTFileWriter>(dir.Path(), executor.Executor());
    writer->Save("state.json", Text("1"), false);
    writer->Save("queue.json", Text("2"), false);
    // This save replaces the pending "2" and also writes the waiting state file first. That makes
    // two writes, not three, and the drain run later finds nothing to do.
    writer->Save("queue.json", Text("3"), true);
    EXPECT_EQ(ReadText(dir.File("state.json")), "1");
    EXPECT_EQ(ReadText(dir.File("queue.json")), "3");
    executor.RunAll();
    EXPECT_EQ(ReadText(dir.File("queue.json")), "3");
    EXPECT_EQ(writer->WriteCount(), 2u);
}

TEST(QELTFileWriter, FailedWriteIsRetriedByTheNextSaveAndProducerErrorsAreSwallowed) {
    TempDir dir;
    auto writer = std::make_shared<QELTFileWriter>(dir.Path(), QELTFileWriter::Executor());
    // The exception stays inside the writer: it doesn't reach this caller, and the saves below
    // still work.
    writer->Save(
        "f.json", []() -> std::string { throw std::runtime_error("bad snapshot"); }, true);
    EXPECT_FALSE(engine::File::Exists(dir.File("f.json")));
    {
        engine::LogCapture quiet;
        engine::File::InjectWriteFailureAfter(3);
        writer->Save("f.json", Text("\"first\""), true);
        engine::File::InjectWriteFailureAfter(-1);
    }
    // The failed write leaves no partial file under the final name.
    EXPECT_FALSE(engine::File::Exists(dir.File("f.json")));
    writer->Save("f.json", Text("\"second\""), true);
    EXPECT_EQ(ReadText(dir.File("f.json")), "\"second\"");
}

TEST(QELTFileWriter, CloseDropsPendingWritesAndIgnoresLaterSaves) {
    TempDir dir;
    ManualExecutor executor;
    auto writer = std::make_shared<QELTFileWriter>(dir.Path(), executor.Executor());
    writer->Save("f.json", Text("1"), false);
    writer->Close();
    writer->Save("f.json", Text("2"), true);
    // The drain queued before Close still runs, and must write nothing.
    executor.RunAll();
    EXPECT_FALSE(engine::File::Exists(dir.File("f.json")));
}

TEST(QELTFileWriter, ReadJsonGivesNullForMissingOrInvalidFiles) {
    TempDir dir;
    auto writer = std::make_shared<QELTFileWriter>(dir.Path(), QELTFileWriter::Executor());
    EXPECT_TRUE(writer->ReadJson("missing.json").IsNull());
    // The array breaks off inside its second object. The result is null as a whole, not the one
    // element that was complete.
    ASSERT_TRUE(engine::File::WriteAtomic(dir.File("torn.json"), "[{\"a\":1},{\"b\""));
    EXPECT_TRUE(writer->ReadJson("torn.json").IsNull());
    ASSERT_TRUE(engine::File::WriteAtomic(dir.File("ok.json"), "[{\"a\":1}]"));
    EXPECT_EQ(QELTJson::Serialize(writer->ReadJson("ok.json")), "[{\"a\":1}]");
}
