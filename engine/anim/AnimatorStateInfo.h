#pragma once

#include <string>
#include <string_view>

namespace engine {

/// What an animator layer is playing: the state's hashes (Animator::StringToHash of the short
/// name, of "Layer.State", and of the tag), its time and length.
struct AnimatorStateInfo {
    std::string name;
    int shortNameHash = 0;
    int fullPathHash = 0;
    int tagHash = 0;
    /// The skeletal animation the state names ("" for none).
    std::string animation;
    /// Passes played: 0.5 is halfway through the first, 2.25 a quarter into the third.
    float normalizedTime = 0.0f;
    /// Length of one pass in seconds.
    float length = 0.0f;
    float speed = 1.0f;
    bool loop = true;

    /// True when `nameOrPath` is the state's short name or "Layer.State".
    bool IsName(std::string_view nameOrPath) const;
    bool IsTag(std::string_view tag) const;
};

}  // namespace engine
