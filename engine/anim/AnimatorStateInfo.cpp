/*
 * Answers name and tag queries by hashing the given text and comparing the result with the hashes
 * the struct holds.
 */
#include "engine/anim/AnimatorStateInfo.h"

#include "engine/anim/Animator.h"

namespace engine {

bool AnimatorStateInfo::IsName(std::string_view nameOrPath) const {
    int hash = Animator::StringToHash(nameOrPath);
    return hash == shortNameHash || hash == fullPathHash;
}

bool AnimatorStateInfo::IsTag(std::string_view tag) const { return Animator::StringToHash(tag) == tagHash; }

}  // namespace engine
