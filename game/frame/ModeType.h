#pragma once

namespace game {

/// The mode a level is played in. The value's name is also the mode text of analytics events.
enum class ModeType : int { Normal = 0, Challenge = 1, Helicopter = 2, Moto = 3, AutoFire = 4 };

/// The name of a mode ("Normal", "Challenge", "Helicopter", "Moto", "AutoFire").
const char* ModeTypeName(ModeType mode);

}  // namespace game
