#pragma once

#include <cstdlib>
#include <string>

#include "engine/anim/AnimationAssets.h"

// Points the animation content at the repository's content folder (tests run with
// GAME_SOURCE_DIR set) and forgets anything cached by an earlier test.
inline void UseRepositoryContent() {
    const char* source = std::getenv("GAME_SOURCE_DIR");
    engine::AnimationAssets::SetContentRoot(std::string(source ? source : ".") + "/content");
    engine::AnimationAssets::Clear();
}
