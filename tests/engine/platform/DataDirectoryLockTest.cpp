#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

#include "engine/platform/DataDirectoryLock.h"
#include "support/TempDir.h"

using engine::DataDirectoryLock;
using test_support::TempDir;

namespace {

// Whether another process can take the folder's lock now.
bool AnotherProcessCanLock(const std::string& folder) {
    const pid_t child = ::fork();
    if (child == 0) {
        DataDirectoryLock lock;
        std::string error;
        ::_exit(lock.Acquire(folder, error) ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST(DataDirectoryLockTest, OneHolderAtATimeAndTheSecondIsToldWhy) {
    TempDir dir;
    const std::string folder = dir.File("data");
    DataDirectoryLock first;
    std::string error;
    ASSERT_TRUE(first.Acquire(folder, error)) << error;
    EXPECT_TRUE(first.held());

    DataDirectoryLock second;  // a second open of the lock file conflicts, even in one process
    EXPECT_FALSE(second.Acquire(folder, error));
    EXPECT_NE(error.find("another instance"), std::string::npos) << error;
    EXPECT_FALSE(AnotherProcessCanLock(folder));

    first.Release();
    EXPECT_FALSE(first.held());
    EXPECT_TRUE(AnotherProcessCanLock(folder));
    EXPECT_TRUE(second.Acquire(folder, error)) << error;
}

TEST(DataDirectoryLockTest, AKilledHolderLeavesNoStaleLock) {
    TempDir dir;
    const pid_t child = ::fork();
    if (child == 0) {
        // The parent's probes take the lock for a moment too: try until it is ours.
        DataDirectoryLock lock;
        std::string error;
        for (int i = 0; i < 5000 && !lock.Acquire(dir.Path(), error); ++i) ::usleep(2000);
        if (!lock.held()) ::_exit(1);
        ::pause();
    }
    // Wait until the child holds it, then kill it.
    for (int i = 0; i < 5000 && AnotherProcessCanLock(dir.Path()); ++i) ::usleep(2000);
    EXPECT_FALSE(AnotherProcessCanLock(dir.Path()));
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    DataDirectoryLock lock;
    std::string error;
    EXPECT_TRUE(lock.Acquire(dir.Path(), error)) << error;
}

// A lock that cannot be taken says why in words a player can act on, and only another
// instance counts as another instance.
TEST(DataDirectoryLockTest, EveryFailureNamesItsRealCause) {
    const std::pair<int, const char*> causes[] = {{EROFS, "the disk is read-only"},
                                                  {ENOSPC, "the disk is full"},
                                                  {EDQUOT, "the disk is full"},
                                                  {EACCES, "permission denied"},
                                                  {ENOTDIR, "a part of the path is a file, not a folder"},
                                                  {EIO, "Input/output error"}};
    for (const auto& [error, cause] : causes) EXPECT_EQ(DataDirectoryLock::Cause(error), cause) << error;

    TempDir dir;
    test_support::WriteText(dir.File("file"), "not a folder");
    DataDirectoryLock lock;
    std::string error;
    EXPECT_FALSE(lock.Acquire(dir.File("file") + "/data", error));
    EXPECT_EQ(lock.failure(), DataDirectoryLock::Failure::Unusable);
    EXPECT_NE(error.find("cannot be created: a part of the path is a file"), std::string::npos) << error;

    DataDirectoryLock holder, second;
    ASSERT_TRUE(holder.Acquire(dir.File("data"), error)) << error;
    EXPECT_FALSE(second.Acquire(dir.File("data"), error));
    EXPECT_EQ(second.failure(), DataDirectoryLock::Failure::OtherInstance);
}

}  // namespace
