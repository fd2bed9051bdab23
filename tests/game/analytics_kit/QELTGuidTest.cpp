/*
 * Checks that QELTGuid makes distinct, lower-case version 4 identifiers, and that a forked process
 * doesn't go on with its parent's sequence.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <set>
#include <string>

#include "engine/platform/Guid.h"
#include "game/analytics_kit/QELTGuid.h"

using game::analytics::QELTGuid;

TEST(QELTGuid, VersionFourTextAndDistinct) {
    std::set<std::string> seen;
    for (int i = 0; i < 10000; ++i) {
        std::string id = QELTGuid::NewString();
        ASSERT_TRUE(engine::Guid::IsValid(id)) << id;
        ASSERT_EQ(id[14], '4') << id;
        // Character 19 opens the fourth group, whose top two bits are the variant 10, which leaves
        // 8, 9, a or b.
        ASSERT_NE(std::string("89ab").find(id[19]), std::string::npos) << id;
        ASSERT_EQ(id.find_first_of("ABCDEF"), std::string::npos) << id;
        seen.insert(id);
    }
    EXPECT_EQ(seen.size(), 10000u);
}

// A forked child must not repeat the identifiers its parent goes on to make.
TEST(QELTGuid, ForkedChildDoesNotRepeatTheParentsSequence) {
    // Makes sure any generator state exists before the fork, so that the child inherits a copy.
    QELTGuid::NewString();
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        std::string id = QELTGuid::NewString();
        ssize_t written = write(fds[1], id.data(), id.size());
        // _exit skips the exit handlers and the test runner's own code, which belong to the
        // parent.
        _exit(written == static_cast<ssize_t>(id.size()) ? 0 : 1);
    }
    std::string mine = QELTGuid::NewString();
    std::string theirs(36, '\0');
    ASSERT_EQ(read(fds[0], theirs.data(), theirs.size()), 36);
    waitpid(child, nullptr, 0);
    close(fds[0]);
    close(fds[1]);
    EXPECT_NE(mine, theirs);
}
