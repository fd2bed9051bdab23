// Linked into every test program that has process-wide state to reset (tests/CMakeLists.txt,
// test_statics): each test starts and ends with the statics of a new process, whatever ran
// before it, so the tests of a program pass in any order and in one process.
#include <gtest/gtest.h>

#include "support/ProgramStatics.h"

#ifdef TEST_STATICS_THROUGH_HARNESS
#include "engine/testing/Harness.h"
#endif

namespace {

void ResetAll() {
#ifdef TEST_STATICS_THROUGH_HARNESS
    engine::Harness::ResetStatics();
#endif
    test_support::ResetProgramStatics();
}

class ResetBetweenTests final : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { ResetAll(); }
    void OnTestEnd(const ::testing::TestInfo&) override { ResetAll(); }
};

const bool INSTALLED = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new ResetBetweenTests);
    return true;
}();

}  // namespace
