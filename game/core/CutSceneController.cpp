/*
 * Lowers the cutscene flag before raising finishEvent, so its handlers already read false.
 */
#include "game/core/CutSceneController.h"

#include "game/frame/MainModel.h"

namespace game {

void CutSceneController::Finish() {
    MainModel::inCutscene = false;
    finishEvent.Invoke();
}

}  // namespace game
