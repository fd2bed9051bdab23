#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "engine/platform/LogCapture.h"
#include "engine/testing/Harness.h"
#include "sdk/StandInSettings.h"

namespace sdk_test {

/// A headless engine with fresh stand-in settings; frames are stepped by the test.
class StandInTest : public ::testing::Test {
protected:
    StandInTest() { sdk::StandInSettings::Reset(); }
    ~StandInTest() override { sdk::StandInSettings::Reset(); }

    /// Changes the settings in force.
    template <class F>
    void Configure(F change) {
        sdk::StandInSettings settings = sdk::StandInSettings::Current();
        change(settings);
        sdk::StandInSettings::Use(settings);
    }

    engine::LogCapture log;
    engine::Harness harness;
};

}  // namespace sdk_test
