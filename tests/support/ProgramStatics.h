#pragma once

namespace test_support {

/// Resets the stand-ins' and the game layers' class-wide state of this test program, as happens
/// before and after every test (StaticsBootstrap.cpp). A test that plays several cases in turn
/// calls it between them; the engine's own state (the scene, the registered types) stays.
void ResetProgramStatics();

}  // namespace test_support
