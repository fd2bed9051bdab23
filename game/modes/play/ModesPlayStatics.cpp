/*
 * Empties the gacha panel's static lock event and sets its two static flags to false.
 */
#include "game/modes/play/ModesPlayStatics.h"

#include "game/modes/play/PanelGachaChallenge.h"

namespace game {

void ModesPlayStatics::Reset() {
    PanelGachaChallenge::onLockGachaEvent.Clear();
    PanelGachaChallenge::claimReward = false;
    PanelGachaChallenge::rollWeapon = false;
}

}  // namespace game
