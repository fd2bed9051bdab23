/*
 * Maps a difficulty to its fixed English name.
 */
#include "game/frame/ChallengeType.h"

namespace game {

const char* ChallengeTypeName(ChallengeType type) {
    switch (type) {
        case ChallengeType::Easy:
            return "Easy";
        case ChallengeType::Medium:
            return "Medium";
        case ChallengeType::Hard:
            return "Hard";
    }
    // Reached for a value outside the enum, such as a cast 7.
    return "Easy";
}

}  // namespace game
