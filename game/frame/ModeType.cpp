/*
 * Turns a mode into a fixed text that the caller need not free; a number cast to ModeType that
 * matches no case gives "Normal".
 */
#include "game/frame/ModeType.h"

namespace game {

const char* ModeTypeName(ModeType mode) {
    switch (mode) {
        case ModeType::Normal:
            return "Normal";
        case ModeType::Challenge:
            return "Challenge";
        case ModeType::Helicopter:
            return "Helicopter";
        case ModeType::Moto:
            return "Moto";
        case ModeType::AutoFire:
            return "AutoFire";
    }
    return "Normal";
}

}  // namespace game
