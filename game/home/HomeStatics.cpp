/*
 * Resets through static members alone, so no scene or popup need exist.
 */
#include "game/home/HomeStatics.h"

#include "game/home/MainScene.h"
#include "game/home/PopupCheat.h"

namespace game {

void HomeStatics::Reset() {
    MainScene::SetDailyShown(false);
    PopupCheat::s_available = PopupCheat::AVAILABLE_IN_BUILD;
}

}  // namespace game
