/*
 * Runs the file helpers on real files, with a TempDir for each test, and checks both the returned
 * value and what is left in the folder. A call that answers correctly but leaves a stray temporary
 * file behind therefore still fails. Failures come from an injected write error, a held flock,
 * missing folders and special files such as a FIFO. A LogCapture counts the error lines where a
 * failure must also be logged.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/platform/File.h"
#include "engine/platform/LogCapture.h"
#include "support/TempDir.h"

using namespace engine;
using test_support::ReadText;
using test_support::TempDir;
using test_support::WriteText;

namespace {

TEST(FileTest, WriteAtomicReplacesTheWholeContent) {
    TempDir dir;
    const std::string path = dir.File("data.bin");
    ASSERT_TRUE(File::WriteAtomic(path, "first, longer content"));
    // The explicit length 7 keeps the NUL inside the text; a plain literal would end after "se".
    // The second content is also shorter than the first, so a leftover tail would show.
    ASSERT_TRUE(File::WriteAtomic(path, std::string("se\0cond", 7)));
    std::string read;
    ASSERT_TRUE(File::ReadAll(path, read));
    EXPECT_EQ(read, std::string("se\0cond", 7));
    EXPECT_EQ(File::Size(path), 7);
    EXPECT_EQ(dir.List(), std::vector<std::string>{"data.bin"});
}

TEST(FileTest, WriteAtomicFailureKeepsTheOldFileAndLeavesNoTemp) {
    TempDir dir;
    const std::string path = dir.File("data.txt");
    WriteText(path, "old");
    LogCapture log;
    // The write breaks after 2 of the 11 bytes of "new content", so a temporary file has been
    // started when it fails.
    File::InjectWriteFailureAfter(2);
    EXPECT_FALSE(File::WriteAtomic(path, "new content"));
    // Switched off before the next write, so that one fails because its folder is missing and not
    // because of the injection. The check above is an EXPECT, so this line runs even when it
    // fails.
    File::InjectWriteFailureAfter(-1);
    EXPECT_EQ(ReadText(path), "old");
    EXPECT_EQ(dir.List(), std::vector<std::string>{"data.txt"});
    EXPECT_EQ(log.Count(LogType::Error), 1);

    EXPECT_FALSE(File::WriteAtomic(dir.File("no/such/folder/x.txt"), "x"));
    EXPECT_EQ(log.Count(LogType::Error), 2);
}

TEST(FileTest, RemoveStaleTempsRemovesOnlyThatFilesTemps) {
    TempDir dir;
    const std::string path = dir.File("save.json");
    WriteText(path, "{}");
    WriteText(dir.File("save.json.tmp-aaaaaa"), "x");
    WriteText(dir.File("save.json.tmp-bbbbbb"), "x");
    WriteText(dir.File("save.json.tmp-notes.txt"), "user file, not a temp");
    WriteText(dir.File("other.json.tmp-cccccc"), "x");
    // Both six-letter endings go. The notes file shares the prefix but has another kind of ending,
    // and the last temp belongs to other.json.
    EXPECT_EQ(File::RemoveStaleTemps(path), 2);
    EXPECT_EQ(dir.List(), (std::vector<std::string>{"other.json.tmp-cccccc", "save.json", "save.json.tmp-notes.txt"}));
}

// A temporary file that a writer (here or in another process) still holds is not stale.
TEST(FileTest, RemoveStaleTempsLeavesATempThatAWriterHolds) {
    TempDir dir;
    const std::string path = dir.File("save.json");
    const std::string busy = dir.File("save.json.tmp-busy01");
    WriteText(busy, "half");
    WriteText(dir.File("save.json.tmp-dead01"), "x");
    // A flock belongs to the open file description, so this separate open conflicts with one made
    // by RemoveStaleTemps even though both are in one process.
    const int fd = ::open(busy.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0);
    EXPECT_EQ(File::RemoveStaleTemps(path), 1);
    EXPECT_EQ(dir.List(), std::vector<std::string>{"save.json.tmp-busy01"});
    ::close(fd);
    // Closing the descriptor dropped the lock, so the same file now counts as stale.
    EXPECT_EQ(File::RemoveStaleTemps(path), 1);
    EXPECT_TRUE(dir.List().empty());
}

TEST(FileTest, SmallHelpersReportWhatHappened) {
    TempDir dir;
    const std::string a = dir.File("a.txt");
    const std::string b = dir.File("b.txt");
    // Filled beforehand to show that a failed read clears the output instead of leaving old text
    // in it.
    std::string out = "stale";
    EXPECT_FALSE(File::ReadAll(a, out));
    EXPECT_TRUE(out.empty());
    EXPECT_FALSE(File::Exists(a));
    // -1 keeps a missing file apart from an empty one, whose size is 0.
    EXPECT_EQ(File::Size(a), -1);

    WriteText(a, "hello");
    EXPECT_TRUE(File::Exists(a));
    EXPECT_EQ(File::Size(a), 5);
    EXPECT_TRUE(File::Rename(a, b));
    EXPECT_FALSE(File::Exists(a));
    EXPECT_EQ(ReadText(b), "hello");
    EXPECT_TRUE(File::Remove(b));
    EXPECT_FALSE(File::Exists(b));
    EXPECT_TRUE(File::Remove(b));  // already gone counts as removed

    const std::string nested = dir.File("x/y/z");
    EXPECT_TRUE(File::CreateDirectories(nested));
    EXPECT_TRUE(File::CreateDirectories(nested));  // existing is fine
    EXPECT_EQ(File::Size(nested), -1);             // a folder has no file size
    EXPECT_FALSE(File::ReadAll(nested, out));

    LogCapture log;
    EXPECT_FALSE(File::Rename(dir.File("missing"), b));
    EXPECT_EQ(log.Count(LogType::Error), 1);
}

// A read that fails half way (a disk's EIO, a link to /proc/self/mem) is a failure with its
// reason, never an exception; so is anything that is not a plain file or is too large.
TEST(FileTest, ReadAllReportsEveryFailureWithItsReason) {
    TempDir dir;
    // Opening this link works, but a read from address 0, which is normally not mapped, fails with
    // EIO. That gives a read error without a broken disk.
    ASSERT_EQ(::symlink("/proc/self/mem", dir.File("mem").c_str()), 0);
    ASSERT_EQ(::mkfifo(dir.File("pipe").c_str(), 0600), 0);
    WriteText(dir.File("big"), std::string(100, 'x'));
    ::mkdir(dir.File("folder").c_str(), 0700);
    struct Case {
        std::string file;
        int64_t limit;
        std::string reason;
    };
    const Case cases[] = {
        {"mem", File::MAX_READ_BYTES, "Input/output error"},
        {"missing", File::MAX_READ_BYTES, "No such file or directory"},
        {"folder", File::MAX_READ_BYTES, "not a regular file"},
        {"pipe", File::MAX_READ_BYTES, "not a regular file"},  // and no wait for a writer
        {"big", 99, "larger than 99 bytes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        std::string out = "stale", error;
        // Starts as true, so a call that threw before assigning would also fail the EXPECT_FALSE
        // below.
        bool read = true;
        EXPECT_NO_THROW(read = File::ReadAll(dir.File(c.file), out, &error, c.limit));
        EXPECT_FALSE(read);
        EXPECT_TRUE(out.empty());
        EXPECT_EQ(error, c.reason);
    }
    std::string out;
    // The limit is inclusive: 100 bytes pass a limit of 100 and were refused above at 99. The null
    // pointer shows that asking for the reason is optional.
    EXPECT_TRUE(File::ReadAll(dir.File("big"), out, nullptr, 100));
    EXPECT_EQ(out.size(), 100u);
}

}  // namespace
